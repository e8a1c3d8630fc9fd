/*
 * Fills the ride's tuning values from parsed rows by position, with FillRows walking a fixed list
 * of member pointers.
 */
#include "src/data/bike_game_data.h"

#include <array>

namespace zarvo::vrell::Data {
namespace {

using B = BikeGameData;
// The order here is the file's row order, and names in the file play no part. Row 0 fills
// BikeDataAddSpeed and row 5 the integer BikeDataChargeOnTimeInterval; an entry inserted midway
// shifts every later one.
const std::array<ConvertData::Field<B>, 23> kRows = {
    &B::BikeDataAddSpeed,
    &B::BikeDataSpeedDown,
    &B::BikeDataSpeedCharge,
    &B::BikeDataMaxSpeed,
    &B::BikeDataChargeTime,
    &B::BikeDataChargeOnTimeInterval,
    &B::BikeDataPlayTime,
    &B::BikeDataChargeAddScore,
    &B::BikeDataTouchAddScore,
    &B::BikeDataOneDayCount,
    &B::BikeDataInfoViewExitTime,
    &B::BikeDataCharacterOn_Min_1,
    &B::BikeDataCharacterOn_Max_1,
    &B::BikeDataCharacterOn_Min_2,
    &B::BikeDataCharacterOn_Max_2,
    &B::BikeDataCharacterOn_Min_3,
    &B::BikeDataCharacterOn_Max_3,
    &B::BikeDataCharacterOnPosZ,
    &B::BikeDataCharacterSlowStartDistance,
    &B::BikeDataCharacterSlowEndPosZ,
    &B::BikeDataCharacterSlowTime,
    &B::BikeDataSpeedUpEffect,
    &B::BikeDataCharacaterTouchScore,
};

}  // namespace

bool BikeGameData::SetData(const std::vector<CSVParser::Row>& rows) { return FillRows<B>(*this, kRows, rows); }

}  // namespace zarvo::vrell::Data
