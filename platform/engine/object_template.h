#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace engine {

class GameObject;

// An object template (what a bundle calls a prefab): a name and the factory
// that builds a fresh copy's components and children on a given root.
struct ObjectTemplate {
  std::string name;
  std::function<void(GameObject& root)> build;
  bool active = true;  // whether copies start active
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
