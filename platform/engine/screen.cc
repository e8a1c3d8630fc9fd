/*
 * Models the screen's size, orientation and rotation rules as state held by the current engine.
 * Changes of orientation go through Turn, which keeps width and height in step. Settle applies the
 * auto-rotation rules, and runs both when auto-rotation is switched on and when a permission
 * changes.
 */
#include "platform/engine/screen.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/engine/engine.h"

namespace engine {

namespace {

// The position here is the index into the permission flags and also the preference order when a
// new orientation must be picked. The autorotate accessors use the same indices as literals, so
// reordering means changing them too.
constexpr std::array kTurnOrder = {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                   ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight};

bool IsPortrait(ScreenOrientation orientation) {
  return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

struct ScreenState : EngineService {
  int width = 1080;
  int height = 1920;
  float dpi = 420;
  std::optional<Rect> safe_area;
  bool full_screen = true;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  bool auto_rotation = false;
  // Indexed by kTurnOrder.
  std::array<bool, 4> allowed = {true, true, true, true};
  int sleep_timeout = SleepTimeout::SystemSetting;

  void Turn(ScreenOrientation to) {
    // Swaps only when crossing between portrait and landscape: 1080 x 1920 in Portrait becomes
    // 1920 x 1080 in LandscapeLeft, and going on to LandscapeRight leaves it alone.
    if (IsPortrait(to) != IsPortrait(orientation)) std::swap(width, height);
    orientation = to;
  }

  void Settle() {
    if (!auto_rotation) return;
    for (std::size_t i = 0; i < kTurnOrder.size(); ++i) {
      // The current orientation is checked before the others, otherwise a screen in an allowed
      // LandscapeRight would jump to Portrait.
      if (kTurnOrder[i] == orientation && allowed[i]) return;
    }
    // If no orientation is allowed, the loop finds nothing and the screen stays as it is.
    for (std::size_t i = 0; i < kTurnOrder.size(); ++i) {
      if (allowed[i]) {
        Turn(kTurnOrder[i]);
        return;
      }
    }
  }

  void Allow(std::size_t index, bool value) {
    allowed[index] = value;
    // With auto-rotation off this only records the flag; it takes effect once auto-rotation is
    // switched on.
    Settle();
  }
};

ScreenState& State() { return Engine::Current().Service<ScreenState>(); }

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  ScreenState& state = State();
  // The orientation is left alone, so a later quarter turn swaps whatever numbers were given here.
  state.width = width;
  state.height = height;
  state.full_screen = fullScreen;
}

float Screen::dpi() { return State().dpi; }
void Screen::set_dpi(float dpi) { State().dpi = dpi; }

Rect Screen::safeArea() {
  const ScreenState& state = State();
  // Unset, the area follows the current size, turns included. Once set, it stays fixed and is not
  // swapped when the screen turns.
  return state.safe_area.value_or(
      Rect(0, 0, static_cast<float>(state.width), static_cast<float>(state.height)));
}

void Screen::set_safeArea(const Rect& area) { State().safe_area = area; }
bool Screen::fullScreen() { return State().full_screen; }
void Screen::set_fullScreen(bool value) { State().full_screen = value; }

ScreenOrientation Screen::orientation() { return State().orientation; }

void Screen::set_orientation(ScreenOrientation orientation) {
  ScreenState& state = State();
  // AutoRotation is kept as a flag and never stored as the orientation. A specific orientation
  // clears the flag and is applied even if its permission is off.
  state.auto_rotation = orientation == ScreenOrientation::AutoRotation;
  if (state.auto_rotation) {
    state.Settle();
  } else {
    state.Turn(orientation);
  }
}

bool Screen::autorotateToPortrait() { return State().allowed[0]; }
void Screen::set_autorotateToPortrait(bool value) { State().Allow(0, value); }
bool Screen::autorotateToPortraitUpsideDown() { return State().allowed[1]; }
void Screen::set_autorotateToPortraitUpsideDown(bool value) { State().Allow(1, value); }
bool Screen::autorotateToLandscapeLeft() { return State().allowed[2]; }
void Screen::set_autorotateToLandscapeLeft(bool value) { State().Allow(2, value); }
bool Screen::autorotateToLandscapeRight() { return State().allowed[3]; }
void Screen::set_autorotateToLandscapeRight(bool value) { State().Allow(3, value); }

int Screen::sleepTimeout() { return State().sleep_timeout; }
void Screen::set_sleepTimeout(int value) { State().sleep_timeout = value; }

}  // namespace engine
