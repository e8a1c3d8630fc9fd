#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace zarvo::vrell::Common {

// The weather effect that hangs above the avatar and follows it.
class WeatherController : public engine::Component {
 public:
  WeatherController() : Component(false) {}

  // Resets its placement, takes its pace and height from the configuration,
  // makes the effect from the resource when it has none yet and hangs it
  // _fWeatherPosY above itself, switched off.
  void SetInit(const std::string& resourceName);
  // Shows or hides the effect; without one the weather stays off.
  void OnOffWeather(bool on);
  // While on, one smooth step toward the target.
  void UpDateData(const engine::Transform* target);

  engine::Handle<engine::GameObject> _objWeather;
  bool _isWeatherOn = false;
  // The smooth time of the follow, in seconds, and the effect's height; the
  // configuration's once initialised.
  float _fWeatherMoveSpeed = 0.2f;
  float _fWeatherPosY = 10.0f;
};

}  // namespace zarvo::vrell::Common
