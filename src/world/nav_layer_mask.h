#pragma once

#include <cstdint>

namespace zarvo::vrell::GameManager {

// The navigation mesh's areas as bit masks: area n is bit n.
enum class NavLayerMask : std::int32_t {
  Walkable = 1,
  NotWalkable = 2,
  Jump = 4,
  Area_1 = 8,
  Area_2 = 16,
  Area_3 = 32,
};

}  // namespace zarvo::vrell::GameManager
