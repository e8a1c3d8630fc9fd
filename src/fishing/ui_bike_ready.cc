/*
 * Runs the pop-up before the ride: it shows the rides left, counts down on a stopwatch and sends
 * either a start or a leave to the server. SetSenderData fills the texts and starts the countdown,
 * and UpdateData closes the pop-up once the time is over. An accepted start leads through
 * OnStartAck to GoBikeGame, which swaps the world's UI and camera for the ride and leaves it a
 * close callback to bring them back. Both requests share one flag, so a tap on either is ignored
 * while an answer is awaited.
 */
#include "src/fishing/ui_bike_ready.h"

#include <string>

#include "src/analytics/ad_brix_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/fishing_layout.h"
#include "src/fishing/ui_bike.h"
#include "src/net/messages/ebike_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

}  // namespace

void UiBikeReady::Build(engine::GameObject& root) {
  // The rides left and the time left over the start, the close in the
  // panel's top right corner.
  WidgetBuilder::PopupPanel(root, {900, 600});
  auto& pop = root.AddComponent<UiBikeReady>();
  // The button callbacks hold a handle and test it, so a click after the component is gone does
  // nothing.
  const engine::Handle<UiBikeReady> self(&pop);
  pop._txtInfoCount = &WidgetBuilder::Text(root, "_txtInfoCount");
  WidgetBuilder::Place(pop._txtInfoCount->gameObject(), Anchor::Centre, {0, 120}, {600, 70});
  pop._txtInfoTimer = &WidgetBuilder::Text(root, "_txtInfoTimer");
  WidgetBuilder::Place(pop._txtInfoTimer->gameObject(), Anchor::Centre, {0, 30}, {600, 70});
  pop._btnGameStart = &WidgetBuilder::Button(root, "_btnGameStart");
  WidgetBuilder::Place(pop._btnGameStart->gameObject(), Anchor::Centre, {0, -170}, FishingLayout::kWide);
  pop._btnGameStart->onClick.Add([self] {
    if (self) self->OnClickGoGame();
  });
  engine::ui::Button& exit = WidgetBuilder::Button(root, "_btnExit");
  WidgetBuilder::Place(exit.gameObject(), Anchor::Centre, {385, 235}, FishingLayout::kClose);
  exit.onClick.Add([self] {
    if (self) self->ExitGame();
  });
}

void UiBikeReady::SetInit() {
  UiBase::SetInit();
  // The root calls this on every opening; the first one makes the stopwatch.
  if (_made) return;
  _made = true;
  stopwatch = EBikeStopwatch();
  SetInitData();
}

// Without settings both limits are 0: no ride is left and the countdown runs out at once.
void UiBikeReady::SetInitData() {
  const auto& settings = Table::TableMgr::Instance().bikeGameData;
  _mMaxCount = settings ? settings->BikeDataOneDayCount : 0;
  _mMaxExitTime = settings ? settings->BikeDataInfoViewExitTime : 0;
  stopwatch.Stop();
  stopwatch.Reset();
}

void UiBikeReady::SetSenderData(std::uint32_t obj_id, std::uint32_t building_id, int now_cnt) {
  objid = obj_id;
  buildingid = building_id;
  _mNowCount = now_cnt;
  // A new filling follows an entry the hub answered after anything sent
  // before it; only a closed connection leaves a request unanswered.
  _answerAwaited = false;
  SetReadyUi();
}

// With 5 rides a day and 2 taken, the count reads "3/5". The button is enabled again here because
// TimeOut disables it.
void UiBikeReady::SetReadyUi() {
  if (_txtInfoCount) _txtInfoCount->set_text(std::to_string(_mMaxCount - _mNowCount) + "/" + std::to_string(_mMaxCount));
  if (_btnGameStart) _btnGameStart->set_interactable(true);
  stopwatch.Start();
  SetTimerText(_mMaxExitTime);
}

void UiBikeReady::SetTimerText(double seconds) {
  if (_txtInfoTimer) {
    _txtInfoTimer->set_text(Util::StringFormat::Format("{0:00}", seconds) + TextOf("mediaplay_count_text2"));
  }
}

// Steps do nothing while the stopwatch stands still, so the countdown cannot time out again after
// CloseLayer has stopped it.
void UiBikeReady::UpdateData(float) {
  if (!stopwatch.IsRunning()) return;
  const double elapsed = stopwatch.ElapsedSeconds();
  SetTimerText(_mMaxExitTime - elapsed);
  if (elapsed > _mMaxExitTime) TimeOut();
}

void UiBikeReady::TimeOut() {
  stopwatch.Stop();
  if (_btnGameStart) _btnGameStart->set_interactable(false);
  SetTimerText(_mMaxExitTime);
  CloseLayer();
}

void UiBikeReady::OnClickGoGame() {
  if (_answerAwaited) return;
  // No record for this building is taken as no ride today, so an older count is dropped before the
  // limit test.
  if (Player::PlayerData::Instance().GetBikeData(buildingid) == nullptr) _mNowCount = 0;
  if (_mMaxCount - _mNowCount <= 0) {
    if (_uiRoot) _uiRoot->ShowToast(TextOf("Toastmessage_bike_limit"));
    return;
  }
  const engine::Handle<UiBikeReady> self(this);
  // Raised before Send so that a reply handled inside the call can lower it; raised afterwards, it
  // would stay up and block both the start and the leave.
  _answerAwaited = true;
  const bool sent = net::NetProtocolMgr::Instance().Send<Shared::EBike_StartReq, Shared::EBike_StartAck>(
      Shared::EBike_StartReq(objid, buildingid, engine::DateTime(), 0), [self](Shared::ActionResultBase& ack) {
        if (!self) return;
        self->_answerAwaited = false;
        self->OnStartAck(ack);
      });
  // No reply will lower the flag for a request that was not sent; left up, it would keep the
  // player from trying again.
  if (!sent) _answerAwaited = false;
}

void UiBikeReady::OnStartAck(Shared::ActionResultBase& ack) {
  if (ack.error != Shared::eError::None) {
    if (_uiRoot) _uiRoot->ShowNetErrorPopup(ack.error);
    return;
  }
  // A reply of another type is dropped and no ride starts.
  auto* start = dynamic_cast<Shared::EBike_StartAck*>(&ack);
  if (!start) return;
  // A reply without a state still starts the ride; the model keeps its own.
  auto& player = Player::PlayerData::Instance();
  const std::int32_t rides = start->state_data ? start->state_data->ebike_cnt : player.bikeCount;
  if (start->state_data) {
    player.ChangeBikeData(start->building_id, *start->state_data);
    player.SetBikeCount(rides);
  }
  GoBikeGame();
  GameManager::AdBrixManager::Instance().StartBike(rides, _mMaxCount);
}

void UiBikeReady::GoBikeGame() {
  stopwatch.Stop();
  stopwatch.Reset();
  UiRoot* root = _uiRoot.get();
  if (!root) return;
  root->CloseAllUi();
  _mainCamera = engine::Camera::main();
  if (_mainCamera) _mainCamera->set_enabled(false);
  auto* ride = root->GetOpen3DUi<UiBike>(Common::UiBase::Ui_Type::Ui_BikeGame);
  if (!ride) return;
  ride->SetSenderData(objid, buildingid);
  const engine::Handle<UiRoot> rootHandle(root);
  // The callback holds the camera and the root, not this pop-up, so the world's view and HUD come
  // back even if the pop-up is gone by then.
  ride->SetCloseCallBack([camera = _mainCamera, rootHandle] {
    if (camera) camera->set_enabled(true);
    if (rootHandle) rootHandle->OpenUi(Common::UiBase::Ui_Type::Ui_MainHud);
  });
  // Comes last, so that the ride has its ids and close callback before it starts.
  ride->ReadyGame();
}

void UiBikeReady::ExitGame() {
  if (_answerAwaited) return;
  const engine::Handle<UiBikeReady> self(this);
  _answerAwaited = true;
  const bool sent = net::NetProtocolMgr::Instance().Send<Shared::EBike_ExitReq, Shared::EBike_ExitAck>(
      Shared::EBike_ExitReq(objid, buildingid), [self](Shared::ActionResultBase& ack) {
        if (!self) return;
        self->_answerAwaited = false;
        // An error reply closes the pop-up as well, after IsErrorPopOn has been given the code.
        if (self->_uiRoot) self->_uiRoot->IsErrorPopOn(ack.error);
        self->CloseLayer();
      });
  if (!sent) _answerAwaited = false;
}

void UiBikeReady::CloseLayer() {
  stopwatch.Stop();
  UiBase::CloseLayer();
}

}  // namespace zarvo::vrell::Ui
