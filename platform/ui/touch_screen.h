#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "platform/ui/event_system.h"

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
  // A finger down and up at the point.
  static void Tap(const Vector2& position);
  // A finger's tap on the control at its visible centre, made only when the
  // touch there reaches the control; the probe tells what the finger met.
  static TouchProbe Tap(GameObject& control);
};

}  // namespace engine::ui
