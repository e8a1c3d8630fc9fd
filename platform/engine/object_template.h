#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <utility>

namespace engine {

class GameObject;
class Transform;

// An object template (what a bundle calls a prefab): a name and the factory
// that builds a fresh copy's components and children on a given root.
struct ObjectTemplate {
  ObjectTemplate() = default;
  ObjectTemplate(std::string name, std::function<void(GameObject& root)> build, bool active = true)
      : name(std::move(name)), build(std::move(build)), active(active) {}

  std::string name;
  std::function<void(GameObject& root)> build;
  bool active = true;  // whether copies start active
  // The kind of the copy's root transform (a UI rect, say); plain when empty.
  std::function<std::unique_ptr<Transform>()> transform;
};

// Factories of object templates by name. The game registers its templates at
// assembly; bundles then name the templates they hold.
class TemplateRegistry {
 public:
  static TemplateRegistry& Instance();

  void Register(ObjectTemplate objectTemplate);
  // Null when no template of that name is registered.
  const ObjectTemplate* Find(const std::string& name) const;
  void Clear() { templates_.clear(); }

 private:
  std::map<std::string, ObjectTemplate, std::less<>> templates_;
};

}  // namespace engine
