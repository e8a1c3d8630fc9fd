#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/vector3.h"
#include "src/data/csv_data.h"

namespace zarvo::vrell::Data {

// A row of the local table "Camera_Info": the follow camera's preset of a
// room kind.
struct CameraInfoTable {
  static constexpr std::size_t kCells = 13;

  std::int64_t camera_id = 0;
  engine::Vector3 relative_target_pos;      // rig to target, manual camera
  engine::Vector3 relative_target_pos_run;  // rig to target, automatic camera and rooms
  engine::Vector3 ori_rot;                  // Euler angles in degrees, manual camera
  engine::Vector3 run_rot;                  // Euler angles in degrees, automatic camera
  std::string strBuffFxResName;             // not in the file

  // A short row leaves the preset as constructed.
  bool SetData(const CSVParser::Row& row) {
    if (row.size() < kCells) return true;
    return ReadCell(row, 0, camera_id) && ReadVector3(row, 1, relative_target_pos) &&
           ReadVector3(row, 4, relative_target_pos_run) && ReadVector3(row, 7, ori_rot) &&
           ReadVector3(row, 10, run_rot);
  }
  bool SetData(const std::vector<CSVParser::Row>&) { return true; }
};

}  // namespace zarvo::vrell::Data
