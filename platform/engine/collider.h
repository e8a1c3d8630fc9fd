#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/engine/bounds.h"
#include "platform/engine/component.h"
#include "platform/engine/physics.h"
#include "platform/engine/vector3.h"

namespace engine {

class Rigidbody;

// A 3D collision volume on an object. Its world shape follows the transform's
// position, rotation and lossy scale. Only enabled colliders on active objects
// take part in queries and contacts.
//
// Trigger contacts (OnTriggerEnter / OnTriggerExit on every component of both
// objects, and of a body's object above a collider) are found at the start of
// each fixed step, between a trigger and any other collider when at least one
// of the two has a body. Switching a collider off or deactivating its object
// ends its contacts at the next step, with exits to the objects still active;
// a destroyed collider's contacts end without a call.
class Collider : public Component {
 public:
  using Shape = detail::Shape<Vector3>;

  bool isTrigger() const { return is_trigger_; }
  void set_isTrigger(bool value) { is_trigger_ = value; }

  // The world-space box around the volume; empty while the collider is off,
  // as in the engine.
  Bounds bounds() const;
  // The body on this object or the nearest one above it, or null.
  Rigidbody* attachedRigidbody() const;

  virtual Shape worldShape() const = 0;

 protected:
  Collider() : Component(false) {}
  void OnEnable() override;
  void OnDisable() override;
  // A change of the volume's own values, which the world's broad phase
  // refits.
  void Reshaped() {
    ++shape_version_;
    ++reshape_count_;
  }

 private:
  template <class>
  friend class detail::ColliderSet;
  template <class>
  friend class detail::BroadPhase;

  bool is_trigger_ = false;
  std::size_t slot_ = 0;  // index among the world's enabled colliders
  std::uint64_t shape_version_ = 0;
  // Every reshape of any such volume, so a broad phase can skip asking each.
  static inline std::uint64_t reshape_count_ = 0;
};

class BoxCollider final : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void set_center(const Vector3& value) { center_ = value; Reshaped(); }
  const Vector3& size() const { return size_; }
  void set_size(const Vector3& value) { size_ = value; Reshaped(); }

  Shape worldShape() const override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one();
};

class SphereCollider final : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void set_center(const Vector3& value) { center_ = value; Reshaped(); }
  float radius() const { return radius_; }
  void set_radius(float value) { radius_ = value; Reshaped(); }

  // The radius grows with the largest scale axis.
  Shape worldShape() const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

class CapsuleCollider final : public Collider {
 public:
  const Vector3& center() const { return center_; }
  void set_center(const Vector3& value) { center_ = value; Reshaped(); }
  float radius() const { return radius_; }
  void set_radius(float value) { radius_ = value; Reshaped(); }
  // The full height, caps included.
  float height() const { return height_; }
  void set_height(float value) { height_ = value; Reshaped(); }
  // The local axis it lies along: 0 x, 1 y, 2 z.
  int direction() const { return direction_; }
  void set_direction(int value) { direction_ = value; Reshaped(); }

  // The height scales with its axis, the radius with the larger of the other
  // two; a capsule shorter than its diameter is a sphere.
  Shape worldShape() const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
