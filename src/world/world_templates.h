#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
}

namespace zarvo::vrell::World {

// The world's object templates for a headless scene, which has no art.
struct WorldTemplates {
  // The avatar models "Character_1" to "Character_6" and the items that drop
  // in the world, "Item_<id>".
  static constexpr std::uint32_t kAvatarModels = 6;
  static constexpr std::array<std::uint32_t, 4> kItemModels = {500, 501, 10000, 10001};

  // "World": the world object with its links, holding the places the scene
  // registry finds under the world state's root (the building rooms and
  // house interiors, the field with its water, the world objects with the
  // trail markers, the pop-up room); and "WeatherController". A bundle that
  // names them makes them available as resources.
  static void Register();
  // Fills the world's trail-spot root with its markers; installed by the
  // quest feature, which owns them.
  static inline std::function<void(engine::GameObject& trailSpots)> buildTrailSpots;
};

}  // namespace zarvo::vrell::World
