/*
 * Builds scene objects, finds them by path or tag, and passes activation on. The engine reached
 * through Engine::Current() creates and walks the objects, while each object keeps its own name,
 * flags and component list, with the transform always first.
 */
#include "platform/engine/game_object.h"

#include <vector>

#include "platform/engine/engine.h"

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : name_(std::move(name)) {
  transform->game_object_ = this;
  transform->awoken_ = true;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
  return Engine::Current().CreateObject(std::move(name), parent);
}

namespace {

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (true) {
    std::size_t slash = path.find('/');
    // Empty parts are kept, so "a//b" gives "a", "" and "b". The parts are views into the caller's
    // text.
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return parts;
}

// Whether the object's name and its ancestors' names end with `parts`.
bool MatchesPath(const GameObject& object, const std::vector<std::string_view>& parts, bool anchored) {
  const Transform* t = &object.transform();
  // Compares from the end: for "b/c" the object must be named "c" and its parent "b". Running out
  // of ancestors first is a mismatch.
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (t == nullptr || t->gameObject().name() != *it) return false;
    t = t->parent();
  }
  // Here t is the parent of the object that matched the first part, so null means that object is a
  // root.
  return !anchored || t == nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view path) {
  bool anchored = !path.empty() && path.front() == '/';
  if (anchored) path.remove_prefix(1);
  if (path.empty()) return nullptr;
  auto parts = SplitPath(path);
  GameObject* found = nullptr;
  Engine::Current().ForEachObject(
      [&](GameObject& object) {
        // The walk has no early exit, so the check on found keeps the first match.
        if (!found && MatchesPath(object, parts, anchored)) found = &object;
      },
      false);
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  Engine::Current().ForEachObject(
      [&](GameObject& object) {
        if (!found && object.CompareTag(tag)) found = &object;
      },
      false);
  return found;
}

void GameObject::SetActive(bool value) {
  if (active_self_ == value) return;
  active_self_ = value;
  Engine::Current().RefreshActivation(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& ref = *component;
  ref.game_object_ = this;
  components_.push_back(std::move(component));
  // Runs last, so the component already has its object and its place in the list when it is
  // activated.
  if (active_in_hierarchy_) Engine::Current().Activate(ref);
  return ref;
}

}  // namespace engine
