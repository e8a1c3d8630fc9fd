#pragma once

#include <cstdint>
#include <vector>
#include <string>

#include "platform/engine/vector3.h"
#include "src/data/csv_data.h"

namespace zarvo::vrell::Data {

// A row of the local table "vq_ads_object": an advert board of the bank
// building, placed locally under the building.
struct VqAdObjectData {
  std::int32_t id = 0;  // the advert id
  std::string strPath;  // resource name of the board object
  bool isEvent = false;  // the board reacts to a touch only when set
  engine::Vector3 pos;
  engine::Vector3 rot;  // Euler angles in degrees
  engine::Vector3 scale = engine::Vector3::one();
  bool isVertical = false;  // the advert pop-up's vertical layout

  bool SetData(const CSVParser::Row& row) {
    return ReadCell(row, 0, id) && ReadFlag(row, 1, isEvent) && ReadCell(row, 2, strPath) &&
           ReadVector3(row, 3, pos) && ReadVector3(row, 6, rot) && ReadVector3(row, 9, scale) &&
           ReadFlag(row, 12, isVertical);
  }
  bool SetData(const std::vector<CSVParser::Row>&) { return true; }
};

}  // namespace zarvo::vrell::Data
