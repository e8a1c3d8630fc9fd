#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/transform.h"

namespace engine {

// A scene object: a name, an active flag, a layer, a tag, one transform and
// the components it owns. Objects are owned by the engine's scene.
class GameObject final : public Object {
 public:
  // Creates an active object at the root of the current engine's scene, or
  // under `parent`.
  static GameObject& Create(std::string name, Transform* parent = nullptr);
  // The same with a transform of another kind (a UI rect).
  template <typename TransformT>
  static GameObject& CreateWith(std::string name, Transform* parent = nullptr);

  // The first active object with this name, or whose hierarchy ends with this
  // path ("a/b/c"); a leading "/" anchors the path at a root. Null when absent.
  static GameObject* Find(std::string_view path);
  static GameObject* FindWithTag(std::string_view tag);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }

  Transform& transform() const { return *transform_; }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool value);

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // Depth first, this object included; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  friend class Transform;

  GameObject(std::string name, std::unique_ptr<Transform> transform);
  Component& Attach(std::unique_ptr<Component> component);
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool destroying_ = false;
  std::size_t storage_slot_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;  // the transform first
};

template <typename T>
T* Component::GetComponent() const {
  return game_object_->GetComponent<T>();
}

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  static_assert(!std::is_base_of_v<Transform, T>, "an object's transform comes with it");
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (component->destroyed_) continue;
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& component : components_) {
    if (component->destroyed_) continue;
    if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
  }
  return out;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !active_in_hierarchy_) return;
  for (const auto& component : components_) {
    if (component->destroyed_) continue;
    if (auto* found = dynamic_cast<T*>(component.get())) {
      out.push_back(found);
      if (firstOnly) return;
    }
  }
  for (Transform* child : transform_->children()) {
    child->gameObject().CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
    if (!t->gameObject().activeInHierarchy()) continue;
    if (T* found = t->gameObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
