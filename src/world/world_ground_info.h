#pragma once

#include <cstdint>
#include <vector>

#include "src/world/nav_layer_mask.h"

namespace zarvo::vrell::GameManager {

// What the world knows of a piece of ground: its area and its neighbours.
struct WorldGroundInfo {
  NavLayerMask mask = NavLayerMask::Walkable;
  std::vector<std::int32_t> neighbor_id_list;
};

}  // namespace zarvo::vrell::GameManager
