#pragma once

#include "platform/engine/vector2.h"

namespace engine::ui {

// The headless device's touch screen: tests, scripts and the headless player
// put fingers on it. Each finger reaches the touch source (engine::Input)
// for the frames to read; the first finger down also drives the UI's
// pointer, so a finger that lands on a widget presses it and lifting it
// there clicks it, as on a phone. Positions are screen pixels.
class TouchScreen {
 public:
  static void Down(int fingerId, const Vector2& position);
  static void Move(int fingerId, const Vector2& position);
  static void Up(int fingerId, const Vector2& position);
};

}  // namespace engine::ui
