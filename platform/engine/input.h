#pragma once

#include <cstdint>

namespace engine {

// The keys the device reports. The phone's back button arrives as Escape.
enum class KeyCode : std::int32_t {
  None = 0,
  Escape = 27,
};

// Key input of the frame loop, kept per engine. A key pressed between two
// frames, or during one, is down for the next frame: GetKeyDown answers true
// in that frame's fixed steps, updates and routines, and false again once
// its late update has run. The headless device has no keys of its own: a
// test, a script or the headless player presses them with PressKey.
struct Input {
  static bool GetKeyDown(KeyCode key);
  // Presses and releases the key; several presses before one frame are one.
  static void PressKey(KeyCode key);
};

}  // namespace engine
