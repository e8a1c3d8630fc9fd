#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
}

namespace zarvo::vrell::World {

// What the world asks of the town map and its panels, which sit above it:
// the town feature installs these at assembly. One not installed does
// nothing.
struct TownScreens {
  // The town map's set-up at every world entry.
  static inline std::function<void()> initTown;
  // The town map of an area: its sales are asked for, then the map shows.
  static inline std::function<void(std::int32_t area)> openTown;
  // Puts the town map away and gives the world back.
  static inline std::function<void()> closeTown;
  // Redraws the shown area's tiles after a plot of it was sold.
  static inline std::function<void(std::int32_t area)> refreshTileMap;
  // Fills the HUD's full map panel with the world's icon groups.
  static inline std::function<void(engine::GameObject& fullMap)> buildFullMap;
};

}  // namespace zarvo::vrell::World
