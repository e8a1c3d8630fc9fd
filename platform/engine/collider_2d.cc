/*
 * Registers 2D colliders with the 2D physics world while they are live and builds their world
 * shapes in the x/y plane. The shapes share one step, placement(), which reduces the transform to
 * a centre, two unit axes and a scale without sign; each worldShape() then applies its own sizes
 * to that.
 */
#include "platform/engine/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/mathf.h"
#include "platform/engine/physics_2d.h"
#include "platform/engine/rigidbody.h"
#include "platform/engine/transform.h"

namespace engine {

void Collider2D::OnEnable() { Physics2D::Current().colliders_.Add(*this); }

void Collider2D::OnDisable() { Physics2D::Current().colliders_.Remove(*this); }

Bounds Collider2D::bounds() const { return isActiveAndEnabled() ? detail::ToBounds(worldShape().bounds()) : Bounds(); }

Rigidbody2D* Collider2D::attachedRigidbody() const { return detail::BodyAbove<Rigidbody2D>(transform()); }

Collider2D::Placement Collider2D::placement() const {
  const Transform& t = transform();
  const float angle = t.rotation().eulerAngles().z * Mathf::Deg2Rad;
  const Vector2 right(std::cos(angle), std::sin(angle));
  // Turning (x, y) a quarter anticlockwise gives (-y, x), so up stays perpendicular to right
  // without more trigonometry; the absolute scale keeps mirroring out of the sizes.
  return {t.TransformPoint(offset_), right, Vector2(-right.y, right.x), detail::Abs(Vector2(t.lossyScale()))};
}

Collider2D::Shape BoxCollider2D::worldShape() const {
  const Placement place = placement();
  Shape shape;
  shape.kind = Shape::Kind::Box;
  shape.a = place.centre;
  shape.axes = {place.right, place.up};
  shape.extents = detail::Abs(Vector2::Scale(size_, place.scale)) * 0.5f;
  return shape;
}

Collider2D::Shape CircleCollider2D::worldShape() const {
  const Placement place = placement();
  Shape shape;
  shape.a = shape.b = place.centre;
  shape.radius = std::fabs(radius_) * std::max(place.scale.x, place.scale.y);
  return shape;
}

Collider2D::Shape CapsuleCollider2D::worldShape() const {
  const Placement place = placement();
  const Vector2 size = detail::Abs(Vector2::Scale(size_, place.scale));
  const bool vertical = direction_ == CapsuleDirection2D::Vertical;
  Shape shape;
  shape.radius = (vertical ? size.x : size.y) * 0.5f;
  // The default size (0.5, 1) standing upright gives radius 0.25 and half 0.25; a vertical capsule
  // wider than tall would go negative, so the clamp makes it a circle.
  const float half = std::max((vertical ? size.y : size.x) * 0.5f - shape.radius, 0.0f);
  const Vector2 along = (vertical ? place.up : place.right) * half;
  shape.a = place.centre - along;
  shape.b = place.centre + along;
  return shape;
}

}  // namespace engine
