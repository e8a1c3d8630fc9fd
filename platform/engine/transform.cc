/*
 * Stores placement relative to the parent and derives world values by recursing up the parent
 * chain on each call, with nothing cached. World setters run the other way, converting their value
 * into the parent's space before storing it. The hierarchy is a parent pointer plus an ordered
 * child list, and parentless transforms use the current engine's root list instead. Siblings()
 * picks between those lists, so reparenting and reordering share the same steps.
 */
#include "platform/engine/transform.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace engine {

namespace {

// Component-wise division that leaves a zero divisor's axis unscaled, so a
// flattened parent does not turn a child's scale into infinities.
Vector3 DivideScale(const Vector3& value, const Vector3& by) {
  return {by.x != 0 ? value.x / by.x : value.x, by.y != 0 ? value.y / by.y : value.y,
          by.z != 0 ? value.z / by.z : value.z};
}

}  // namespace

Vector3 Transform::position() const {
  return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(local_position_) : local_position_;
}

void Transform::set_position(const Vector3& value) {
  local_position_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(value) : value;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_;
}

void Transform::set_rotation(const Quaternion& value) {
  local_rotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value;
}

// Multiplies the scales up the chain axis by axis and ignores rotation, so it is only approximate
// when a rotated child sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), local_scale_) : local_scale_;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  set_position(position);
  set_rotation(rotation);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(local_position_, local_rotation_, local_scale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return worldToLocalMatrix().MultiplyPoint3x4(point);
}

// Uses rotation alone, so the parent's scale and position do not affect the result;
// InverseTransformVector also undoes scale.
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
  return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  return worldToLocalMatrix().MultiplyVector(vector);
}

// In Self space the step is turned by the rotation but not scaled: moving by 2 along a local axis
// covers 2 world units whatever the scale.
void Transform::Translate(const Vector3& translation, Space relativeTo) {
  set_position(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  Quaternion delta = Quaternion::Euler(eulers);
  if (relativeTo == Space::Self) {
    local_rotation_ = local_rotation_ * delta;
  } else {
    Quaternion world = rotation();
    // Expresses the world-space turn in local terms; the product reduces to delta * world, so
    // delta is applied after the current rotation.
    set_rotation(world * (Quaternion::Inverse(world) * delta * world));
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion delta = Quaternion::AngleAxis(angle, axis);
  // Swings the offset from the pivot: with point (1,0,0), position (3,0,0) and 180 degrees about
  // y, the offset (2,0,0) becomes (-2,0,0) and the position (-1,0,0).
  set_position(point + delta * (position() - point));
  set_rotation(delta * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 forward = worldPosition - position();
  // A target at this very position gives no direction to face, so the rotation is kept.
  if (forward.sqrMagnitude() == 0) return;
  set_rotation(Quaternion::LookRotation(forward, worldUp));
}

std::vector<Transform*>& Transform::Siblings() const {
  return parent_ ? parent_->children_ : Engine::Current().roots_;
}

// Passing the current parent returns early and leaves the sibling order as it was; a real move
// appends this transform as the last sibling.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Refuse cycles: an object cannot go under itself or its own descendants.
  for (Transform* t = parent; t != nullptr; t = t->parent_) {
    if (t == this) return;
  }
  // World values are read before the link changes, since afterwards the same calls would go
  // through the new parent.
  Vector3 world_position = position();
  Quaternion world_rotation = rotation();
  Vector3 world_scale = lossyScale();

  // Siblings() depends on parent_, so the old list must be fetched and cleaned before parent_ is
  // reassigned.
  auto& old_siblings = Siblings();
  old_siblings.erase(std::remove(old_siblings.begin(), old_siblings.end(), this), old_siblings.end());
  parent_ = parent;
  Siblings().push_back(this);

  if (worldPositionStays) {
    set_position(world_position);
    set_rotation(world_rotation);
    // A world scale of 6 under a parent scale of 2 is stored as 3; under a parent scale of 0 it is
    // stored as 6.
    local_scale_ = parent_ ? DivideScale(world_scale, parent_->lossyScale()) : world_scale;
  }
  // Comes after relinking, so the activation refresh meets the new parent chain.
  Engine::Current().RefreshActivation(gameObject());
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

std::string Transform::Path() const {
  std::string path = gameObject().name();
  for (const Transform* up = parent_; up != nullptr; up = up->parent_) path = up->gameObject().name() + "/" + path;
  return path;
}

// Takes one name per level and commits to the first child that matches, without going back: if two
// children are called "a" and only the second holds "b", "a/b" gives null. An empty path also
// gives null, while a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (const Transform* child : current->children_) {
      if (child->gameObject().name() == segment) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& parent) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &parent) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  const auto& siblings = Siblings();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Clamped after the removal, when the list is one shorter: with three siblings, index 5 becomes
  // 2, the last place. SetAsLastSibling relies on this when it passes the full count.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

void Transform::DetachChildren() {
  // Iterates over a copy because SetParent erases each child from children_ during the loop.
  auto children = children_;
  for (Transform* child : children) child->SetParent(nullptr, true);
}

void Transform::CopyPlacementFrom(const Transform& other) {
  local_position_ = other.local_position_;
  local_rotation_ = other.local_rotation_;
  local_scale_ = other.local_scale_;
}

}  // namespace engine
