/*
 * Checks how a display cutout becomes a safe area and how bar states become Android window flags,
 * with headless device services standing in for a phone. A test sets the device state through the
 * android runtime, acts on AndroidSafeArea or ApplicationChrome, and reads back the resulting
 * rectangle or window fields. Both classes are used through static members, so no object is passed
 * between the steps.
 */
#include <gtest/gtest.h>

#include "platform/device/services.h"
#include "platform/engine/screen.h"
#include "src/core/android_safe_area.h"
#include "src/core/application_chrome.h"
#include "tests/core/core_fixture.h"

namespace zarvo::vrell {
namespace {

class AndroidChromeTest : public testing::CoreTest {
 protected:
  // Resetting before as well as after the test keeps out an SDK level, cutout or window flags left
  // by an earlier one.
  AndroidChromeTest() { device::Services::Reset(); }
  ~AndroidChromeTest() override { device::Services::Reset(); }

  static device::HeadlessAndroidRuntime& android() { return device::Services::Headless().android; }
};

class AndroidSafeAreaTest : public AndroidChromeTest {
 protected:
  // Call this after the device is set up; the tick gives the new component its first frame before
  // anything is read.
  void Install() {
    engine::GameObject::Create("Canvas").AddComponent<AndroidSafeArea>();
    engine.Tick(0.02f);
  }
};

TEST_F(AndroidSafeAreaTest, TheCutoutIsTakenOutInScreenPixels) {
  android().ChangeDisplayCutout(device::Insets{0, 81, 0, 0});
  // The screen is half the 1080 x 2400 display in both directions, so insets given in display
  // pixels are halved.
  engine::Screen::SetResolution(540, 1200, true);
  AndroidSafeArea::SetDisplaySize(1080, 2400);
  Install();
  ASSERT_TRUE(AndroidSafeArea::insetsListenerInstalled());
  // 1200 - 81/2 = 1159.5 goes to the even neighbour.
  EXPECT_EQ(AndroidSafeArea::safeArea(), engine::Rect(0, 0, 540, 1160));

  // Later changes arrive through the listener.
  android().ChangeDisplayCutout(device::Insets{30, 0, 10, 5});
  EXPECT_EQ(WindowInsetsListener::SafeInset(), (device::Insets{30, 0, 10, 5}));
  // Left 30/2 = 15 and right 10/2 = 5 leave a width of 520. The y of the rectangle counts from the
  // bottom edge, so the bottom inset raises it by 2 and leaves 1198 of 1200.
  EXPECT_EQ(AndroidSafeArea::safeArea(), engine::Rect(15, 2, 520, 1198));  // 2.5 rounds to 2
  android().ChangeDisplayCutout(std::nullopt);
  EXPECT_EQ(AndroidSafeArea::safeArea(), engine::Rect(0, 0, 540, 1200));
}

TEST_F(AndroidSafeAreaTest, OldDevicesUseTheEnginesSafeArea) {
  // Android has display cutouts from API 28 on. At 27 no listener is installed and the cutout set
  // below has no effect on the result.
  android().SetSdkInt(27);
  android().ChangeDisplayCutout(device::Insets{0, 81, 0, 0});
  engine::Screen::set_safeArea(engine::Rect(0, 0, 1080, 1800));
  Install();
  EXPECT_FALSE(AndroidSafeArea::insetsListenerInstalled());
  EXPECT_EQ(AndroidSafeArea::safeArea(), engine::Rect(0, 0, 1080, 1800));
  EXPECT_EQ(WindowInsetsListener::SafeInset(), device::Insets{});
}

TEST_F(AndroidChromeTest, BarStatesSendTheirFlagsOnlyWhenTheyChange) {
  using States = ApplicationChrome::States;
  ApplicationChrome::set_statusBarState(States::Hidden);
  // The repeated state must not reach the window again, which is why flag_sends is still 1 below.
  ApplicationChrome::set_statusBarState(States::Hidden);
  EXPECT_EQ(android().window().flags, 0x500u);  // FULLSCREEN + LAYOUT_IN_SCREEN
  // A mask of all ones replaces the whole flag word, so no bit from before can survive.
  EXPECT_EQ(android().window().flags_mask, 0xFFFFFFFFu);
  EXPECT_EQ(android().window().flag_sends, 1);
  EXPECT_EQ(android().window().visibility_sends, 0);
  EXPECT_EQ(android().window().status_bar_color, ApplicationChrome::DEFAULT_BACKGROUND_COLOR);
  EXPECT_FALSE(engine::Screen::fullScreen());

  // A translucent status bar stays translucent when hidden again.
  ApplicationChrome::set_statusBarState(States::TranslucentOverContent);
  // Compared with 0x500, FULLSCREEN (0x400) gives way to 0x800, and the translucent bit 0x4000000
  // is added; 0x100 stays.
  EXPECT_EQ(android().window().flags, 0x4000900u);
  EXPECT_EQ(android().window().system_ui_visibility, 0x400u);
  ApplicationChrome::set_statusBarState(States::Hidden);
  EXPECT_EQ(android().window().flags, 0x4000500u);

  ApplicationChrome::set_navigationBarState(States::Hidden);
  EXPECT_EQ(android().window().system_ui_visibility, 0x1006u);  // IMMERSIVE_STICKY + FULLSCREEN + HIDE_NAVIGATION
  ApplicationChrome::set_dimmed(true);
  // Dimming adds only bit 0x1 and keeps the navigation bar's 0x1006.
  EXPECT_EQ(android().window().system_ui_visibility, 0x1007u);

  // A bar colour other than black draws the bar backgrounds.
  ApplicationChrome::set_navigationBarColor(0xff102030);
  EXPECT_EQ(android().window().navigation_bar_color, 0xff102030u);
  // The colour adds 0x80000000 to the earlier 0x4000500, and flagsValue() must agree with what the
  // window received.
  EXPECT_EQ(android().window().flags, 0x84000500u);
  EXPECT_EQ(ApplicationChrome::flagsValue(), 0x84000500u);
}

}  // namespace
}  // namespace zarvo::vrell
