#pragma once

#include <string>
#include <utility>

#include "platform/engine/asset.h"
#include "platform/engine/object_template.h"

namespace engine {

// An object template held by a bundle or the built-in resources. The asset
// names the template; its factory is the one the game registered under that
// name, so the asset is unavailable while no such factory is registered.
class TemplateAsset final : public Asset {
 public:
  explicit TemplateAsset(std::string name) : Asset(std::move(name)) {}

  // Null when no template of this name is registered.
  const ObjectTemplate* objectTemplate() const { return TemplateRegistry::Instance().Find(name()); }
  bool available() const override { return objectTemplate() != nullptr; }
};

}  // namespace engine
