#pragma once

#include <cstdint>
#include <deque>

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/vector3.h"
#include "src/fishing/ebike_stopwatch.h"
#include "src/fishing/ui_bike_child_base.h"
#include "src/fishing/ui_bike_road_mgr.h"
#include "src/fishing/ui_bike_ui.h"
#include "src/net/action_result_base.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui {

// The e-bike ride (Ui_BikeGame): after the ready-go, for the play time the
// player taps to keep the speed up, hits the charge bars and touches the
// roadside characters in reach; taps, charges and touches score. At the end
// the score goes to the server and its rewards are shown and applied. The
// ride owns its clock, state, speed and score; the overlay and the road show.
class UiBike : public Common::UiBase {
 public:
  static void Build(engine::GameObject& root);

  void SetInit() override;
  void CloseLayer() override;
  void SetInitData() override;
  void ResetUi() override;

  // From the ready pop-up, once the screen is open.
  void ReadyGame();
  // The world's fixed step while the screen is active.
  void UpdateData(float t);
  void OnBikeEvent(BikeGameEvent event);
  // The server ended the own ride.
  void ExitNotiAction();
  engine::Camera* GetGameCam() const { return _gameCam.get(); }

  void SetSenderData(std::uint32_t obj_id, std::uint32_t building_id);
  void SetMaxData(int count, float interval, float maxTime);
  void CharacterOn();
  void OnPauseGame();
  void OnPauseEndStart();
  void InitCam();
  // The quit request.
  void ExitGame();
  // Stops the ride: clock, banner and music back to the world's.
  void ExitBikeGame();

  int _mMaxGameTime = 0;
  int _mAddSpecialSecond = 0;
  int _mAddSpecialScore = 0;
  float _mAddSpeed = 0;
  float _fSpeedDown = 0;
  float _fMaxSpeed = 0;
  int _mAddTouchCharacterScore = 0;
  engine::Handle<UiBikeUi> _uiBike;
  engine::Handle<UiBikeRoadMgr> _uiBikeObject;
  engine::Handle<engine::GameObject> _objGameCam;
  engine::Handle<engine::Camera> _gameCam;
  EBikeStopwatch stopwatch;
  bool _isGameIng = false;
  bool _isChargeOn = false;
  int _mCheckSpecialSecond = 0;
  int _mNowScore = 0;
  int _mNowChargeCount = 0;
  float _mNowSpeed = 0;
  float _fChargeSecond = 0;
  engine::Vector3 _camPos;
  engine::Quaternion _camRot;
  std::deque<float> _queueCharacterOnTime;
  bool isPause = false;
  std::uint32_t objid = 0;
  std::uint32_t buildingid = 0;
  BikeGameState bikeGameState = BikeGameState_none;
  int cur_char = 0;
  int maxChar = 0;
  int cur_charge = 0;
  int maxCharge = 0;
  // Where the characters' times are drawn from; the process-wide one unless set.
  engine::RandomGenerator* random = nullptr;

 private:
  void OnTouchDown();
  void OnChargeSuc();
  void OnCharacterTouch();
  void OnSlowEnd();
  void ShakeCamera();
  void EndRide();
  void OnEndAck(Shared::ActionResultBase& ack);
  void OnExitAck(Shared::ActionResultBase& ack);

  bool _made = false;
  engine::Event<BikeGameEvent>::Token _uiToken{};
  engine::Event<BikeGameEvent>::Token _roadToken{};
};

}  // namespace zarvo::vrell::Ui
