#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace zarvo::vrell::Ui {

// The events the ride's overlay and road report to the ride.
enum BikeGameEvent : std::int32_t {
  BikeGameEvent_Start = 0,
  BikeGameEvent_Exit = 1,
  BikeGameEvent_OnTouchDown = 2,
  BikeGameEvent_OnChargeSuc = 3,
  BikeGameEvent_OnChargeFailed = 4,
  BikeGameEvent_OnCharacterTouch = 5,
  BikeGameEvent_OnCharacterSlowStart = 6,
  BikeGameEvent_OnCharacterSlowEnd = 7,
  BikeGameEvent_Exit_Close = 8,
};

enum BikeGameState : std::int32_t {
  BikeGameState_none = 0,
  BikeGameState_Play = 1,
  BikeGameState_End = 2,
};

// Base of the ride's two children: their event channel to the ride and their
// slow-motion speed factor.
class UiBikeChildBase : public engine::Component {
 public:
  using OnActGameEvent = engine::Event<BikeGameEvent>;

  virtual void EndGame() {}
  virtual void SetSlowStart() { OnSpeedDown(); }
  virtual void SetSlowEnd() { fNowSlowSpeed = 1; }

  void OnActEvent(BikeGameEvent event) { onActGameEvent.Invoke(event); }
  // The slow-motion factor of the settings.
  void OnSpeedDown();
  void OnSpeedNow() { fNowSlowSpeed = 1; }

  OnActGameEvent onActGameEvent;
  float fNowSlowSpeed = 1;
};

}  // namespace zarvo::vrell::Ui
