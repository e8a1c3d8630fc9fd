/*
 * Works out which body and transform a hit belongs to, at the moment of asking. The 3D and 2D hits
 * share two templates, and the transform lookup builds on the body lookup.
 */
#include "platform/engine/raycast_hit.h"

#include "platform/engine/collider.h"
#include "platform/engine/collider_2d.h"
#include "platform/engine/rigidbody.h"
#include "platform/engine/transform.h"

namespace engine {

namespace {

template <class Hit>
auto* BodyOf(const Hit& hit) {
  // Null once the collider is gone; the result is then null too.
  auto* collider = hit.collider.get();
  return collider != nullptr ? collider->attachedRigidbody() : nullptr;
}

template <class Hit>
Transform* TransformOf(const Hit& hit) {
  // The body wins, as it may sit on an object above the collider's.
  if (auto* body = BodyOf(hit)) return &body->transform();
  auto* collider = hit.collider.get();
  return collider != nullptr ? &collider->transform() : nullptr;
}

}  // namespace

Rigidbody* RaycastHit::rigidbody() const { return BodyOf(*this); }

Transform* RaycastHit::transform() const { return TransformOf(*this); }

Rigidbody2D* RaycastHit2D::rigidbody() const { return BodyOf(*this); }

Transform* RaycastHit2D::transform() const { return TransformOf(*this); }

}  // namespace engine
