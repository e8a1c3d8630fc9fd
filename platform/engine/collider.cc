/*
 * Registers 3D colliders with the physics world while they are live and turns their local values
 * into world-space shapes. The transform is read on every worldShape() call, and bounds() derives
 * from that shape. Spheres and capsules are a segment from a to b with a radius, a sphere's ends
 * coinciding; boxes use a centre, axes and half sizes.
 */
#include "platform/engine/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/mathf.h"
#include "platform/engine/rigidbody.h"
#include "platform/engine/transform.h"

namespace engine {

void Collider::OnEnable() { Physics::Current().colliders_.Add(*this); }

void Collider::OnDisable() { Physics::Current().colliders_.Remove(*this); }

Bounds Collider::bounds() const { return isActiveAndEnabled() ? detail::ToBounds(worldShape().bounds()) : Bounds(); }

Rigidbody* Collider::attachedRigidbody() const { return detail::BodyAbove<Rigidbody>(transform()); }

Collider::Shape BoxCollider::worldShape() const {
  const Transform& t = transform();
  const Quaternion rotation = t.rotation();
  Shape shape;
  shape.kind = Shape::Kind::Box;
  shape.a = t.TransformPoint(center_);
  shape.axes = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
  // A negative scale or size must not give negative half sizes, hence the absolute value: size 2
  // at scale -3 gives 3.
  shape.extents = detail::Abs(Vector3::Scale(size_, t.lossyScale())) * 0.5f;
  return shape;
}

Collider::Shape SphereCollider::worldShape() const {
  const Transform& t = transform();
  const Vector3 scale = detail::Abs(t.lossyScale());
  Shape shape;
  shape.a = shape.b = t.TransformPoint(center_);
  shape.radius = std::fabs(radius_) * std::max({scale.x, scale.y, scale.z});
  return shape;
}

Collider::Shape CapsuleCollider::worldShape() const {
  const Transform& t = transform();
  const Vector3 scale = detail::Abs(t.lossyScale());
  const auto axis = Vector3::Components()[static_cast<std::size_t>(Mathf::Clamp(direction_, 0, 2))];
  float across = 0.0f;
  for (auto m : Vector3::Components()) {
    if (m != axis) across = std::max(across, scale.*m);
  }
  Vector3 local;
  local.*axis = 1.0f;
  Shape shape;
  shape.radius = std::fabs(radius_) * across;
  // Height 2 and radius 0.5 at scale 1 leave 0.5 to each side of the centre; widened to scale 3
  // the radius is 1.5 and the clamp gives 0.
  const float half = std::max(std::fabs(height_) * scale.*axis * 0.5f - shape.radius, 0.0f);
  const Vector3 along = t.rotation() * local * half;
  const Vector3 centre = t.TransformPoint(center_);
  shape.a = centre - along;
  shape.b = centre + along;
  return shape;
}

}  // namespace engine
