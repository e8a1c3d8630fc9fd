#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/engine/bounds.h"
#include "platform/engine/component.h"
#include "platform/engine/physics.h"
#include "platform/engine/vector2.h"

namespace engine {

class Rigidbody2D;

// A collision area in the x/y plane. Its world shape follows the transform's
// x and y, its turn about z and its lossy x and y scale; z is ignored. Only
// enabled colliders on active objects take part in queries and contacts.
// Contacts follow the 3D rules (see Collider) with Rigidbody2D bodies and the
// OnTriggerEnter2D / OnTriggerExit2D callbacks.
class Collider2D : public Component {
 public:
  using Shape = detail::Shape<Vector2>;

  bool isTrigger() const { return is_trigger_; }
  void set_isTrigger(bool value) { is_trigger_ = value; }
  const Vector2& offset() const { return offset_; }
  void set_offset(const Vector2& value) { offset_ = value; Reshaped(); }

  // The world-space box around the area (zero depth); empty while off.
  Bounds bounds() const;
  Rigidbody2D* attachedRigidbody() const;

  virtual Shape worldShape() const = 0;

 protected:
  Collider2D() : Component(false) {}
  void OnEnable() override;
  void OnDisable() override;

  // The pieces every shape is built from: the offset in world space, the
  // transform's x and y axes in the plane, and the scale's size.
  struct Placement {
    Vector2 centre;
    Vector2 right;
    Vector2 up;
    Vector2 scale;
  };
  Placement placement() const;
  // A change of the area's own values, which the world's broad phase refits.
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
  Vector2 offset_;
  std::size_t slot_ = 0;  // index among the world's enabled colliders
  std::uint64_t shape_version_ = 0;
  // Every reshape of any such volume, so a broad phase can skip asking each.
  static inline std::uint64_t reshape_count_ = 0;
};

class BoxCollider2D final : public Collider2D {
 public:
  const Vector2& size() const { return size_; }
  void set_size(const Vector2& value) { size_ = value; Reshaped(); }

  Shape worldShape() const override;

 private:
  Vector2 size_ = Vector2::one();
};

class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return radius_; }
  void set_radius(float value) { radius_ = value; Reshaped(); }

  // The radius grows with the larger scale axis.
  Shape worldShape() const override;

 private:
  float radius_ = 0.5f;
};

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D final : public Collider2D {
 public:
  // Width and height of the whole capsule, caps included.
  const Vector2& size() const { return size_; }
  void set_size(const Vector2& value) { size_ = value; Reshaped(); }
  CapsuleDirection2D direction() const { return direction_; }
  void set_direction(CapsuleDirection2D value) { direction_ = value; Reshaped(); }

  Shape worldShape() const override;

 private:
  Vector2 size_ = Vector2(0.5f, 1.0f);
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
