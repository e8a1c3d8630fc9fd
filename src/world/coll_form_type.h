#pragma once

#include <cstdint>

namespace zarvo::vrell::World {

// The kind of object a trigger volume belongs to.
enum class CollFormType : std::int32_t {
  None = 0,
  Item = 1,
  Player = 2,
  Building = 3,
  Gate = 4,
  Npc = 5,
  Quest_Man = 6,
  Trail_Spot = 7,
  Random_Box = 8,
  Fishing_Spot = 9,
  Area_Gate = 10,
  EBike_Spot = 11,
  EBike_Screen = 12,
  Fishing_Screen = 13,
  Max = 14,
};

}  // namespace zarvo::vrell::World
