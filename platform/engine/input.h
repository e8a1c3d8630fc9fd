#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace engine {

// The keys the device reports. The phone's back button arrives as Escape.
enum class KeyCode : std::int32_t {
  None = 0,
  Escape = 27,
};

enum class TouchPhase : std::int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the screen as a frame sees it. The delta is the movement
// since the previous frame.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// Key and touch input of the frame loop, kept per engine. What happens
// between two frames, or during one, shows in the next frame: a key is down
// for that frame's fixed steps, updates and routines, and false again once
// its late update has run; a finger put down is Began in that frame, then
// Moved (it moved since the frame before) or Stationary, and Ended in the
// frame after its release, after which it is gone. A press and a release of
// one finger never share a frame, so a quick tap is seen down for one frame.
//
// The headless device has no keys or screen of its own: a test, a script or
// the headless player presses keys with PressKey and puts fingers down with
// the Touch* calls (engine::ui::TouchScreen also feeds the UI's pointer).
//
// The mouse follows the first finger, as on a phone: button 0 is held while
// it is down, and the axes "Mouse X" and "Mouse Y" are its movement in the
// frame.
struct Input {
  static bool GetKeyDown(KeyCode key);
  // Presses and releases the key; several presses before one frame are one.
  static void PressKey(KeyCode key);

  static int touchCount();
  // The touch at index (0 is the oldest finger); a default one out of range.
  static Touch GetTouch(int index);
  static std::vector<Touch> touches();

  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  // "Mouse X" and "Mouse Y"; 0 for any other name.
  static float GetAxis(std::string_view axisName);

  // Injection. A finger already down is moved, not put down again; moving or
  // lifting a finger that is not down does nothing.
  static void TouchDown(int fingerId, const Vector2& position);
  static void TouchMove(int fingerId, const Vector2& position);
  static void TouchUp(int fingerId, const Vector2& position);
  // Ends the finger as cancelled (the system took the touch).
  static void TouchCancel(int fingerId);
  // Whether the finger is down once the injected input so far has arrived.
  static bool IsFingerDown(int fingerId);
};

}  // namespace engine
