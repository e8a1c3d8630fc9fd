#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/csv_data.h"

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

  bool SetData(const CSVParser::Row& row) {
    return ReadCell(row, 0, index) && ReadCell(row, 1, address) && ReadCell(row, 2, location) &&
           ReadCell(row, 3, type) && ReadCell(row, 4, start_at) && ReadCell(row, 5, end_at) &&
           ReadCell(row, 6, length);
  }
  bool SetData(const std::vector<CSVParser::Row>&) { return false; }
};

}  // namespace zarvo::vrell::Data
