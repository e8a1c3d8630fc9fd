/*
 * Drives what the player sees over the ride: timer, speed needle, score, charge bar, reactions and
 * result. SetInit wires the animation relays, looks up the animators and loads the digit sprites
 * the other methods draw with. The ready-go leads through GameStart to the start event; after that
 * UpdateData moves timer and needle while Update fills the charge bar. A tap on the bar is judged
 * by its width and reported as success or failure. EndGame opens the result panel, and
 * SetResultData fills it separately. The slow factor is applied as animator speed when an
 * animation starts.
 */
#include "src/fishing/ui_bike_ui.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/quaternion.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/sound_manager.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/ui/e_ui_popup_kind.h"
#include "src/ui/ui_root.h"

namespace zarvo::vrell::Ui {

namespace {

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// The needle turns at most this many degrees a second toward its target.
constexpr float kNeedleDegreesPerSecond = 50;
// The needle's full sweep, reached at speed 100.
constexpr float kNeedleSweep = -210;

void ShowObject(const engine::Handle<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

void UiBikeUi::Show(const engine::Handle<UiAniEvent>& relay, bool on) {
  if (relay) relay->gameObject().SetActive(on);
}

bool UiBikeUi::Shown(const engine::Handle<UiAniEvent>& relay) { return relay && relay->gameObject().activeSelf(); }

void UiBikeUi::SetInit(int maxTime) {
  const Shared::AvatarData* avatar = Player::PlayerData::Instance().GetMyAvatar();
  // Without an avatar the id is 0, and the reaction sprites are looked up as bchar0_0 and
  // bchar0_1.
  const std::uint32_t avatar_id = avatar ? avatar->id : 0;
  const engine::Handle<UiBikeUi> self(this);
  if (_uiAniEventFun) _uiAniEventFun->SetInit([self] { if (self) self->FunAniEnd(); });
  if (_uiAniEventSad) _uiAniEventSad->SetInit([self] { if (self) self->SadAniEnd(); });
  if (_uiAniEventChargeBar) _uiAniEventChargeBar->SetInit([self] { if (self) self->ChargeEnd(); });
  if (_uiAniEventReadyStart) {
    _uiAniEventReadyStart->SetInit([self] { if (self) self->GameStart(); });
    _uiAniEventReadyStart->AddSound([self](const std::string& clip) { if (self) self->SoundShot(clip); });
  }
  if (_gamePointAni) _gamePointAni->SetInit();
  if (_txtChargeCount) _txtChargeCount->set_text("0");
  SetCharacterFunAniSprite(avatar_id);
  SetCharacterSadAniSprite(avatar_id);
  // Must come before SetTimerImg below, which sets an empty sprite for a digit it cannot find.
  GetImageNumberSprite();
  const auto animatorOf = [](const engine::Handle<UiAniEvent>& relay) -> engine::Handle<engine::Animator> {
    return relay ? relay->GetComponent<engine::Animator>() : nullptr;
  };
  _aniFun = animatorOf(_uiAniEventFun);
  _aniSad = animatorOf(_uiAniEventSad);
  _aniCharge = animatorOf(_uiAniEventChargeBar);
  _aniGameStart = animatorOf(_uiAniEventReadyStart);
  _aniBike = _objSpriteBike ? _objSpriteBike->GetComponent<engine::Animator>() : nullptr;
  // Clears a shake still pending from before, so it does not play as the new ride opens.
  if (_aniBike) _aniBike->ResetTrigger(aniTrigger);
  Show(_uiAniEventFun, false);
  Show(_uiAniEventSad, false);
  Show(_uiAniEventChargeBar, false);
  Show(_uiAniEventReadyStart, false);
  ShowObject(_objResult, false);
  mMaxTime = maxTime;
  if (_trSpeed) _trSpeed->set_localRotation(engine::Quaternion::identity());
  ShowObject(_objTouchInfo, false);
  SetScoreText(0);
  // The whole time counts as elapsed here, so the timer shows zeros until the first UpdateData.
  SetTimerImg(maxTime);
  fNowSlowSpeed = 1;
}

void UiBikeUi::StartAniReadyStart() {
  ShowObject(_objTouchInfo, true);
  Show(_uiAniEventReadyStart, true);
  Play(_aniGameStart, "ani_redaygo", fNowSlowSpeed);
}

// Reached through the ready-go's relay. The event goes out last, when the overlay is already
// cleared for play.
void UiBikeUi::GameStart() {
  ShowObject(_objTouchInfo, false);
  Show(_uiAniEventReadyStart, false);
  OnActEvent(BikeGameEvent_Start);
}

void UiBikeUi::SoundShot(const std::string& clip) {
  GameManager::SoundManager::Instance().PlayOneShot(zarvo::vrell::Common::SoundType_Effect, clip, 1.0f);
}

void UiBikeUi::UpdateData(float time, float speed) {
  // The time is what has elapsed, cut to whole seconds: with 60 to play, 12.9 counts as 12 and 48
  // is shown.
  SetTimerImg(static_cast<int>(time));
  if (!_trSpeed) return;
  // Speed 50 gives a target of -105 degrees. In a step of 0.02 seconds the needle turns by at most
  // 1 degree toward it.
  const engine::Quaternion target = engine::Quaternion::Euler(0, 0, speed * 0.01f * kNeedleSweep);
  _trSpeed->set_localRotation(engine::Quaternion::RotateTowards(
      _trSpeed->localRotation(), target, kNeedleDegreesPerSecond * engine::Time::fixedDeltaTime()));
}

void UiBikeUi::SetTimerImg(int time) {
  const int remaining = mMaxTime - time;
  std::vector<int> digits(_imgTimers.size(), 0);
  // Digits are taken from the ones upward, so 48 puts 8 in the first image, 4 in the second and 0
  // in the rest. The loop value is unsigned, so time overrun has to be held at 0 first or it would
  // wrap to a huge number.
  for (std::size_t i = 0, value = remaining > 0 ? remaining : 0; value > 0 && i < digits.size(); ++i, value /= 10) {
    digits[i] = static_cast<int>(value % 10);
  }
  for (std::size_t i = 0; i < _imgTimers.size(); ++i) {
    if (!_imgTimers[i]) continue;
    const auto sprite = _spNumbers.find(digits[i]);
    _imgTimers[i]->set_sprite(sprite == _spNumbers.end() ? nullptr : sprite->second);
  }
}

// The first label holds the ones: 305 gives 5, 0, 3 and leaves further labels at 0. Zero or less
// shows only zeros, and digits beyond the last label are dropped.
void UiBikeUi::DrawDigits(int value) {
  for (auto& label : _txtScores) {
    if (label) label->set_text("0");
  }
  for (std::size_t i = 0; value > 0 && i < _txtScores.size(); ++i, value /= 10) {
    if (_txtScores[i]) _txtScores[i]->set_text(std::to_string(value % 10));
  }
}

void UiBikeUi::SetScoreText(int score) { DrawDigits(score); }

// Shows only the floating gain; the total changes through SetScoreText.
void UiBikeUi::AddScore(int point) {
  if (_gamePointAni) _gamePointAni->ShowAni(Util::StringFormat::Format("+{0}", point));
}

void UiBikeUi::StartBikeShakeAni() {
  if (!_aniBike) return;
  _aniBike->set_speed(fNowSlowSpeed);
  _aniBike->SetTrigger(aniTrigger);
}

void UiBikeUi::SetAddChargeCount(int count) {
  if (_txtChargeCount) _txtChargeCount->set_text(std::to_string(count));
}

void UiBikeUi::ShowSpecialCharge() {
  engine::RandomGenerator& draw = random ? *random : engine::Random::Default();
  const int pattern = draw.Range(1, 6);
  // Emptied so that a tap before the next Update is not judged by the width the last bar stopped
  // at.
  if (_uiTargetReact) _uiTargetReact->set_sizeDelta({0, _uiTargetReact->sizeDelta().y});
  Show(_uiAniEventChargeBar, true);
  // Plays at full speed even in slow motion. Setting the speed also releases an animator that an
  // earlier tap had stopped, which Update would otherwise skip.
  Play(_aniCharge, Util::StringFormat::Format("ani_charge_r_{0}", pattern), 1.0f);
}

void UiBikeUi::Update() {
  if (!Shown(_uiAniEventChargeBar) || !_aniCharge || !_uiTargetReact || _aniCharge->speed() == 0) return;
  const engine::AnimatorStateInfo state = _aniCharge->GetCurrentAnimatorStateInfo(0);
  // Normalized time can run past 1 when a state has ended; the clamp keeps the bar at its full
  // width.
  const float progress = std::clamp(state.normalizedTime, 0.0f, 1.0f);
  _uiTargetReact->set_sizeDelta({kChargeFullWidth * progress, _uiTargetReact->sizeDelta().y});
}

void UiBikeUi::OnChargeTouchDown() {
  if (!Shown(_uiAniEventChargeBar)) return;
  // Stopping the animator makes Update leave the width alone, so the value judged below is the one
  // last drawn. Both limits count as a hit.
  if (_aniCharge) _aniCharge->set_speed(0);
  const float width = _uiTargetReact ? _uiTargetReact->sizeDelta().x : 0;
  if (width >= kChargeMinWidth && width <= kChargeMaxWidth) {
    StartFunAni();
  } else {
    StartSadAni();
  }
}

void UiBikeUi::ChargeOff() { Show(_uiAniEventChargeBar, false); }

// Hiding the bar first means a second tap finds nothing to judge, so each bar gives one result. A
// sad reaction still showing is replaced.
void UiBikeUi::StartFunAni() {
  ChargeOff();
  Show(_uiAniEventSad, false);
  Show(_uiAniEventFun, true);
  Play(_aniFun, "ani_funs", fNowSlowSpeed);
  OnActEvent(BikeGameEvent_OnChargeSuc);
}

void UiBikeUi::StartSadAni() {
  ChargeOff();
  Show(_uiAniEventFun, false);
  Show(_uiAniEventSad, true);
  Play(_aniSad, "ani_sad", fNowSlowSpeed);
  OnActEvent(BikeGameEvent_OnChargeFailed);
}

void UiBikeUi::FunAniEnd() {
  Show(_uiAniEventFun, false);
  Show(_uiAniEventSad, false);
}

void UiBikeUi::SadAniEnd() { FunAniEnd(); }

// Starts the state from its beginning even if it is already playing, and replaces whatever speed
// the animator had been left with.
void UiBikeUi::Play(const engine::Handle<engine::Animator>& animator, const std::string& state, float speed) {
  if (!animator) return;
  animator->set_speed(speed);
  animator->Play(state, 0, 0.0f);
}

// Only stores the factor: animations already running keep their speed, and those started from now
// on take it, except the charge bar. SetSlowEnd brings the active ones back to 1.
void UiBikeUi::SetSlowStart() { OnSpeedDown(); }

void UiBikeUi::SetSlowEnd() {
  fNowSlowSpeed = 1;
  const auto normal = [](const engine::Handle<engine::Animator>& animator) {
    if (animator && animator->gameObject().activeSelf()) animator->set_speed(1);
  };
  normal(_aniBike);
  normal(_aniFun);
  normal(_aniSad);
  // A charge bar stopped by its tap stays stopped.
  if (_aniCharge && _aniCharge->speed() != 0) normal(_aniCharge);
  normal(_aniGameStart);
}

void UiBikeUi::EndGame() {
  if (UiRoot::inst) UiRoot::inst->UiAllClosePop();
  // Puts the game clock back to normal before the result appears, whatever time scale was in
  // force.
  EndTime();
  ShowResult();
}

void UiBikeUi::EndTime() { engine::Time::set_timeScale(1); }

void UiBikeUi::ShowResult() { ShowObject(_objResult, true); }

void UiBikeUi::SetResultData(std::int64_t point, std::int64_t money) {
  if (_txtPoint) _txtPoint->set_text(std::to_string(point));
  if (_txtMoney) _txtMoney->set_text(std::to_string(money));
  if (_txtTalk) _txtTalk->set_text(TextOf(GetStringTalk(point)));
}

// 250 points give band 2 and the key bike_result_talk_2; 100 or fewer give band 0.
std::string UiBikeUi::GetStringTalk(std::int64_t point) {
  int band = 0;
  if (point >= 500) {
    band = 5;
  } else if (point >= 400) {
    band = 4;
  } else if (point > 300) {
    band = 3;
  } else if (point > 200) {
    band = 2;
  } else if (point > 100) {
    band = 1;
  }
  return Util::StringFormat::Format("bike_result_talk_{0}", band);
}

void UiBikeUi::OnClickResultExit() {
  if (UiRoot::inst) UiRoot::inst->UiAllClosePop();
  OnActEvent(BikeGameEvent_Exit);
}

// The ride hears nothing until the pop-up's button is pressed. The handle covers a press that
// comes after the overlay is gone.
void UiBikeUi::OnClickExit() {
  if (!UiRoot::inst) return;
  UiRoot::inst->ShowPopup(zarvo::vrell::Common::E_Popup_Single_Button_Single_Action, TextOf("bike_exit_popup_title"),
                          TextOf("bike_exit_popup_text"), TextOf("bike_exit_popup_button"), "", "",
                          [self = engine::Handle<UiBikeUi>(this)] {
                            if (self) self->OnActEvent(BikeGameEvent_Exit_Close);
                          },
                          nullptr, 0, true);
}

// Id 3 gives bchar3_0 for the happy sprite and bchar3_1 for the sad one.
std::string UiBikeUi::GetPathAniSprite(std::uint32_t id, bool isFun) {
  return Util::StringFormat::Format("bchar{0}_{1}", id, isFun ? 0 : 1);
}

void UiBikeUi::SetCharacterFunAniSprite(std::uint32_t avata_id) {
  if (_imgFunCharacter) {
    _imgFunCharacter->set_sprite(Util::GameResourceManager::Instance().GetSpriteDirect(GetPathAniSprite(avata_id, true)));
  }
}

void UiBikeUi::SetCharacterSadAniSprite(std::uint32_t avata_id) {
  if (_imgSadCharacter) {
    _imgSadCharacter->set_sprite(
        Util::GameResourceManager::Instance().GetSpriteDirect(GetPathAniSprite(avata_id, false)));
  }
}

// Keyed by the digit itself, so SetTimerImg can look up each decimal place directly.
void UiBikeUi::GetImageNumberSprite() {
  _spNumbers.clear();
  for (int digit = 0; digit < 10; ++digit) {
    _spNumbers[digit] =
        Util::GameResourceManager::Instance().GetSpriteDirect(Util::StringFormat::Format("ui_timer_number_{0}", digit));
  }
}

}  // namespace zarvo::vrell::Ui
