#pragma once

namespace zarvo::vrell::Common {

// Names of preference keys shared by several screens.
struct PlayerPrefsStrings {
  // The slide pop-up on entering the world: 1 (also when missing) shows it,
  // its do-not-show-again toggle writes 0.
  static constexpr const char* Allow_Slider_Pop = "Allow_Slider_Pop";
};

}  // namespace zarvo::vrell::Common
