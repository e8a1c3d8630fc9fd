#pragma once

#include <cstdint>

namespace zarvo::vrell::Common {

// The places of the game that show online videos. The local address table
// names a place by its member name.
enum class E_PICTURE_ADDRESS_LOCATION : std::int32_t {
  none = 0,
  square = 1,
  bank = 2,
  quest = 3,
  title1 = 4,
  title2 = 5,
};

}  // namespace zarvo::vrell::Common
