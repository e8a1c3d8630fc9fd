#pragma once

#include <cstdint>
#include <vector>

#include "src/data/csv_data.h"

// A row of the local table "fish_grade_bg": the look of the fishing holes of
// a game pattern, each a 1-based number.
struct FishHoleGradeTable {
  std::int64_t no = 0;  // the pattern's fishing_no
  std::int32_t BG = 0;
  std::int32_t WAVE = 0;
  std::int32_t FLOAT = 0;

  bool SetData(const zarvo::vrell::Data::CSVParser::Row& row) {
    using zarvo::vrell::Data::ReadCell;
    return ReadCell(row, 0, no) && ReadCell(row, 1, BG) && ReadCell(row, 2, WAVE) && ReadCell(row, 3, FLOAT);
  }
  bool SetData(const std::vector<zarvo::vrell::Data::CSVParser::Row>&) { return false; }
};
