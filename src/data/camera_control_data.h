#pragma once

#include <vector>

#include "src/data/convert_data.h"
#include "src/data/csv_parser.h"

namespace zarvo::vrell::Data {

// The follow camera's tuning ("Camera_Control_Data"): the value of data row k
// is its cell 1 and fills the k-th value below. Durations are in seconds,
// angles in degrees.
struct CameraControlData : ConvertData {
  float cameraFollowCharacterMinDistance = 0;
  float cameraFollowCharacterDuration = 0;
  float cameraIntoSquareMoveDuration = 0;
  float cameraIntoSquareRotateDuration = 0;
  float camerExitSquareLookAtCharacter = 0;
  float cameraExitSquareMoveDuration = 0;
  float cameraExitSquareRotateDuration = 0;
  float cameraDragSideAngle = 0;
  float cameraDragSideDuration = 0;
  float cameraRayDistanceMax = 0;
  float cameraDragUpDownAngleMin = 0;
  float cameraDragUpDownAngleMax = 0;
  float cameraDragUpDownDistanceMin = 0;
  float cameraDragMoveDuration = 0;
  float cameraDragUpDownMoveSpeed = 0;
  float cameraRayHitMoveFrontValue = 0;
  float cameraRayHitMoveFollowDuration = 0;
  float cameraRayHitMoveUpDuration = 0;
  float cameraRayHitTurnSpeed = 0;
  float cameraZoomMin = 0;
  float cameraZoomRangeValue = 0;
  float cameraZoomDuratin = 0;
  float cameraStateChangeDuration = 0;
  // Not in the file.
  float cameraDragUpDownAngleDownValue = 0;
  float cameraDragUpDownAngleUpValue = 0;

  // False at the first of the 23 rows that is missing or does not read.
  bool SetData(const std::vector<CSVParser::Row>& rows);
  bool SetData(const CSVParser::Row&) { return true; }
};

}  // namespace zarvo::vrell::Data
