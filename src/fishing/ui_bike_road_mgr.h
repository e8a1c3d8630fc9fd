#pragma once

#include <deque>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/vector3.h"
#include "src/fishing/character_event.h"
#include "src/fishing/ui_bike_child_base.h"

namespace zarvo::vrell::Ui {

// The ride's moving road: a base road carrying its pieces toward the camera
// and recycling them to the far end, the one roadside character the ride
// puts in play, the slow motion once it is within reach, and the effects.
class UiBikeRoadMgr : public UiBikeChildBase {
 public:
  // How long the slow motion lasts, in game seconds, whatever the settings.
  static constexpr float kSlowSeconds = 3.0f;

  void EndGame() override {}
  void SetSlowStart() override;
  void SetSlowEnd() override;

  void SetInit();
  // The road's part of the ride's step, after the ride's speed.
  void UpdateData(float t);
  void SetChangeSpeed(float speed);
  // The character comes up far ahead; one still in play starts over.
  void OnCharacter();
  void TouchOnCharacter();
  bool IsDistanceCheck() const { return _characterEvent == CharacterEvent_DistanceOn; }
  void SlowTime() { OnActEvent(BikeGameEvent_OnCharacterSlowEnd); }
  void SlowEnd() { fNowSlowSpeed = 1; }
  void SetEndObjectOnRoad();
  CharacterEvent characterEvent() const { return _characterEvent; }

  engine::Handle<engine::GameObject> objBaseRoad;
  engine::Handle<engine::GameObject> objEnd;
  engine::Handle<engine::GameObject> _objCharacter;
  engine::Handle<engine::GameObject> _objSpeedEffect;
  engine::Handle<engine::GameObject> _objHitEffect;
  engine::Handle<engine::GameObject> _objTouchEffect;
  std::vector<engine::Handle<engine::GameObject>> listRoad;
  std::deque<engine::Handle<engine::GameObject>> qLoads;
  engine::Handle<engine::ParticleSystem> _particleSystemArrow;
  engine::Handle<engine::ParticleSystem> _particleSystemSpeed;
  float _fRoadSpeed = 0;
  float fRoadInterval = 100;
  int mChangeCount = 1;
  float fBaseValue = 0;
  float checkValue = 0;
  float changeIRoadChildValue = 0;
  float fSpeedEffect = 80;
  float fCharacterZ = 700;
  float fSlowStartDistance = 60;
  engine::Vector3 _baseCharPos;
  CharacterEvent _characterEvent = none;

 private:
  void OnTimeSlow();
  void EndTimeNow();
  void UpDateSpeedEffectSpeed();
  void UpDateTouchEffect();
};

}  // namespace zarvo::vrell::Ui
