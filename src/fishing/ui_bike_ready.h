#pragma once

#include <cstdint>

#include "platform/engine/camera.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "src/fishing/ebike_stopwatch.h"
#include "src/net/action_result_base.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui {

// The e-bike ready pop-up (Ui_BikeGameReady): the rides left today, a
// countdown, and the start that hands over to the ride.
class UiBikeReady : public Common::UiBase {
 public:
  static void Build(engine::GameObject& root);

  void SetInit() override;
  void CloseLayer() override;
  void SetInitData() override;
  void ResetUi() override {}

  // From the world with the accepted spot and today's ride count.
  void SetSenderData(std::uint32_t obj_id, std::uint32_t building_id, int now_cnt);
  // The world's fixed step while the pop-up is active: the countdown.
  void UpdateData(float tm);
  void OnClickGoGame();
  // Leaves the spot, closing on the reply.
  void ExitGame();
  void ConnectExit() { CloseLayer(); }
  void OnCompleteExit() { CloseLayer(); }
  void ConnectExitBikeInfo() {}

  engine::Handle<engine::ui::Text> _txtInfoCount;
  engine::Handle<engine::ui::Text> _txtInfoTimer;
  engine::Handle<engine::ui::Button> _btnGameStart;
  EBikeStopwatch stopwatch;
  int _mMaxCount = 0;
  int _mNowCount = 0;
  int _mMaxExitTime = 0;
  std::uint32_t objid = 0;
  std::uint32_t buildingid = 0;

 private:
  void SetReadyUi();
  void SetTimerText(double seconds);
  void TimeOut();
  void OnStartAck(Shared::ActionResultBase& ack);
  void GoBikeGame();

  bool _made = false;
  // The start or the leave is out and unanswered. The other is not sent
  // meanwhile: the hub would take it after the first, and a leave behind a
  // start unseats the player from the ride the start counted.
  bool _answerAwaited = false;
  // The world camera switched off for the ride, switched on again after it.
  engine::Handle<engine::Camera> _mainCamera;
};

}  // namespace zarvo::vrell::Ui
