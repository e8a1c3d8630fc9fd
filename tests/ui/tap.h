#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/event_system.h"
#include "platform/ui/touch_screen.h"

namespace zarvo::vrell::testing {

// A finger's tap at the control's visible centre, through the touch
// screen. A touch that would not reach the control (covered, off the
// screen, under no canvas) is not made and fails the test with what took it.
inline bool TapControl(engine::GameObject& control) {
  const engine::ui::TouchProbe probe = engine::ui::TouchScreen::Tap(control);
  if (!probe.reaches()) {
    ADD_FAILURE() << "cannot tap " << control.transform().Path() << " at (" << probe.point.x << ", " << probe.point.y
                  << "): " << probe.miss;
  }
  return probe.reaches();
}

inline bool TapControl(std::string_view path) {
  engine::GameObject* control = engine::GameObject::Find(path);
  if (control == nullptr) {
    ADD_FAILURE() << "cannot tap " << path << ": nothing there";
    return false;
  }
  return TapControl(*control);
}

}  // namespace zarvo::vrell::testing
