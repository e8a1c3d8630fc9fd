/*
 * Answers 2D ray and point queries by testing the engine's enabled colliders one after another,
 * reading each one's layer and world shape at the time of the call, and gives the collider set the
 * function it raises trigger events through.
 */
#include "platform/engine/physics_2d.h"

#include <optional>

#include "platform/engine/collider_2d.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"

namespace engine {

namespace {

void RaiseTrigger(Component& receiver, Collider2D& other, bool entered) {
  if (entered) {
    receiver.OnTriggerEnter2D(other);
  } else {
    receiver.OnTriggerExit2D(other);
  }
}

}  // namespace

Physics2D::Physics2D(Engine& engine) : colliders_(engine, RaiseTrigger) {}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
  RaycastHit2D nearest;
  const Vector2 unit = direction.normalized();
  // The negated comparison also turns away a NaN distance, which distance < 0.0f would let
  // through.
  if (unit.sqrMagnitude() == 0.0f || !(distance >= 0.0f)) return nearest;
  for (Collider2D* collider : Current().colliders_.items()) {
    if (!LayerMask(layerMask).Contains(collider->gameObject().layer())) continue;
    const Collider2D::Shape shape = collider->worldShape();
    const auto hit =
        shape.Contains(origin) ? detail::ShapeHit<Vector2>{0.0f, -unit} : shape.Raycast(origin, unit, distance);
    // On equal distances the collider earlier in the set stays, so a ray starting inside two of
    // them reports the first.
    if (!hit || (nearest && hit->distance >= nearest.distance)) continue;
    nearest = {origin + unit * hit->distance, hit->normal, hit->distance, collider};
  }
  return nearest;
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
  for (Collider2D* collider : Current().colliders_.items()) {
    if (LayerMask(layerMask).Contains(collider->gameObject().layer()) && collider->worldShape().Contains(point)) {
      return collider;
    }
  }
  return nullptr;
}

}  // namespace engine
