#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "src/core/singleton_mono.h"

namespace zarvo::vrell::Common {

enum AthlasType : std::int32_t {
  none = 0,
  AthlasType_Common = 1,
  AthlasType_InGame = 2,
};

}  // namespace zarvo::vrell::Common

namespace zarvo::vrell::Util {

// Turns asset names of the downloaded bundles into sprites, textures, item
// icons and scene objects. A missing asset gives null; callers check.
class GameResourceManager : public SingletonMono<GameResourceManager> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.Util.GameResourceManager";

  std::shared_ptr<engine::Sprite> GetSpriteDirect(const std::string& name) const;
  std::shared_ptr<engine::Texture> GetTextureDirect(const std::string& name) const;
  // A new root object built from the template of that name, named exactly
  // `name` and active; null when no bundle holds the template.
  engine::GameObject* CreateObject(const std::string& name) const;
  // The icon of an item or goods id (experience, the two currencies, the
  // dummy flowers, the bag, else "Item_<id>_name_Icon").
  std::shared_ptr<engine::Sprite> GetItemIcon(std::uint32_t itemID) const;

  // Nothing is pooled; the asset patcher calls it before loading bundles.
  void ClearPool() {}
};

}  // namespace zarvo::vrell::Util
