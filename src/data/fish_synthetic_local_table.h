#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/csv_data.h"

namespace zarvo::vrell::Data {

// A row of the local table "Fish_Synthetic_Result_Parts_List": what dresses a
// synthetic fish for one part number.
struct FishSyntheticLocalTable {
  std::int64_t index = 0;  // the part number
  std::string value1;      // a texture, variant or object name ("None_Object" for none)
  std::string value2;

  bool SetData(const CSVParser::Row& row) {
    return ReadCell(row, 0, index) && ReadCell(row, 1, value1) && ReadCell(row, 2, value2);
  }
  bool SetData(const std::vector<CSVParser::Row>&) { return false; }
};

}  // namespace zarvo::vrell::Data
