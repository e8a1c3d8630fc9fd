/*
 * Computes the complete window flags and system-UI visibility from the kept bar states, colours
 * and dimming, and sends each word when it differs from the last one sent. Accessors go through
 * Current, which applies the initial look on first use, so even a getter may call the platform.
 * Setters store a changed value and recompute everything from the shared state rather than
 * patching single bits.
 */
#include "src/core/application_chrome.h"

#include "platform/device/services.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen.h"

struct ApplicationChrome::State : engine::EngineService {
  // The last words sent. Zero is also what the default state computes to, so a fresh run sends
  // neither until something changes.
  std::uint32_t systemUiVisibilityValue = 0;
  std::uint32_t flagsValue = 0;
  States statusBarState = States::Unknown;
  States navigationBarState = States::Unknown;
  std::uint32_t statusBarColor = DEFAULT_BACKGROUND_COLOR;
  std::uint32_t navigationBarColor = DEFAULT_BACKGROUND_COLOR;
  // Remembers whether the bar was last shown translucent, so that hiding it can keep the
  // translucent flag. Only the visible states write it.
  bool isStatusBarTranslucent = false;
  bool isNavigationBarTranslucent = false;
  bool dimmed = false;
  bool applied = false;
};

ApplicationChrome::State& ApplicationChrome::Current() {
  State& state = engine::Engine::Current().Service<State>();
  if (!state.applied) {
    // With the defaults both words come out as 0 and match the stored ones, so this first apply
    // sends the two colours but no flags or visibility.
    state.applied = true;
    ApplyStates(state);
    ApplyColors(state);
  }
  return state;
}

void ApplicationChrome::ApplyColors(const State& state) {
  device::AndroidRuntime& android = device::Services::Get<device::AndroidRuntime>();
  android.SetStatusBarColor(state.statusBarColor);
  android.SetNavigationBarColor(state.navigationBarColor);
}

void ApplicationChrome::ApplyStates(State& state) {
  std::uint32_t visibility = state.dimmed ? VIEW_SYSTEM_UI_FLAG_LOW_PROFILE : 0;
  // One custom colour is enough to request drawn bar backgrounds; the bit goes away when both
  // colours are back to the default. This dependency is why the colour setters also apply the
  // states.
  std::uint32_t flags = state.statusBarColor != DEFAULT_BACKGROUND_COLOR ||
                                state.navigationBarColor != DEFAULT_BACKGROUND_COLOR
                            ? WINDOW_FLAG_DRAWS_SYSTEM_BAR_BACKGROUNDS
                            : 0;

  switch (state.statusBarState) {
    case States::Visible:
      state.isStatusBarTranslucent = false;
      flags |= WINDOW_FLAG_FORCE_NOT_FULLSCREEN;
      break;
    case States::VisibleOverContent:
      state.isStatusBarTranslucent = false;
      flags |= WINDOW_FLAG_FORCE_NOT_FULLSCREEN | WINDOW_FLAG_LAYOUT_IN_SCREEN;
      visibility |= VIEW_SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN;
      break;
    case States::TranslucentOverContent:
      state.isStatusBarTranslucent = true;
      flags |= WINDOW_FLAG_FORCE_NOT_FULLSCREEN | WINDOW_FLAG_LAYOUT_IN_SCREEN | WINDOW_FLAG_TRANSLUCENT_STATUS;
      visibility |= VIEW_SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN;
      break;
    // Hidden leaves the translucency memory alone. Going from TranslucentOverContent (0x4000900)
    // to Hidden gives 0x4000500, while Visible followed by Hidden gives 0x500.
    case States::Hidden:
      flags |= WINDOW_FLAG_FULLSCREEN | WINDOW_FLAG_LAYOUT_IN_SCREEN;
      if (state.isStatusBarTranslucent) flags |= WINDOW_FLAG_TRANSLUCENT_STATUS;
      break;
    // Unknown contributes no bits and keeps the translucency memory.
    case States::Unknown:
      break;
  }

  switch (state.navigationBarState) {
    case States::Visible:
      state.isNavigationBarTranslucent = false;
      visibility |= VIEW_SYSTEM_UI_FLAG_LAYOUT_STABLE;
      break;
    case States::VisibleOverContent:
      state.isNavigationBarTranslucent = false;
      visibility |= VIEW_SYSTEM_UI_FLAG_LAYOUT_STABLE | VIEW_SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION;
      break;
    case States::TranslucentOverContent:
      state.isNavigationBarTranslucent = true;
      flags |= WINDOW_FLAG_TRANSLUCENT_NAVIGATION;
      visibility |= VIEW_SYSTEM_UI_FLAG_LAYOUT_STABLE | VIEW_SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION;
      break;
    // The navigation bar is hidden through visibility bits (0x1006 together), whereas the status
    // bar above is hidden through window flags.
    case States::Hidden:
      if (state.isNavigationBarTranslucent) flags |= WINDOW_FLAG_TRANSLUCENT_NAVIGATION;
      visibility |= VIEW_SYSTEM_UI_FLAG_IMMERSIVE_STICKY | VIEW_SYSTEM_UI_FLAG_FULLSCREEN |
                    VIEW_SYSTEM_UI_FLAG_HIDE_NAVIGATION;
      break;
    case States::Unknown:
      break;
  }

  // The engine's own full-screen mode is switched off before the flags are compared, on every
  // apply, even when neither word has changed.
  if (engine::Screen::fullScreen()) engine::Screen::set_fullScreen(false);

  device::AndroidRuntime& android = device::Services::Get<device::AndroidRuntime>();
  if (flags != state.flagsValue) {
    state.flagsValue = flags;
    // The mask covers all bits, so this replaces the whole set: a flag not computed above is
    // cleared, and a new one has to be added to the computation to survive the next apply.
    android.SetWindowFlags(flags, 0xFFFFFFFF);  // every bit
  }
  if (visibility != state.systemUiVisibilityValue) {
    state.systemUiVisibilityValue = visibility;
    android.SetSystemUiVisibility(visibility);
  }
}

ApplicationChrome::States ApplicationChrome::statusBarState() { return Current().statusBarState; }
ApplicationChrome::States ApplicationChrome::navigationBarState() { return Current().navigationBarState; }
bool ApplicationChrome::dimmed() { return Current().dimmed; }
std::uint32_t ApplicationChrome::statusBarColor() { return Current().statusBarColor; }
std::uint32_t ApplicationChrome::navigationBarColor() { return Current().navigationBarColor; }
std::uint32_t ApplicationChrome::flagsValue() { return Current().flagsValue; }
std::uint32_t ApplicationChrome::systemUiVisibilityValue() { return Current().systemUiVisibilityValue; }

namespace {

// Stores the value and tells whether it differed, so setting the same value again causes no
// platform calls.
template <typename T>
bool Change(T& field, T value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

void ApplicationChrome::set_statusBarState(States value) {
  // On first use Current applies the defaults before the new value is stored, so the states are
  // then applied a second time with it.
  State& state = Current();
  if (Change(state.statusBarState, value)) ApplyStates(state);
}

void ApplicationChrome::set_navigationBarState(States value) {
  State& state = Current();
  if (Change(state.navigationBarState, value)) ApplyStates(state);
}

void ApplicationChrome::set_dimmed(bool value) {
  State& state = Current();
  if (Change(state.dimmed, value)) ApplyStates(state);
}

void ApplicationChrome::set_statusBarColor(std::uint32_t value) {
  State& state = Current();
  if (!Change(state.statusBarColor, value)) return;
  ApplyColors(state);
  // Needed for the drawn-backgrounds bit. Moving from the default to another colour sets it;
  // moving between two custom colours leaves the flags equal, and nothing further is sent for
  // them.
  ApplyStates(state);
}

void ApplicationChrome::set_navigationBarColor(std::uint32_t value) {
  State& state = Current();
  if (!Change(state.navigationBarColor, value)) return;
  ApplyColors(state);
  ApplyStates(state);
}
