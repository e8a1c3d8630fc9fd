/*
 * Builds the screen of the e-bike ride and runs the ride from the count-down to the result. Build
 * makes the camera, the road and the overlay and stores them on the ride, so it has to run before
 * SetInit, which loads the settings and starts both parts. The overlay and the road report back
 * through one event listener, OnBikeEvent, whose start event sets the clock going. From then on
 * UpdateData ends the charge boost, brings on the character, slows the bike and passes time and
 * speed down to both parts. When time runs out EndRide sends the score, and the reply fills the
 * result panel and credits the gifts.
 */
#include "src/fishing/ui_bike.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/animator.h"
#include "platform/engine/animator_controller.h"
#include "platform/engine/collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/particle_system.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/rect_transform.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/sound_manager.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/fishing_layout.h"
#include "src/net/messages/ebike_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/broadcast_manager.h"
#include "src/ui/e_ui_popup_kind.h"
#include "src/ui/popup_layer.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// The layer of the roadside characters, which the world's touch hits.
constexpr int kCharacterLayer = 13;
// The Rocks, whose goods result the result panel shows.
constexpr std::uint32_t kRocks = 4001;
constexpr int kRoadPieces = 5;
constexpr int kTimerDigits = 2;
constexpr int kScoreDigits = 6;
constexpr int kPointLabels = 4;

// The end event sits at the clip's full length, so it fires as the animation finishes. A null
// endEvent makes a clip that reports nothing.
std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float seconds, const char* endEvent) {
  auto clip = std::make_shared<engine::AnimationClip>(name, seconds);
  if (endEvent) clip->AddEvent({seconds, endEvent});
  return clip;
}

// An animated object with its animation-event relay; the relay takes the
// animator when it wakes, so the animator comes first.
engine::GameObject& Relayed(engine::GameObject& parent, const std::string& name,
                            std::shared_ptr<engine::AnimatorController> controller) {
  engine::GameObject& object = WidgetBuilder::Panel(parent, name);
  object.AddComponent<engine::Animator>().set_runtimeAnimatorController(std::move(controller));
  object.AddComponent<UiAniEvent>();
  return object;
}

// The named state reports its finish with FuncEnd. The idle state has no clip and so reports
// nothing while the object rests.
std::shared_ptr<engine::AnimatorController> OneState(const std::string& state, float seconds) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->states.push_back({"idle"});
  controller->states.push_back({state, Clip(state, seconds, "FuncEnd")});
  return controller;
}

// The count-down beeps, then the go, then the end of the ready-go.
std::shared_ptr<engine::AnimatorController> ReadyGo() {
  // The clip lasts three seconds: beeps at 0, 1 and 2, the go sound at 3. Its length and the time
  // of the go sound are written separately and have to change together.
  auto clip = Clip("ani_redaygo", 3.0f, "FuncEnd");
  for (float at : {0.0f, 1.0f, 2.0f}) {
    clip->AddEvent({at, "FuncSoundShot", GameManager::SoundManager::Name_Bike_COUNT});
  }
  clip->AddEvent({3.0f, "FuncSoundShot", GameManager::SoundManager::Name_Bike_GO});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->states.push_back({"idle"});
  controller->states.push_back({"ani_redaygo", clip});
  return controller;
}

// The five charge patterns, quicker as they go.
std::shared_ptr<engine::AnimatorController> ChargeBar() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->states.push_back({"idle"});
  for (int pattern = 1; pattern <= 5; ++pattern) {
    // Pattern numbers start at 1 and are part of the state name. The length is 2.2 - 0.2 * pattern
    // seconds, so pattern 1 takes 2.0 s, pattern 3 takes 1.6 s and pattern 5 takes 1.2 s. By this
    // formula an eleventh pattern would have no length left.
    const std::string name = "ani_charge_r_" + std::to_string(pattern);
    controller->states.push_back({name, Clip(name, 2.2f - 0.2f * static_cast<float>(pattern), "FuncEnd")});
  }
  return controller;
}

// The Touch trigger starts the shake from any state. The way back to bike_idle has no condition
// and waits for the exit time of 1.0, the whole clip, so the shake ends by itself and needs no end
// event.
std::shared_ptr<engine::AnimatorController> BikeShake() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters.push_back({"Touch", engine::AnimatorControllerParameterType::Trigger});
  controller->states.push_back({"bike_idle"});
  engine::AnimatorState shake{"bike_shake", Clip("bike_shake", 0.2f, nullptr)};
  shake.transitions.push_back({"bike_idle", {}, true, 1.0f});
  controller->states.push_back(std::move(shake));
  controller->anyStateTransitions.push_back({"bike_shake", {{engine::AnimatorConditionMode::If, "Touch"}}});
  return controller;
}

// Unlike the other relayed animations, this one has no idle state and ends with FuncEndSelf
// instead of FuncEnd.
std::shared_ptr<engine::AnimatorController> PointRise() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->states.push_back({"ani_point", Clip("ani_point", 0.8f, "FuncEndSelf")});
  return controller;
}

// Creates the overlay and stores its widgets in the fields of UiBikeUi. Siblings made later lie
// over earlier ones, so the order of creation matters: the pedal comes early and the result panel
// last, over all the controls.
void BuildOverlay(engine::GameObject& screen, UiBike& ride) {
  using namespace FishingLayout;
  // Over the ride, which a finger touches through it: the score and the
  // charges in the top left corner, the time at the top, the way out in the
  // top right corner; the speed and the bike along the foot, the pedal in the
  // bottom right corner, the charge bar over the middle. Only the controls
  // take touches; the road's characters lie under the rest.
  engine::GameObject& root = WidgetBuilder::FullPanel(screen, "UiBikeUi");
  auto& overlay = root.AddComponent<UiBikeUi>();
  ride._uiBike = &overlay;
  // The click callbacks capture this handle and test it before use, so a click that comes after
  // the overlay is gone does nothing.
  const engine::Handle<UiBikeUi> self(&overlay);

  constexpr engine::Vector2 kDigit{50, 80};
  engine::GameObject& timer = WidgetBuilder::Panel(root, "Timer");
  WidgetBuilder::Place(timer, Anchor::Top, {0, -kEnd}, {kTimerDigits * kDigit.x, kDigit.y});
  // Digit 0 is the rightmost and each further one lies a digit's width to the left: index 0 at x
  // 0, index 1 at x -50. The list therefore runs from the lowest place up, as does the score's
  // list below.
  for (int i = 0; i < kTimerDigits; ++i) {
    auto& digit = WidgetBuilder::Decoration(timer, "Digit" + std::to_string(i));
    // The ones on the right.
    WidgetBuilder::Place(digit.gameObject(), Anchor::Right, {-static_cast<float>(i) * kDigit.x, 0}, kDigit);
    overlay._imgTimers.emplace_back(&digit);
  }
  engine::GameObject& score = WidgetBuilder::Panel(root, "Score");
  WidgetBuilder::Place(score, Anchor::TopLeft, {kSide, -kEnd}, {kScoreDigits * kDigit.x, kDigit.y});
  for (int i = 0; i < kScoreDigits; ++i) {
    engine::ui::Text& digit = WidgetBuilder::Text(score, "Digit" + std::to_string(i));
    WidgetBuilder::Place(digit.gameObject(), Anchor::Right, {-static_cast<float>(i) * kDigit.x, 0}, kDigit);
    overlay._txtScores.emplace_back(&digit);
  }
  overlay._txtChargeCount = &WidgetBuilder::Text(root, "_txtChargeCount");
  // Sits under the score: the edge margin, the height of the digits and one gap down from the top.
  WidgetBuilder::Place(overlay._txtChargeCount->gameObject(), Anchor::TopLeft, {kSide, -(kEnd + kDigit.y + kGap)},
                       {200, 60});
  engine::GameObject& needle = WidgetBuilder::Panel(root, "_trSpeed");
  WidgetBuilder::Place(needle, Anchor::BottomLeft, {kSide, kEnd}, {200, 200});
  overlay._trSpeed = &needle.transform();
  engine::GameObject& bike = WidgetBuilder::Panel(root, "_objSpriteBike");
  WidgetBuilder::Place(bike, Anchor::Bottom, {0, kEnd}, {300, 300});
  bike.AddComponent<engine::Animator>().set_runtimeAnimatorController(BikeShake());
  overlay._objSpriteBike = &bike;

  // The pedal, under everything else.
  engine::ui::Button& pedal = WidgetBuilder::Button(root, "_btnTouch");
  WidgetBuilder::Place(pedal.gameObject(), Anchor::BottomRight, {-kSide, kEnd}, {480, 360});
  pedal.onClick.Add([self] {
    if (self) self->OnTouchDown();
  });

  engine::GameObject& ready = Relayed(root, "ReadyGo", ReadyGo());
  WidgetBuilder::Rect(ready).set_sizeDelta({600, 300});
  overlay._uiAniEventReadyStart = ready.GetComponent<UiAniEvent>();
  overlay._objTouchInfo = &WidgetBuilder::Panel(root, "_objTouchInfo");
  // The 360 is the pedal's height, so the hint stands one gap above the pedal and has the same
  // width. Resizing the pedal means changing this line too.
  WidgetBuilder::Place(*overlay._objTouchInfo, Anchor::BottomRight, {-kSide, kEnd + 360 + kGap}, {480, 100});

  // The bar is what a finger presses; its target only shows the window.
  engine::GameObject& charge = Relayed(root, "ChargeBar", ChargeBar());
  WidgetBuilder::Place(charge, Anchor::Top, {0, -(kEnd + kDigit.y + 2 * kGap)}, {UiBikeUi::kChargeMaxWidth + 200, 160});
  overlay._uiAniEventChargeBar = charge.GetComponent<UiAniEvent>();
  overlay._uiTargetReact = &static_cast<engine::ui::RectTransform&>(WidgetBuilder::Panel(charge, "_uiTargetReact").transform());
  engine::ui::Button& hit = WidgetBuilder::Button(charge, "_btnCharge");
  WidgetBuilder::Stretch(hit.gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  hit.onClick.Add([self] {
    if (self) self->OnChargeTouchDown();
  });

  engine::GameObject& fun = Relayed(root, "Fun", OneState("ani_funs", 1.0f));
  overlay._uiAniEventFun = fun.GetComponent<UiAniEvent>();
  overlay._imgFunCharacter = &WidgetBuilder::Decoration(fun, "_imgFunCharacter");
  engine::GameObject& sad = Relayed(root, "Sad", OneState("ani_sad", 1.0f));
  overlay._uiAniEventSad = sad.GetComponent<UiAniEvent>();
  overlay._imgSadCharacter = &WidgetBuilder::Decoration(sad, "_imgSadCharacter");

  engine::GameObject& points = WidgetBuilder::Panel(root, "GamePoint");
  auto& pointAni = points.AddComponent<GamePointAni>();
  // Each label has its own animator and relay, so one can rise while another is still on its way.
  for (int i = 0; i < kPointLabels; ++i) {
    engine::GameObject& label = Relayed(points, "Point" + std::to_string(i), PointRise());
    WidgetBuilder::Text(label, "Text");
  }
  overlay._gamePointAni = &pointAni;

  engine::ui::Button& exit = WidgetBuilder::Button(root, "_btnExit");
  TopRight(exit.gameObject());
  exit.onClick.Add([self] {
    if (self) self->OnClickExit();
  });

  // The result over the ride, whose touches it takes; its way out at the foot.
  engine::GameObject& result = WidgetBuilder::FullPanel(root, "Result");
  // The image gives the full-screen panel a surface that touches land on. Without it they would
  // pass through to the pedal and the road's characters below.
  result.AddComponent<engine::ui::Image>();
  overlay._objResult = &result;
  overlay._txtPoint = &WidgetBuilder::Text(result, "_txtPoint");
  WidgetBuilder::Place(overlay._txtPoint->gameObject(), Anchor::Centre, {0, 160}, {600, 100});
  overlay._txtMoney = &WidgetBuilder::Text(result, "_txtMoney");
  WidgetBuilder::Place(overlay._txtMoney->gameObject(), Anchor::Centre, {0, 40}, {600, 80});
  overlay._txtTalk = &WidgetBuilder::Text(result, "_txtTalk");
  WidgetBuilder::Place(overlay._txtTalk->gameObject(), Anchor::Centre, {0, -100}, {1000, 160});
  engine::ui::Button& leave = WidgetBuilder::Button(result, "_btnResultExit");
  WidgetBuilder::Place(leave.gameObject(), Anchor::Bottom, {0, kEnd + 40}, kWide);
  leave.onClick.Add([self] {
    if (self) self->OnClickResultExit();
  });
}

// Builds the road's objects under the screen itself, beside the overlay and not inside it, and
// stores them in the fields of UiBikeRoadMgr.
void BuildRoad(engine::GameObject& screen, UiBike& ride) {
  engine::GameObject& root = engine::GameObject::Create("UiBikeObject", &screen.transform());
  auto& road = root.AddComponent<UiBikeRoadMgr>();
  ride._uiBikeObject = &road;
  engine::GameObject& base = engine::GameObject::Create("BaseRoad", &root.transform());
  road.objBaseRoad = &base;
  for (int i = 0; i < kRoadPieces; ++i) {
    road.listRoad.emplace_back(&engine::GameObject::Create("Road" + std::to_string(i), &base.transform()));
  }
  // The character rides on the base road, so the road brings it closer.
  engine::GameObject& character = engine::GameObject::Create("Character", &base.transform());
  // A touch in the world finds the character through both this layer and the collider; with either
  // one missing it could not be tapped.
  character.set_layer(kCharacterLayer);
  character.AddComponent<engine::BoxCollider>().set_size({20, 40, 20});
  road._objCharacter = &character;
  road.objEnd = &engine::GameObject::Create("End", &root.transform());
  engine::GameObject& speed = engine::GameObject::Create("SpeedEffect", &root.transform());
  speed.AddComponent<engine::ParticleSystem>();
  road._objSpeedEffect = &speed;
  road._objHitEffect = &engine::GameObject::Create("HitEffect", &root.transform());
  engine::GameObject& touch = engine::GameObject::Create("TouchEffect", &root.transform());
  touch.AddComponent<engine::ParticleSystem>();
  road._objTouchEffect = &touch;
}

}  // namespace

// The ride component is added first because BuildRoad and BuildOverlay both store their part in
// it.
void UiBike::Build(engine::GameObject& root) {
  // The ride fills the screen and takes no touch itself: the road's
  // characters are touched through it.
  WidgetBuilder::Stretch(root, Anchor::BottomLeft, Anchor::TopRight);
  auto& ride = root.AddComponent<UiBike>();
  engine::GameObject& camera = engine::GameObject::Create("GameCam", &root.transform());
  // Raised, set back behind the road's origin and pitched by 15 degrees. SetInitData saves this
  // pose, and InitCam puts it back after a shake.
  camera.transform().set_localPosition({0, 30, -60});
  camera.transform().set_localRotation(engine::Quaternion::Euler(15, 0, 0));
  camera.AddComponent<engine::Camera>();
  ride._objGameCam = &camera;
  BuildRoad(root, ride);
  BuildOverlay(root, ride);
}

void UiBike::SetInit() {
  UiBase::SetInit();
  // The root calls this on every opening; the ride is made once.
  if (_made) return;
  _made = true;
  stopwatch.Reset();
  // Has to come before the two calls below: it reads the play time that the overlay is given and
  // attaches the listeners to both parts.
  SetInitData();
  if (_uiBike) _uiBike->SetInit(_mMaxGameTime);
  if (_uiBikeObject) _uiBikeObject->SetInit();
}

// Puts the ride's state back to its start and reads its settings from the table. It also changes
// things outside the ride, the music and the broadcast display, which ExitBikeGame puts back.
void UiBike::SetInitData() {
  _isGameIng = false;
  _isChargeOn = false;
  isPause = false;
  _mNowChargeCount = 0;
  _mNowSpeed = 0;
  _mNowScore = 0;
  _queueCharacterOnTime.clear();
  const auto& data = Table::TableMgr::Instance().bikeGameData;
  // With no table loaded, a default-constructed settings object stands in, so the lines below need
  // no null checks.
  const Data::BikeGameData settings = data ? *data : Data::BikeGameData();
  _mMaxGameTime = settings.BikeDataPlayTime;
  _mAddSpecialSecond = settings.BikeDataChargeOnTimeInterval;
  _mAddSpecialScore = settings.BikeDataChargeAddScore;
  _mAddSpeed = settings.BikeDataAddSpeed;
  _fSpeedDown = settings.BikeDataSpeedDown;
  _fMaxSpeed = settings.BikeDataMaxSpeed;
  _mAddTouchCharacterScore = settings.BikeDataCharacaterTouchScore;
  // A generator set on the ride replaces the shared one, which makes the character's times
  // repeatable.
  engine::RandomGenerator& draw = random ? *random : engine::Random::Default();
  // One time is drawn from each of three ranges, in order. UpdateData looks at the front of the
  // queue alone, so a later entry waits for the earlier ones even if its own time has come.
  _queueCharacterOnTime.push_back(draw.Range(settings.BikeDataCharacterOn_Min_1, settings.BikeDataCharacterOn_Max_1));
  _queueCharacterOnTime.push_back(draw.Range(settings.BikeDataCharacterOn_Min_2, settings.BikeDataCharacterOn_Max_2));
  _queueCharacterOnTime.push_back(draw.Range(settings.BikeDataCharacterOn_Min_3, settings.BikeDataCharacterOn_Max_3));
  _fChargeSecond = 0;
  // The first charge bar is due after one full interval, not at the start.
  _mCheckSpecialSecond = _mAddSpecialSecond;
  if (_objGameCam) {
    _camPos = _objGameCam->transform().localPosition();
    _camRot = _objGameCam->transform().localRotation();
    if (!_gameCam) _gameCam = _objGameCam->GetComponent<engine::Camera>();
  }
  const engine::Handle<UiBike> self(this);
  const auto listen = [self](BikeGameEvent event) {
    if (self) self->OnBikeEvent(event);
  };
  if (_uiBike) {
    // The old listener is removed before the new one is added. Otherwise a second run would leave
    // two, and each tap would count twice.
    _uiBike->onActGameEvent.Remove(_uiToken);
    _uiToken = _uiBike->onActGameEvent.Add(listen);
  }
  if (_uiBikeObject) {
    _uiBikeObject->onActGameEvent.Remove(_roadToken);
    _roadToken = _uiBikeObject->onActGameEvent.Add(listen);
  }
  GameManager::SoundManager::Instance().PlayBGM(zarvo::vrell::Common::SoundType_BGM, GameManager::SoundManager::Name_Bike_BGM);
  bikeGameState = BikeGameState_none;
  // The possible totals for the hit rates sent at the end. maxChar is 3, one for each queued time.
  // With a play time of 60 and an interval of 15, maxCharge is 60 / 15 - 1 = 3: bars come at 15,
  // 30 and 45, and the one due at 60 never shows because UpdateData ends the ride first.
  maxChar = static_cast<int>(_queueCharacterOnTime.size());
  cur_char = 0;
  cur_charge = 0;
  // No interval means no charge bars.
  maxCharge = _mAddSpecialSecond > 0
                  ? static_cast<int>(static_cast<float>(_mMaxGameTime) / static_cast<float>(_mAddSpecialSecond)) - 1
                  : 0;
  Common::BroadcastManager::Instance().HideBroadcastUI();
}

// Restarts the two parts and the clock. Score, speed and the queue of character times stay as they
// are; SetInitData is what resets those.
void UiBike::ResetUi() {
  if (_uiBike) _uiBike->SetInit(_mMaxGameTime);
  if (_uiBikeObject) _uiBikeObject->SetInit();
  stopwatch.Reset();
}

// The state becomes Play with the count-down, before the clock runs, so ExitNotiAction already
// works during the ready-go. Taps and updates still wait for the start event, which sets
// _isGameIng.
void UiBike::ReadyGame() {
  if (_uiBike) _uiBike->StartAniReadyStart();
  bikeGameState = BikeGameState_Play;
}

// Runs once per update while the ride is on and not paused. The time comes from the stopwatch and
// not from the argument, so paused time does not count.
void UiBike::UpdateData(float) {
  if (isPause || !_isGameIng) return;
  const double t = stopwatch.ElapsedSeconds();
  const auto& settings = Table::TableMgr::Instance().bikeGameData;
  const float chargeTime = settings ? settings->BikeDataChargeTime : 0.0f;
  // The boost lasts BikeDataChargeTime seconds from the last successful charge. With no settings
  // the time is 0 and the boost ends at the next update.
  if (_isChargeOn && t - _fChargeSecond >= chargeTime) {
    _isChargeOn = false;
  }
  // Checked before anything is brought on, so a character or charge bar due at the very end does
  // not appear.
  if (t >= _mMaxGameTime) {
    EndRide();
    return;
  }
  // At most one character comes on per call. If two times have passed, the second follows at the
  // next update.
  if (!_queueCharacterOnTime.empty() && t >= _queueCharacterOnTime.front()) {
    _queueCharacterOnTime.pop_front();
    if (_uiBikeObject) _uiBikeObject->OnCharacter();
  }
  // The drop is a fixed amount per call, and the floor of 0 keeps the bike from rolling backwards.
  _mNowSpeed = std::max(_mNowSpeed - _fSpeedDown, 0.0f);
  if (_uiBikeObject) _uiBikeObject->SetChangeSpeed(_mNowSpeed);
  if (_mAddSpecialSecond > 0 && t >= _mCheckSpecialSecond) {
    // Adds the interval to the planned time and not to t, so a late frame does not shift later
    // bars. With an interval of 15, a bar shown at 15.02 is still followed by one due at 30.
    _mCheckSpecialSecond += _mAddSpecialSecond;
    if (_uiBike) _uiBike->ShowSpecialCharge();
  }
  if (_uiBike) _uiBike->UpdateData(static_cast<float>(t), _mNowSpeed);
  if (_uiBikeObject) _uiBikeObject->UpdateData(static_cast<float>(t));
}

// The one entry point for events from both the overlay and the road, attached in SetInitData.
void UiBike::OnBikeEvent(BikeGameEvent event) {
  // While paused every event is dropped, the exits included, so a tap cannot score and a late
  // start event cannot set the clock going.
  if (isPause) return;
  switch (event) {
    case BikeGameEvent_Start:
      stopwatch.Start();
      _isGameIng = true;
      break;
    case BikeGameEvent_Exit:
      CloseLayer();
      break;
    case BikeGameEvent_OnTouchDown:
      OnTouchDown();
      break;
    case BikeGameEvent_OnChargeSuc:
      OnChargeSuc();
      break;
    // A miss also ends a boost still running from an earlier success.
    case BikeGameEvent_OnChargeFailed:
      _isChargeOn = false;
      ShakeCamera();
      break;
    case BikeGameEvent_OnCharacterTouch:
      OnCharacterTouch();
      break;
    case BikeGameEvent_OnCharacterSlowStart:
      if (_uiBike) _uiBike->SetSlowStart();
      if (_uiBikeObject) _uiBikeObject->SetSlowStart();
      break;
    case BikeGameEvent_OnCharacterSlowEnd:
      OnSlowEnd();
      break;
    // This exit tells the server first and closes on its reply, while BikeGameEvent_Exit closes at
    // once without a request.
    case BikeGameEvent_Exit_Close:
      ExitGame();
      break;
  }
}

void UiBike::OnTouchDown() {
  if (!_isGameIng) return;
  const auto& settings = Table::TableMgr::Instance().bikeGameData;
  const float charge = _isChargeOn && settings ? settings->BikeDataSpeedCharge : 0.0f;
  // The cap here and the floor in UpdateData keep the speed between 0 and _fMaxSpeed. At speed 95,
  // with 10 per tap, a boost of 20 and a cap of 100, the sum of 125 becomes 100. The tap scores
  // its point even at full speed.
  _mNowSpeed = std::min(_mNowSpeed + _mAddSpeed + charge, _fMaxSpeed);
  _mNowScore += 1;
  if (_uiBike) {
    _uiBike->SetScoreText(_mNowScore);
    _uiBike->AddScore(1);
    _uiBike->StartBikeShakeAni();
  }
  if (_uiBikeObject) _uiBikeObject->SetChangeSpeed(_mNowSpeed);
}

// Scores the charge and opens the boost, during which OnTouchDown adds more speed per tap. A
// success during a boost restarts its time.
void UiBike::OnChargeSuc() {
  _mNowScore += _mAddSpecialScore;
  _mNowChargeCount += 1;
  _fChargeSecond = static_cast<float>(stopwatch.ElapsedSeconds());
  _isChargeOn = true;
  if (_uiBike) {
    _uiBike->SetScoreText(_mNowScore);
    _uiBike->AddScore(_mAddSpecialScore);
    _uiBike->SetAddChargeCount(_mNowChargeCount);
  }
  // Counted apart from _mNowChargeCount, which the overlay shows; this one goes into the hit rate.
  cur_charge += 1;
}

void UiBike::OnCharacterTouch() {
  // A touch while the distance check fails changes nothing: no points, and the slow motion goes
  // on.
  if (!_uiBikeObject || !_uiBikeObject->IsDistanceCheck()) return;
  _uiBikeObject->TouchOnCharacter();
  _mNowScore += _mAddTouchCharacterScore;
  if (_uiBike) {
    _uiBike->SetScoreText(_mNowScore);
    _uiBike->AddScore(_mAddTouchCharacterScore);
  }
  // A hit ends the slow motion at once, without waiting for the road's slow-end event.
  OnSlowEnd();
  cur_char += 1;
}

void UiBike::OnSlowEnd() {
  if (_uiBike) _uiBike->SetSlowEnd();
  if (_uiBikeObject) _uiBikeObject->fNowSlowSpeed = 1;
}

// The saved pose is put back when the shake completes, so repeated shakes cannot leave the camera
// displaced.
void UiBike::ShakeCamera() {
  if (!_objGameCam) return;
  engine::tween::ShakePosition(_objGameCam->transform(), 0.8f, 1.5f, 10, 90, false, true)
      .OnComplete([self = engine::Handle<UiBike>(this)] {
        if (self) self->InitCam();
      });
}

void UiBike::InitCam() {
  if (!_objGameCam) return;
  _objGameCam->transform().set_localPosition(_camPos);
  _objGameCam->transform().set_localRotation(_camRot);
}

// Clearing _isGameIng first stops UpdateData from coming here again, so the score is sent once per
// ride. The End state makes ExitNotiAction do nothing from now on, which leaves the result on
// screen.
void UiBike::EndRide() {
  _isGameIng = false;
  stopwatch.Stop();
  stopwatch.Reset();
  bikeGameState = BikeGameState_End;
  const engine::Handle<UiBike> self(this);
  net::NetProtocolMgr::Instance().Send<Shared::EBike_EndReq, Shared::EBike_EndAck>(
      Shared::EBike_EndReq(_mNowScore, objid, buildingid), [self](Shared::ActionResultBase& ack) {
        if (self) self->OnEndAck(ack);
      });
  if (_uiBikeObject) _uiBikeObject->EndGame();
}

void UiBike::OnEndAck(Shared::ActionResultBase& ack) {
  // On an error no result is shown and no gift is credited. The box gives the reason, and
  // confirming it closes the popups and restores the music and the broadcast display.
  if (ack.error != Shared::eError::None) {
    if (!_uiRoot) return;
    const engine::Handle<UiBike> self(this);
    _uiRoot->ShowPopup(zarvo::vrell::Common::E_Popup_Single_Button_Single_Action, TextOf("bike_exit_popup_title"),
                       TextOf(Shared::ToString(ack.error)), "", "", "",
                       [self] {
                         if (!self) return;
                         if (self->_uiRoot) self->_uiRoot->UiAllClosePop();
                         self->ExitBikeGame();
                       },
                       nullptr, 0, true);
    return;
  }
  auto* end = dynamic_cast<Shared::EBike_EndAck*>(&ack);
  if (!end) return;
  // No results read as none.
  static const std::vector<std::unique_ptr<Shared::GiftResultBase>> kNone;
  // Binds to the reply's own list or to the static empty one. The list holds unique pointers and
  // could not be copied.
  const auto& gifts = end->gift_results ? *end->gift_results : kNone;
  std::int64_t rocks = 0;
  for (const auto& gift : gifts) {
    const auto* goods = dynamic_cast<const Shared::GoodsResult*>(gift.get());
    // The panel shows the amount added, not the new balance. Without a Rocks entry it shows 0, and
    // if there are several the last one counts.
    if (goods && goods->after_goods && goods->after_goods->id == kRocks) rocks = goods->add_count;
  }
  if (_uiBike) {
    _uiBike->EndGame();
    _uiBike->SetResultData(_mNowScore, rocks);
  }
  auto& player = Player::PlayerData::Instance();
  // Every gift is credited here, not just the Rocks shown on the panel.
  for (const auto& gift : gifts) player.AddGiftResultBase(gift.get());
  auto& analytics = GameManager::AdBrixManager::Instance();
  analytics.RewardBike(gifts);
  // Both rates are pairs of hits and possible hits, with the totals set in SetInitData or
  // SetMaxData.
  analytics.SendZombieHitRate(cur_char, maxChar);
  analytics.SendBatteryHitRate(cur_charge, maxCharge);
}

void UiBike::ExitGame() {
  const engine::Handle<UiBike> self(this);
  net::NetProtocolMgr::Instance().Send<Shared::EBike_ExitReq, Shared::EBike_ExitAck>(
      Shared::EBike_ExitReq(objid, buildingid), [self](Shared::ActionResultBase& ack) {
        if (self) self->OnExitAck(ack);
      });
}

// The layer closes whatever the reply says, so an error is reported but cannot keep the player in
// the ride.
void UiBike::OnExitAck(Shared::ActionResultBase& ack) {
  if (_uiRoot) _uiRoot->IsErrorPopOn(ack.error);
  CloseLayer();
}

// Ends a ride from outside. It acts in the Play state alone, so a ride that is not yet ready or
// has already ended is left as it is.
void UiBike::ExitNotiAction() {
  if (bikeGameState != BikeGameState_Play) return;
  // Paused before the box opens, so that time, speed and score stand still behind it.
  OnPauseGame();
  if (!_uiRoot) return;
  // A paused ride ignores its own controls, so the box is the way out:
  // however it is closed, the ride's screen closes with it.
  Popup::PopupLayer* box =
      _uiRoot->ShowPopup(zarvo::vrell::Common::E_Popup_Single_Button_Single_Action, TextOf("bike_exit_popup_title"),
                         TextOf("bike_exit_timelimit_text"), "", "", "",
                         [self = engine::Handle<UiBike>(this)] {
                           if (!self) return;
                           if (self->_uiRoot) self->_uiRoot->UiAllClosePop();
                           self->CloseLayer();
                         },
                         nullptr, 0, true);
  if (box != nullptr) box->SetCloseRunsConfirm();
}

// Stops the ride and puts back the broadcast display and the world's music, both changed by
// SetInitData. It does not close the layer; CloseLayer does both.
void UiBike::ExitBikeGame() {
  _isGameIng = false;
  stopwatch.Stop();
  stopwatch.Reset();
  Common::BroadcastManager::Instance().ShowBroadcastUI();
  GameManager::SoundManager::Instance().PlayBGM(zarvo::vrell::Common::SoundType_BGM, GameManager::SoundManager::Name_World_BGM);
}

void UiBike::CloseLayer() {
  ExitBikeGame();
  UiBase::CloseLayer();
}

// These ids go out with the end and exit requests, so they have to be set before either is sent.
void UiBike::SetSenderData(std::uint32_t obj_id, std::uint32_t building_id) {
  objid = obj_id;
  buildingid = building_id;
}

// Replaces the totals worked out by SetInitData and restarts both hit counts. With an interval of
// 10 and a time of 45, 4.5 is cut to 4 and maxCharge is 3. An interval of 0 or less gives 0 and
// avoids the division.
void UiBike::SetMaxData(int count, float interval, float maxTime) {
  maxChar = count;
  cur_char = 0;
  cur_charge = 0;
  maxCharge = interval > 0 ? static_cast<int>(maxTime / interval) - 1 : 0;
}

// Brings the character on at once and leaves the queue of drawn times untouched.
void UiBike::CharacterOn() {
  if (_uiBikeObject) _uiBikeObject->OnCharacter();
}

// The stopwatch is stopped but not reset, so OnPauseEndStart carries on from the same moment of
// the ride.
void UiBike::OnPauseGame() {
  isPause = true;
  stopwatch.Stop();
}

void UiBike::OnPauseEndStart() {
  isPause = false;
  stopwatch.Start();
}

}  // namespace zarvo::vrell::Ui
