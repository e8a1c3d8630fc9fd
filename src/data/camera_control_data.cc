/*
 * Fills the camera's tuning values from parsed rows by position, through a fixed list of member
 * pointers handed to FillRows.
 */
#include "src/data/camera_control_data.h"

#include <array>

namespace zarvo::vrell::Data {
namespace {

using C = CameraControlData;
// Read left to right, then down: row 3 fills cameraIntoSquareRotateDuration and row 19
// cameraZoomMin. The order must match the file's rows. The two members left out of this list are
// not touched by SetData.
const std::array<ConvertData::Field<C>, 23> kRows = {
    &C::cameraFollowCharacterMinDistance, &C::cameraFollowCharacterDuration, &C::cameraIntoSquareMoveDuration,
    &C::cameraIntoSquareRotateDuration,   &C::camerExitSquareLookAtCharacter, &C::cameraExitSquareMoveDuration,
    &C::cameraExitSquareRotateDuration,   &C::cameraDragSideAngle,            &C::cameraDragSideDuration,
    &C::cameraRayDistanceMax,             &C::cameraDragUpDownAngleMin,       &C::cameraDragUpDownAngleMax,
    &C::cameraDragUpDownDistanceMin,      &C::cameraDragMoveDuration,         &C::cameraDragUpDownMoveSpeed,
    &C::cameraRayHitMoveFrontValue,       &C::cameraRayHitMoveFollowDuration, &C::cameraRayHitMoveUpDuration,
    &C::cameraRayHitTurnSpeed,            &C::cameraZoomMin,                  &C::cameraZoomRangeValue,
    &C::cameraZoomDuratin,                &C::cameraStateChangeDuration,
};

}  // namespace

bool CameraControlData::SetData(const std::vector<CSVParser::Row>& rows) {
  return FillRows<C>(*this, kRows, rows);
}

}  // namespace zarvo::vrell::Data
