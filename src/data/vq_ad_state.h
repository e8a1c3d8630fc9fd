#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/data/csv_data.h"

namespace zarvo::vrell::Data {

// A row of the local table "vq_ad_state": a slot of the bank building and the
// advert board it shows.
struct VqAdState {
  std::int32_t id = 0;      // the slot number
  std::int32_t banner = 0;  // the advert id of the board shown in the slot
  bool isEvent = false;     // an event slot shows only inside its time window
  engine::DateTime startTime;
  engine::DateTime endTime;

  bool SetData(const CSVParser::Row& row) {
    return ReadCell(row, 0, id) && ReadCell(row, 1, banner) && ReadFlag(row, 2, isEvent) &&
           ReadCell(row, 3, startTime) && ReadCell(row, 4, endTime);
  }
  bool SetData(const std::vector<CSVParser::Row>&) { return false; }
};

}  // namespace zarvo::vrell::Data
