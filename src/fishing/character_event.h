#pragma once

#include <cstdint>

namespace zarvo::vrell::Ui {

// Where the ride's roadside character stands.
enum CharacterEvent : std::int32_t {
  none = 0,                       // not in play
  CharacterEvent_On = 1,          // placed, coming closer
  CharacterEvent_DistanceOn = 2,  // within reach: slow motion, touchable
};

}  // namespace zarvo::vrell::Ui
