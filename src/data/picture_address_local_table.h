#pragma once

#include <cstdint>
#include <string>

namespace zarvo::vrell::Data {

// A row of the local table "picture_address_local": a video address for a
// place of the game. Dates stay text as the file holds them.
struct PictureAddressLocalTable {
  std::int64_t index = 0;
  std::string address;
  std::string location;  // a member name of E_PICTURE_ADDRESS_LOCATION
  std::string type;      // "event" or "random"
  std::string start_at;
  std::string end_at;
  std::int32_t length = 0;
};

}  // namespace zarvo::vrell::Data
