/*
 * Resolves asset names through AssetLookup on each call and keeps no results of its own. An item
 * icon takes one step more, from id to asset name, and then follows the same path as a sprite
 * asked for by name.
 */
#include "src/core/game_resource_manager.h"

#include "platform/engine/engine.h"
#include "platform/engine/template_asset.h"
#include "src/core/asset_lookup.h"
#include "src/core/string_format.h"

namespace zarvo::vrell::Util {

namespace {

// Ids without a case build their name from the number, so 123 gives "Item_123_name_Icon"; whether
// such an asset exists shows only when it is loaded.
std::string ItemIconName(std::uint32_t itemID) {
  switch (itemID) {
    case 0:
    case 999999999:
      return "icon_EXP_big";
    case 4000:  // Qel
      return "icon_QLS_big";
    case 4001:  // Rocks
      return "icon_RUX_big";
    case 10004:
      return "Inventory_dummy_flower1";
    case 10005:
      return "Inventory_dummy_flower2";
    case 999999998:
      return "hud_icon_inventory";
    default:
      return StringFormat::Format("Item_{0}_name_Icon", itemID);
  }
}

}  // namespace

std::shared_ptr<engine::Sprite> GameResourceManager::GetSpriteDirect(const std::string& name) const {
  return AssetLookup::LoadAsset<engine::Sprite>(name);
}

std::shared_ptr<engine::Texture> GameResourceManager::GetTextureDirect(const std::string& name) const {
  return AssetLookup::LoadAsset<engine::Texture>(name);
}

engine::GameObject* GameResourceManager::CreateObject(const std::string& name) const {
  std::shared_ptr<engine::TemplateAsset> asset = AssetLookup::LoadAsset<engine::TemplateAsset>(name);
  const engine::ObjectTemplate* objectTemplate = asset ? asset->objectTemplate() : nullptr;
  // Covers both a missing asset and an asset that carries no template.
  if (objectTemplate == nullptr) return nullptr;
  engine::GameObject& object = engine::Engine::Current().Instantiate(*objectTemplate);
  object.set_name(name);
  // An instance can come out inactive, and a caller expects to receive it switched on.
  if (!object.activeSelf()) object.SetActive(true);
  return &object;
}

std::shared_ptr<engine::Sprite> GameResourceManager::GetItemIcon(std::uint32_t itemID) const {
  return GetSpriteDirect(ItemIconName(itemID));
}

}  // namespace zarvo::vrell::Util
