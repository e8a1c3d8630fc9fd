/*
 * Makes a scene object from a pooled class's type name and a template name. CreateObj looks the
 * type up in a fixed table of member pointers, and each creator there ends in CreateFromTemplate.
 */
#include "src/data/common_obj_factory.h"

#include <array>
#include <memory>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/template_asset.h"
#include "src/core/asset_lookup.h"

namespace zarvo::vrell::Data {

engine::GameObject* CommonObjFactory::CreateObj(std::string_view type, const std::string& name) {
  using Create = engine::GameObject* (CommonObjFactory::*)(const std::string&);
  static constexpr std::array<std::pair<std::string_view, Create>, 5> kCreators{{
      {kActorForm, &CommonObjFactory::CreateWorldPawn},
      {kStaticForm, &CommonObjFactory::CreateItem},
      {kFxObject, &CommonObjFactory::CreateFxObject},
      {kActorFormUI, &CommonObjFactory::CreateWorldPawnUI},
      {kEquipmentForm, &CommonObjFactory::CreateEquipment},
  }};
  for (const auto& [creator_type, create] : kCreators) {
    if (creator_type == type) return (this->*create)(name);
  }
  // The comparison is exact; an unlisted type ends here before any asset is loaded.
  return nullptr;
}

engine::GameObject* CommonObjFactory::CreateFromTemplate(const std::string& name) {
  // Held in a local so that the asset stays alive while the raw template pointer taken from it is
  // in use.
  const std::shared_ptr<engine::TemplateAsset> asset = Util::AssetLookup::LoadAsset<engine::TemplateAsset>(name);
  const engine::ObjectTemplate* object_template = asset ? asset->objectTemplate() : nullptr;
  // Covers both a missing asset and an asset that carries no template.
  if (object_template == nullptr) return nullptr;
  return &engine::Engine::Current().Instantiate(*object_template);
}

}  // namespace zarvo::vrell::Data
