/*
 * Moves the base road toward the camera each fixed step and puts the pieces left behind back at
 * the far end, so a few pieces make an endless road. SetInit must run first, as it lays the pieces
 * and fills the recycling queue. OnCharacter puts the character in play; UpdateData reports when
 * it is within reach and schedules the end of the slow motion. SetSlowStart and SetSlowEnd then
 * change the speed factor that the road and the particle effects share.
 */
#include "src/fishing/ui_bike_road_mgr.h"

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "src/data/table_mgr.h"

namespace zarvo::vrell::Ui {

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

void UiBikeRoadMgr::SetInit() {
  qLoads.clear();
  for (std::size_t i = 0; i < listRoad.size(); ++i) {
    if (!listRoad[i]) continue;
    listRoad[i]->transform().set_localPosition({0, 0, fRoadInterval * static_cast<float>(i)});
    qLoads.push_back(listRoad[i]);
  }
  // With the defaults and four pieces, they lie at 0, 100, 200 and 300 and this is -100. Once the
  // base road passes -90, the piece at 0 goes to 400 and the next limit is -190.
  checkValue = fBaseValue - fRoadInterval;
  _fRoadSpeed = 0;
  fNowSlowSpeed = 1;
  changeIRoadChildValue = fRoadInterval * static_cast<float>(listRoad.size());
  if (objBaseRoad) objBaseRoad->transform().set_localPosition(engine::Vector3::zero());
  // OnCharacter reuses only x and y of this; z comes from fCharacterZ.
  if (_objCharacter) _baseCharPos = _objCharacter->transform().position();
  _characterEvent = none;
  Show(_objCharacter, false);
  if (const auto& settings = Table::TableMgr::Instance().bikeGameData) {
    fCharacterZ = settings->BikeDataCharacterOnPosZ;
    fSlowStartDistance = settings->BikeDataCharacterSlowStartDistance;
    fSpeedEffect = settings->BikeDataSpeedUpEffect;
  }
  if (!_particleSystemArrow && _objTouchEffect) _particleSystemArrow = _objTouchEffect->GetComponent<engine::ParticleSystem>();
  if (!_particleSystemSpeed && _objSpeedEffect) _particleSystemSpeed = _objSpeedEffect->GetComponent<engine::ParticleSystem>();
  Show(_objSpeedEffect, false);
  Show(_objHitEffect, false);
  Show(_objTouchEffect, false);
  fNowSlowSpeed = 1;
}

void UiBikeRoadMgr::UpdateData(float) {
  if (objBaseRoad) {
    engine::Transform& road = objBaseRoad->transform();
    // At a fixed step of 0.02 seconds, speed 50 and slow factor 0.5, the road moves 0.5 units.
    const float step = engine::Time::fixedDeltaTime() * _fRoadSpeed * fNowSlowSpeed;
    road.set_position(road.position() + engine::Vector3(0, 0, -step));
    if (road.localPosition().z < checkValue + 10) {
      checkValue -= fRoadInterval;
      for (int i = 0; i < mChangeCount && !qLoads.empty(); ++i) {
        engine::Handle<engine::GameObject> piece = qLoads.front();
        qLoads.pop_front();
        if (piece) piece->transform().set_localPosition({0, 0, changeIRoadChildValue});
        changeIRoadChildValue += fRoadInterval;
        qLoads.push_back(piece);
      }
    }
  }
  if (_characterEvent == CharacterEvent_On && _objCharacter &&
      engine::Vector3::Distance(transform().position(), _objCharacter->transform().position()) <=
          fSlowStartDistance) {
    // Changed before the event goes out, so the event is sent once per approach and its handlers
    // already find IsDistanceCheck true.
    _characterEvent = CharacterEvent_DistanceOn;
    OnActEvent(BikeGameEvent_OnCharacterSlowStart);
    // Game time: the slow motion stretches these seconds as well.
    Invoke([self = engine::Handle<UiBikeRoadMgr>(this)] {
      if (self) self->SlowTime();
    }, kSlowSeconds);
  }
  // SetSlowStart and SetSlowEnd do not touch the speed effect's playback rate; it picks up the
  // factor here.
  UpDateSpeedEffectSpeed();
}

void UiBikeRoadMgr::SetChangeSpeed(float speed) {
  _fRoadSpeed = speed;
  Show(_objSpeedEffect, speed > fSpeedEffect);
}

void UiBikeRoadMgr::OnCharacter() {
  Show(_objHitEffect, false);
  if (!_objCharacter) return;
  _objCharacter->SetActive(true);
  _objCharacter->transform().set_position({_baseCharPos.x, _baseCharPos.y, fCharacterZ});
  _characterEvent = CharacterEvent_On;
}

// IsDistanceCheck is false from here until a character comes within reach again. The character
// itself stays visible until EndTimeNow.
void UiBikeRoadMgr::TouchOnCharacter() {
  _characterEvent = none;
  Show(_objHitEffect, true);
}

// The factor is set first because the touch effect takes its playback rate from it.
void UiBikeRoadMgr::SetSlowStart() {
  OnSpeedDown();
  OnTimeSlow();
}

void UiBikeRoadMgr::SetSlowEnd() {
  fNowSlowSpeed = 1;
  EndTimeNow();
}

void UiBikeRoadMgr::SetEndObjectOnRoad() {
  if (objEnd && objBaseRoad) objEnd->transform().SetParent(&objBaseRoad->transform());
}

void UiBikeRoadMgr::OnTimeSlow() {
  Show(_objTouchEffect, true);
  // Must follow the activation above, as an inactive effect is skipped.
  UpDateTouchEffect();
}

void UiBikeRoadMgr::EndTimeNow() {
  _characterEvent = none;
  Show(_objCharacter, false);
  Show(_objTouchEffect, false);
}

void UiBikeRoadMgr::UpDateSpeedEffectSpeed() {
  if (_particleSystemSpeed && _objSpeedEffect && _objSpeedEffect->activeSelf()) {
    _particleSystemSpeed->main().simulationSpeed = fNowSlowSpeed;
  }
}

void UiBikeRoadMgr::UpDateTouchEffect() {
  if (_particleSystemArrow && _objTouchEffect && _objTouchEffect->activeSelf()) {
    _particleSystemArrow->main().simulationSpeed = fNowSlowSpeed;
  }
}

}  // namespace zarvo::vrell::Ui
