/*
 * Passes each touch to the input source first, then to the UI pointer if the finger owns it. One
 * finger owns the pointer from its Down to its Up, remembered per engine between calls.
 */
#include "platform/ui/touch_screen.h"

#include <optional>

#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/ui/event_system.h"

namespace engine::ui {

namespace {

// The finger the UI's pointer follows, per engine.
struct PointerFinger : EngineService {
  explicit PointerFinger(Engine&) {}
  std::optional<int> finger;
};

PointerFinger& Pointer() { return Engine::Current().Service<PointerFinger>(); }

}  // namespace

void TouchScreen::Down(int fingerId, const Vector2& position) {
  // Must be read before TouchDown, after which the finger would already count as down.
  const bool new_finger = !Input::IsFingerDown(fingerId);
  Input::TouchDown(fingerId, position);
  PointerFinger& pointer = Pointer();
  // A finger already resting on the screen does not inherit the pointer: with 0 and 1 down,
  // lifting 0 leaves it free until a new finger lands.
  if (new_finger && !pointer.finger) {
    pointer.finger = fingerId;
    EventSystem::current().PointerDown(position);
  } else if (pointer.finger == fingerId) {
    EventSystem::current().PointerMove(position);
  }
}

void TouchScreen::Move(int fingerId, const Vector2& position) {
  Input::TouchMove(fingerId, position);
  if (Pointer().finger == fingerId) EventSystem::current().PointerMove(position);
}

void TouchScreen::Up(int fingerId, const Vector2& position) {
  Input::TouchUp(fingerId, position);
  PointerFinger& pointer = Pointer();
  if (pointer.finger != fingerId) return;
  // Released before PointerUp, so a handler that taps in response can claim the pointer.
  pointer.finger.reset();
  EventSystem::current().PointerUp(position);
}

void TouchScreen::Tap(const Vector2& position) {
  Down(0, position);
  Up(0, position);
}

TouchProbe TouchScreen::Tap(GameObject& control) {
  TouchProbe probe = EventSystem::current().Probe(control);
  if (probe.reaches()) Tap(probe.point);
  return probe;
}

}  // namespace engine::ui
