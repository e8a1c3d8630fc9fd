#pragma once

#include <cstdint>

// The look of Android's status and navigation bars, set through the window
// flags and the decor view's system-UI visibility. Values are kept for the
// run (per engine); a value is sent only when it changed.
class ApplicationChrome {
 public:
  enum class States : std::int32_t {
    Unknown = 0,
    Visible = 1,
    VisibleOverContent = 2,
    TranslucentOverContent = 3,
    Hidden = 4,
  };

  static constexpr std::uint32_t DEFAULT_BACKGROUND_COLOR = 0xff000000;  // opaque black

  static constexpr std::uint32_t WINDOW_FLAG_FULLSCREEN = 0x400;
  static constexpr std::uint32_t WINDOW_FLAG_FORCE_NOT_FULLSCREEN = 0x800;
  static constexpr std::uint32_t WINDOW_FLAG_LAYOUT_IN_SCREEN = 0x100;
  static constexpr std::uint32_t WINDOW_FLAG_TRANSLUCENT_STATUS = 0x4000000;
  static constexpr std::uint32_t WINDOW_FLAG_TRANSLUCENT_NAVIGATION = 0x8000000;
  static constexpr std::uint32_t WINDOW_FLAG_DRAWS_SYSTEM_BAR_BACKGROUNDS = 0x80000000;

  static constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_VISIBLE = 0;
  static constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_LOW_PROFILE = 1;
  static constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
  static constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_FULLSCREEN = 4;
  static constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_LAYOUT_STABLE = 0x100;
  static constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION = 0x200;
  static constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN = 0x400;
  static constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_IMMERSIVE = 0x800;
  static constexpr std::uint32_t VIEW_SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 0x1000;

  // Setting a different value applies the states.
  static States statusBarState();
  static void set_statusBarState(States value);
  static States navigationBarState();
  static void set_navigationBarState(States value);
  static bool dimmed();
  static void set_dimmed(bool value);
  // Setting a different colour (ARGB) applies the colours, then the states.
  static std::uint32_t statusBarColor();
  static void set_statusBarColor(std::uint32_t value);
  static std::uint32_t navigationBarColor();
  static void set_navigationBarColor(std::uint32_t value);

  // The last window flags and system-UI visibility sent.
  static std::uint32_t flagsValue();
  static std::uint32_t systemUiVisibilityValue();

 private:
  struct State;
  // The first use in a run applies the states, then the colours.
  static State& Current();
  static void ApplyStates(State& state);
  static void ApplyColors(const State& state);
};
