#pragma once

#include <cstdint>

namespace zarvo::vrell::Data {

// The code of a town cell.
enum TileKinds : std::int16_t {
  TileKinds_User_Grade_Begine = 0,  // 0 to 9: a sold parcel, by its grade
  TileKinds_User_Grade_End = 9,
  TileKinds_Block = 10,   // no parcel
  TileKinds_Ground = 11,  // a parcel for sale
  TileKinds_Public = 12,  // common land
};

}  // namespace zarvo::vrell::Data
