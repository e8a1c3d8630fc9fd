#pragma once

#include <cstdint>
#include <vector>

#include "src/data/convert_data.h"
#include "src/data/csv_parser.h"

namespace zarvo::vrell::Data {

// The e-bike ride's tuning ("bike_config"): the value of data row k is its
// cell 1 and fills the k-th value below.
struct BikeGameData : ConvertData {
  float BikeDataAddSpeed = 0;     // added by each tap
  float BikeDataSpeedDown = 0;    // lost at every fixed step
  float BikeDataSpeedCharge = 0;  // added by a tap while a charge is active
  float BikeDataMaxSpeed = 0;
  float BikeDataChargeTime = 0;  // seconds a charge stays active
  std::int32_t BikeDataChargeOnTimeInterval = 0;  // seconds between two charge bars
  std::int32_t BikeDataPlayTime = 0;              // seconds of a ride
  std::int32_t BikeDataChargeAddScore = 0;
  std::int32_t BikeDataTouchAddScore = 0;
  std::int32_t BikeDataOneDayCount = 0;       // rides a day
  std::int32_t BikeDataInfoViewExitTime = 0;  // seconds the ready pop-up stays open
  // The window, in seconds of the ride, in which each roadside character
  // comes up.
  float BikeDataCharacterOn_Min_1 = 0;
  float BikeDataCharacterOn_Max_1 = 0;
  float BikeDataCharacterOn_Min_2 = 0;
  float BikeDataCharacterOn_Max_2 = 0;
  float BikeDataCharacterOn_Min_3 = 0;
  float BikeDataCharacterOn_Max_3 = 0;
  float BikeDataCharacterOnPosZ = 0;
  float BikeDataCharacterSlowStartDistance = 0;
  float BikeDataCharacterSlowEndPosZ = 0;
  float BikeDataCharacterSlowTime = 0;  // the speed factor during slow motion
  float BikeDataSpeedUpEffect = 0;      // speed above which the road shows its effect
  std::int32_t BikeDataCharacaterTouchScore = 0;

  // False at the first of the 23 rows that is missing or does not read as its
  // type.
  bool SetData(const std::vector<CSVParser::Row>& rows);
  bool SetData(const CSVParser::Row&) { return true; }
};

}  // namespace zarvo::vrell::Data
