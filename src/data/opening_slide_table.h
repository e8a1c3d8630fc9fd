#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/csv_data.h"

namespace zarvo::vrell::Data {

// A row of the local table "SliderPop_Local": a slide of the opening slide
// pop-up.
struct OpeningSlideTable {
  std::int64_t index = 0;
  std::int64_t order = 0;
  std::string image_name;  // sprite name

  bool SetData(const CSVParser::Row& row) {
    return ReadCell(row, 0, index) && ReadCell(row, 1, order) && ReadCell(row, 2, image_name);
  }
  bool SetData(const std::vector<CSVParser::Row>&) { return false; }
};

}  // namespace zarvo::vrell::Data
