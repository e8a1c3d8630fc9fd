#pragma once

#include "platform/engine/object.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace engine {

class Collider;
class Collider2D;
class Rigidbody;
class Rigidbody2D;
class Transform;

// Where a ray met a collider. The collider is held weakly, so a hit kept
// across frames reads as empty once its collider is destroyed.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Handle<Collider> collider;

  Rigidbody* rigidbody() const;
  // The body's transform when the collider moves with one, else the collider's.
  Transform* transform() const;
};

// The 2D form; false when the ray hit nothing.
struct RaycastHit2D {
  Vector2 point;
  Vector2 normal;
  float distance = 0.0f;
  Handle<Collider2D> collider;

  Rigidbody2D* rigidbody() const;
  Transform* transform() const;
  explicit operator bool() const { return collider.get() != nullptr; }
};

}  // namespace engine
