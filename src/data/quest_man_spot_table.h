#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/vector3.h"
#include "src/data/csv_data.h"

namespace zarvo::vrell::Data {

// A row of the local table "QuestMan_Spot": where the quest-man of a position
// number stands.
struct QuestManSpotTable {
  std::int64_t no = 0;
  engine::Vector3 world_position;

  bool SetData(const CSVParser::Row& row) { return ReadCell(row, 0, no) && ReadVector3(row, 1, world_position); }
  bool SetData(const std::vector<CSVParser::Row>&) { return false; }
};

}  // namespace zarvo::vrell::Data
