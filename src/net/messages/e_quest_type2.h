#pragma once

#include <cstdint>

namespace Shared {

// The sub-kind of a quest step (quest_spec::quest_type_2, a 16-bit number).
// One enumeration holds several value lists, so numbers repeat across them;
// which list applies follows from the step's kind. The island places are
// numbered 1 to 20 without names. A trail step holds its trail spot's number
// here instead.
enum class eQuestType2 : std::int16_t {
  // item kinds
  None = 0,
  Material = 1,
  WasteMaterial = 2,
  Recycling = 3,
  Fish = 4,
  Crops = 5,
  Product = 6,
  // building kinds
  Square = 1,
  Bank = 2,
  Market_Crops = 3,
  Market_Fish = 4,
  Hotel_Public = 5,
  Stadium = 6,
  // banking
  DePosit = 1,
  Withdrawall = 2,
  // finishing
  Complete = 100,
};

}  // namespace Shared
