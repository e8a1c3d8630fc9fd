#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/matrix4x4.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"

namespace engine {

enum class Space { World, Self };

// Placement of an object and its place in the hierarchy. Every object has
// exactly one; the hierarchy (parent, ordered children) lives here, as the
// game code expects.
class Transform : public Component {
 public:
  Transform() : Component(false) {}

  // Local placement, relative to the parent.
  const Vector3& localPosition() const { return local_position_; }
  void set_localPosition(const Vector3& value) { local_position_ = value; }
  const Quaternion& localRotation() const { return local_rotation_; }
  void set_localRotation(const Quaternion& value) { local_rotation_ = value; }
  const Vector3& localScale() const { return local_scale_; }
  void set_localScale(const Vector3& value) { local_scale_ = value; }
  Vector3 localEulerAngles() const { return local_rotation_.eulerAngles(); }
  void set_localEulerAngles(const Vector3& euler) { local_rotation_ = Quaternion::Euler(euler); }

  // World placement.
  Vector3 position() const;
  void set_position(const Vector3& value);
  Quaternion rotation() const;
  void set_rotation(const Quaternion& value);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void set_eulerAngles(const Vector3& euler) { set_rotation(Quaternion::Euler(euler)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void set_forward(const Vector3& value) { set_rotation(Quaternion::LookRotation(value)); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) {
    LookAt(target.position(), worldUp);
  }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Keeps the world placement unless told otherwise, as the engine does.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void set_parent(Transform* parent) { SetParent(parent, true); }
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A child by name or by a path of names ("a/b/c") below this transform,
  // inactive objects included; null when absent.
  Transform* Find(std::string_view path) const;
  // The names from the scene root down to this one ("a/b/c"), the path
  // GameObject::Find takes.
  std::string Path() const;
  bool IsChildOf(const Transform& parent) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();

 protected:
  // A transform of another kind (a UI rect) takes over this one's placement.
  void CopyPlacementFrom(const Transform& other);

 private:
  friend class Engine;
  friend class GameObject;

  std::vector<Transform*>& Siblings() const;

  Vector3 local_position_ = Vector3::zero();
  Quaternion local_rotation_ = Quaternion::identity();
  Vector3 local_scale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
