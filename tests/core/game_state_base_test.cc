/*
 * Drives the static operations of GameStateBase and reads their effects back from the places they
 * land in: ApplicationChrome, the headless Android window, Screen, QualitySettings and the URL
 * handler of Application. That state is shared by the whole process, so the fixture resets the
 * device services on both sides of a test and takes the status bar configuration out again. Within
 * a test the steps build on each other, because each expectation reads what the calls before it
 * left behind.
 */
#include "src/core/game_state_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/services.h"
#include "platform/engine/application.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/screen.h"
#include "src/core/application_chrome.h"
#include "tests/core/core_fixture.h"

namespace zarvo::vrell::GameManager {
namespace {

class SharedStateOperationsTest : public testing::CoreTest {
 protected:
  SharedStateOperationsTest() { device::Services::Reset(); }
  ~SharedStateOperationsTest() override {
    // The configuration registered in a test captures a local variable by reference, so it must go
    // before a later SetStatusBar call could read that dead variable.
    GameStateBase::SetStatusBarConfig(nullptr);
    device::Services::Reset();
  }

  static const device::HeadlessAndroidRuntime::Window& window() { return device::Services::Headless().android.window(); }
};

TEST_F(SharedStateOperationsTest, TheStatusBarFollowsOnlyAnAllowingConfigurationOnAndroid) {
  GameStateBase::SetStatusBar(false);  // no configuration registered yet
  EXPECT_EQ(ApplicationChrome::statusBarState(), ApplicationChrome::States::Unknown);

  bool allowed = false;
  // Captured by reference, so setting allowed to true further down changes the answer without
  // registering again.
  GameStateBase::SetStatusBarConfig([&] { return allowed; });
  GameStateBase::SetStatusBar(false);
  EXPECT_EQ(ApplicationChrome::statusBarState(), ApplicationChrome::States::Unknown);

  allowed = true;
  engine::Application::set_platform(engine::RuntimePlatform::IPhonePlayer);
  GameStateBase::SetStatusBar(false);
  EXPECT_EQ(ApplicationChrome::statusBarState(), ApplicationChrome::States::Unknown);
  // Zero sends after three calls: none of the refused ones reached the window.
  EXPECT_EQ(window().flag_sends, 0);

  engine::Application::set_platform(engine::RuntimePlatform::Android);
  GameStateBase::SetStatusBar(false);
  EXPECT_EQ(ApplicationChrome::statusBarState(), ApplicationChrome::States::Hidden);
  // The whole flag word is compared, so showing the bar again has to clear both of these bits as
  // well as set its own.
  EXPECT_EQ(window().flags, ApplicationChrome::WINDOW_FLAG_FULLSCREEN | ApplicationChrome::WINDOW_FLAG_LAYOUT_IN_SCREEN);
  GameStateBase::SetStatusBar(true);
  EXPECT_EQ(ApplicationChrome::statusBarState(), ApplicationChrome::States::Visible);
  EXPECT_EQ(window().flags, ApplicationChrome::WINDOW_FLAG_FORCE_NOT_FULLSCREEN);
}

TEST_F(SharedStateOperationsTest, OrientationAndQualityOperations) {
  using engine::Screen;
  GameStateBase::SetScreenAutorotateLandscape();
  EXPECT_TRUE(Screen::autorotateToLandscapeLeft() && Screen::autorotateToLandscapeRight());
  EXPECT_FALSE(Screen::autorotateToPortrait() || Screen::autorotateToPortraitUpsideDown());

  GameStateBase::SetScreenLandscape();
  EXPECT_EQ(Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
  EXPECT_GT(Screen::width(), Screen::height());
  GameStateBase::SetScreenPortrait();
  EXPECT_EQ(Screen::orientation(), engine::ScreenOrientation::Portrait);
  GameStateBase::SetScreenAutorotateReset();
  EXPECT_FALSE(Screen::autorotateToLandscapeLeft() || Screen::autorotateToLandscapeRight());

  const int last = static_cast<int>(engine::QualitySettings::names().size()) - 1;
  GameStateBase::SetQuality(1);
  EXPECT_EQ(GameStateBase::GetQuality(), 1);
  // Out of range on purpose: with six names last is 5, the request is 10, and 5 must come back.
  GameStateBase::SetQuality(last + 5);
  EXPECT_EQ(GameStateBase::GetQuality(), last);
}

TEST_F(SharedStateOperationsTest, TheUpdateViewOpensThePlatformsStore) {
  std::vector<std::string> opened;
  engine::Application::SetOpenURLHandler([&](const std::string& url) { opened.push_back(url); });
  const GameStateBase::UpdateViewAddresses& addresses = GameStateBase::updateViewAddresses();
  // The expected addresses follow this order. WindowsPlayer is the case with neither store and
  // gets the web page.
  for (auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhonePlayer,
                        engine::RuntimePlatform::WindowsPlayer}) {
    engine::Application::set_platform(platform);
    GameStateBase::ShowUpdateView();
  }
  EXPECT_EQ(opened, (std::vector<std::string>{addresses.android_store, addresses.ios_store, addresses.web_page}));
}

}  // namespace
}  // namespace zarvo::vrell::GameManager
