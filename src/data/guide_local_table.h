#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/data/csv_data.h"

namespace zarvo::vrell::Data {

// A row of the local table "Guide_address_local": a page of the guide screen.
struct GuideLocalTable {
  std::int64_t index = 0;
  std::int64_t order = 0;
  std::string address;
  std::string resource;
  std::string title_id_desc;
  std::string string_id_desc;

  bool SetData(const CSVParser::Row& row) {
    return ReadCell(row, 0, index) && ReadCell(row, 1, order) && ReadCell(row, 2, address) &&
           ReadCell(row, 3, resource) && ReadCell(row, 4, title_id_desc) && ReadCell(row, 5, string_id_desc);
  }
  bool SetData(const std::vector<CSVParser::Row>&) { return false; }
};

}  // namespace zarvo::vrell::Data
