/*
 * Implements what the state components share: switching their object on and off, and static
 * helpers for screen, quality, update page and web pop-up. Two of the helpers work through
 * functions installed from outside and held in function-local statics; until these are installed,
 * the status bar is left alone and the pop-up call does nothing. The screen and quality helpers
 * change settings of the whole application, and LeaveState does not undo them.
 */
#include "src/core/game_state_base.h"

#include <algorithm>
#include <utility>

#include "platform/engine/application.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/screen.h"
#include "src/core/application_chrome.h"

namespace zarvo::vrell::GameManager {

namespace {

// Built on first use, so installing the function does not depend on the order in which static
// objects of different files are initialised.
std::function<bool()>& StatusBarConfig() {
  static std::function<bool()> isStatusBarOnOff;
  return isStatusBarOnOff;
}

}  // namespace

void GameStateBase::EnterState() {
  gameObject().SetActive(true);
  // Cleared after activation, so a verdict set by an Init that the activation runs does not
  // survive.
  _serverState = ServerState_none;
}

void GameStateBase::LeaveState() { gameObject().SetActive(false); }

bool GameStateBase::IsCheckBlock(const engine::DateTime& serverTime, const engine::DateTime& blockTime,
                                 const engine::DateTime& blockEndTime) {
  // With a window from 10:00:00 to 11:00:00, 10:00:00 itself gives false, 10:00:01 true and
  // 11:00:00 false again. A window whose end is not after its start contains no time at all.
  return (serverTime - blockTime).TotalSeconds() > 0 && (serverTime - blockEndTime).TotalSeconds() < 0;
}

void GameStateBase::SetStatusBarConfig(std::function<bool()> isStatusBarOnOff) {
  StatusBarConfig() = std::move(isStatusBarOnOff);
}

void GameStateBase::SetStatusBar(bool isOn) {
  if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
  const std::function<bool()>& allowed = StatusBarConfig();
  // The first test is needed because calling an empty std::function throws; the second asks the
  // configuration afresh on each call.
  if (!allowed || !allowed()) return;
  engine::Screen::set_fullScreen(!isOn);
  ApplicationChrome::set_statusBarState(isOn ? ApplicationChrome::States::Visible : ApplicationChrome::States::Hidden);
}

void GameStateBase::SetScreenAutorotateLandscape() {
  engine::Screen::set_autorotateToLandscapeLeft(true);
  engine::Screen::set_autorotateToLandscapeRight(true);
  engine::Screen::set_autorotateToPortrait(false);
  engine::Screen::set_autorotateToPortraitUpsideDown(false);
}

void GameStateBase::SetScreenPortrait() { engine::Screen::set_orientation(engine::ScreenOrientation::Portrait); }

void GameStateBase::SetScreenLandscape() {
  // The fixed orientation is set first and auto-rotation second; the autorotate flags are not
  // touched here and have to be set separately.
  engine::Screen::set_orientation(engine::ScreenOrientation::LandscapeLeft);
  engine::Screen::set_orientation(engine::ScreenOrientation::AutoRotation);
}

void GameStateBase::SetScreenAutorotateReset() {
  engine::Screen::set_autorotateToLandscapeLeft(false);
  engine::Screen::set_autorotateToLandscapeRight(false);
  engine::Screen::set_autorotateToPortrait(false);
  engine::Screen::set_autorotateToPortraitUpsideDown(false);
}

void GameStateBase::SetQuality(int lv) {
  const int last = static_cast<int>(engine::QualitySettings::names().size()) - 1;
  // With six level names the last index is 5, so a request for 9 selects 5 and one for 3 stays 3.
  engine::QualitySettings::SetQualityLevel(std::min(lv, last));
}

int GameStateBase::GetQuality() { return engine::QualitySettings::GetQualityLevel(); }

GameStateBase::UpdateViewAddresses& GameStateBase::updateViewAddresses() {
  // One set for the whole process, handed out by reference, so a change made through it applies to
  // later ShowUpdateView calls.
  static UpdateViewAddresses addresses;
  return addresses;
}

void GameStateBase::ShowUpdateView() {
  const UpdateViewAddresses& addresses = updateViewAddresses();
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
      engine::Application::OpenURL(addresses.android_store);
      break;
    case engine::RuntimePlatform::IPhonePlayer:
      engine::Application::OpenURL(addresses.ios_store);
      break;
    default:
      engine::Application::OpenURL(addresses.web_page);
      break;
  }
}

namespace {
std::function<void(const std::string&, bool)>& WebviewPopSink() {
  static std::function<void(const std::string&, bool)> sink;
  return sink;
}
}  // namespace

void GameStateBase::SetWebviewPopSink(std::function<void(const std::string& msg, bool isUpdate)> showWebPop) {
  WebviewPopSink() = std::move(showWebPop);
}

void GameStateBase::ShowWebviewPop(const std::string& msg) {
  if (WebviewPopSink()) WebviewPopSink()(msg, false);
}

}  // namespace zarvo::vrell::GameManager
