#pragma once

#include <cstdint>
#include <vector>
#include <string>

#include "platform/engine/vector3.h"
#include "src/data/csv_data.h"

namespace zarvo::vrell::Data {

// A row of the local table "vq_ads_world_object": an advert surface on a
// world object, found by the object's number.
struct VqAdWorldObjectData {
  std::int32_t id = 0;
  bool activation = false;  // whether the object is shown at all
  std::string strPath;      // the material shown on the surface
  std::int32_t ad_type = 0;
  engine::Vector3 pos;
  engine::Vector3 rot;  // Euler angles in degrees
  engine::Vector3 scale = engine::Vector3::one();

  bool SetData(const CSVParser::Row& row) {
    return ReadCell(row, 0, id) && ReadFlag(row, 1, activation) && ReadCell(row, 2, strPath) &&
           ReadCell(row, 3, ad_type) && ReadVector3(row, 4, pos) && ReadVector3(row, 7, rot) &&
           ReadVector3(row, 10, scale);
  }
  bool SetData(const std::vector<CSVParser::Row>&) { return false; }
};

}  // namespace zarvo::vrell::Data
