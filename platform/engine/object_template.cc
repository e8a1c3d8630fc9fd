/*
 * Keeps the object templates in one shared registry, where registering a name again replaces its
 * template.
 */
#include "platform/engine/object_template.h"

namespace engine {

TemplateRegistry& TemplateRegistry::Instance() {
  static TemplateRegistry registry;
  return registry;
}

void TemplateRegistry::Register(ObjectTemplate objectTemplate) {
  // The key is copied out first because the template itself is moved in the next statement.
  std::string name = objectTemplate.name;
  templates_.insert_or_assign(std::move(name), std::move(objectTemplate));
}

const ObjectTemplate* TemplateRegistry::Find(const std::string& name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : &it->second;
}

}  // namespace engine
