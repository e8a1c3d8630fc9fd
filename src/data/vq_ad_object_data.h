#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/vector3.h"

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
};

}  // namespace zarvo::vrell::Data
