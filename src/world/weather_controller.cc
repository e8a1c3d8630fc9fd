/*
 * Keeps a weather effect over a moving target. SetInit places the controller at its parent's
 * origin and hangs the effect under it as a child; UpDateData then moves only the controller, and
 * the effect comes along at its height. OnOffWeather keeps _isWeatherOn in step with the effect's
 * active state, and UpDateData does nothing while it is false.
 */
#include "src/world/weather_controller.h"

#include "platform/engine/engine.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "src/core/game_resource_manager.h"
#include "src/data/table_mgr.h"

namespace zarvo::vrell::Common {
namespace {

void ResetPlacement(engine::Transform& transform, const engine::Vector3& position) {
  transform.set_localPosition(position);
  transform.set_localScale(engine::Vector3::one());
  transform.set_localRotation(engine::Quaternion::identity());
}

}  // namespace

void WeatherController::SetInit(const std::string& resourceName) {
  ResetPlacement(transform(), engine::Vector3::zero());
  // The follow's pace and the effect's height are the configuration's.
  if (const auto& config = Table::TableMgr::Instance().configData) {
    // Without a configuration both fields keep the values they had, at first 0.2 and 10.
    _fWeatherMoveSpeed = config->fWeatherMoveSpeed;
    _fWeatherPosY = config->fWeatherPosY;
  }
  // A repeated SetInit keeps the effect it has, so a different resourceName has no influence then.
  // If creation yields nothing, the handle stays empty and a later SetInit tries again.
  if (!_objWeather) {
    if (engine::GameObject* created = Util::GameResourceManager::Instance().CreateObject(resourceName)) {
      created->transform().SetParent(&transform(), false);
      _objWeather = created;
    }
  }
  _isWeatherOn = false;
  // The height is local to the controller, so it is added to the followed position without
  // entering the smoothing.
  if (_objWeather) ResetPlacement(_objWeather->transform(), engine::Vector3(0.0f, _fWeatherPosY, 0.0f));
  OnOffWeather(false);
}

void WeatherController::OnOffWeather(bool on) {
  if (!_objWeather) {
    _isWeatherOn = false;
    return;
  }
  _objWeather->SetActive(on);
  _isWeatherOn = on;
}

void WeatherController::UpDateData(const engine::Transform* target) {
  if (!_isWeatherOn || target == nullptr) return;
  // Each call starts from rest, so the effect eases in behind the avatar.
  engine::Vector3 velocity;
  // Uses the frame's delta time, so it is meant to run once a frame; the infinite maximum speed
  // leaves the step uncapped.
  transform().set_position(engine::Vector3::SmoothDamp(transform().position(), target->position(), velocity,
                                                      _fWeatherMoveSpeed, engine::Mathf::Infinity,
                                                      engine::Time::deltaTime()));
}

}  // namespace zarvo::vrell::Common
