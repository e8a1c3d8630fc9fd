#pragma once

#include "platform/engine/rect.h"

namespace engine {

enum class ScreenOrientation {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

// Values of Screen::sleepTimeout.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

// The device's screen, kept per engine: a 1080 x 1920 portrait phone unless
// a test or the device layer says otherwise. Turning between portrait and
// landscape swaps the width and the height, as a phone does. With
// AutoRotation the screen stays as it is while that orientation is allowed,
// and otherwise turns to the first allowed one.
struct Screen {
  static int width();
  static int height();
  static void SetResolution(int width, int height, bool fullScreen);
  static float dpi();
  static void set_dpi(float dpi);
  // The whole screen unless set (cut-outs and bars take their part).
  static Rect safeArea();
  static void set_safeArea(const Rect& area);
  static bool fullScreen();
  static void set_fullScreen(bool value);

  // The orientation the screen is in (never AutoRotation).
  static ScreenOrientation orientation();
  static void set_orientation(ScreenOrientation orientation);
  static bool autorotateToPortrait();
  static void set_autorotateToPortrait(bool value);
  static bool autorotateToPortraitUpsideDown();
  static void set_autorotateToPortraitUpsideDown(bool value);
  static bool autorotateToLandscapeLeft();
  static void set_autorotateToLandscapeLeft(bool value);
  static bool autorotateToLandscapeRight();
  static void set_autorotateToLandscapeRight(bool value);

  static int sleepTimeout();
  static void set_sleepTimeout(int value);
};

}  // namespace engine
