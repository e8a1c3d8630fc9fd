#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/vector2.h"
#include "platform/ui/pointer_event_data.h"

namespace engine::ui {

// Delivers pointer input to the UI of one engine, by hit test of screen
// points or by object path, and keeps the selected object. Input comes from
// the calls below (a test, a script, or the app's touch input), one pointer
// at a time, the first finger or a mouse.
//
// A hit test finds the raycast-target graphics under the point that are
// active, on a canvas with a GraphicRaycaster, and not refused by a mask or
// a canvas group that blocks raycasts above them (up to a canvas that
// overrides sorting). The top-most is the one drawn last: overlay canvases
// above camera ones, then by sorting order, then by hierarchy order.
// What a finger's touch on a control meets: the point it touches (the centre
// of what shows of the control: its rect cut to the screen and to the masks
// above it) and what the hit test finds there. The touch reaches the control
// when the press there goes to it: the hit is the control, or a child of it
// that has no handler of its own and so hands the press up.
struct TouchProbe {
  Vector2 point;
  Handle<GameObject> took;  // the top-most hit at the point; null for none
  std::string miss;         // why the touch does not reach the control; empty when it does

  bool reaches() const { return miss.empty(); }
};

class EventSystem : public EngineService {
 public:
  static EventSystem& current() { return Engine::Current().Service<EventSystem>(); }

  // The hits at a screen point, top-most first.
  std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint);
  // The top-most hit, or null.
  GameObject* Raycast(const Vector2& screenPoint);
  // Whether the pointer's last event found a UI graphic under it. Read
  // from that event, so a tap whose click closes its pop-up (or a web page)
  // is still the UI's when the world asks about it on the next frame.
  bool IsPointerOverGameObject() const { return has_position_ && over_ui_; }

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // The old selection gets a deselect event, the new one a select event.
  void SetSelectedGameObject(GameObject* selected);

  // Pixels the pointer must move while down before a drag starts.
  int pixelDragThreshold() const { return pixel_drag_threshold_; }
  void set_pixelDragThreshold(int pixels) { pixel_drag_threshold_ = pixels; }

  // Pointer input. A press while the pointer is down first releases it.
  void PointerDown(const Vector2& screenPoint);
  void PointerMove(const Vector2& screenPoint);
  void PointerUp(const Vector2& screenPoint);
  void Click(const Vector2& screenPoint);
  // Where a finger would touch the control and whether the touch reaches it.
  TouchProbe Probe(GameObject& control);
  // The object a press on hit goes to: its nearest ancestor (or itself)
  // that takes a pointer down, else one that takes a click; null for none.
  static GameObject* PressTarget(GameObject* hit);

  // Presses and releases the active object at path ("UiRoot/Popup/Button",
  // as GameObject::Find reads it) at its centre, whatever covers it. False
  // when there is no such object.
  bool Click(std::string_view path);
  // The same for the object itself: one row of a list whose rows share a
  // name, which a path cannot tell apart. False when it is not active.
  bool Click(GameObject& target);
  // Down at from, `steps` moves along the line, up at to.
  void Drag(const Vector2& from, const Vector2& to, int steps = 10);
  // A scroll wheel (or two-finger scroll) of delta over a point.
  void Scroll(const Vector2& screenPoint, const Vector2& delta);

 private:
  void Press(GameObject* over, const Vector2& position);
  void Move(GameObject* over, const Vector2& position);
  void Release(GameObject* over, const Vector2& position);

  PointerEventData pointer_;
  bool pressed_ = false;
  bool has_position_ = false;
  bool over_ui_ = false;  // the last event's hit
  bool selecting_ = false;
  Handle<GameObject> selected_;
  int pixel_drag_threshold_ = 10;
};

}  // namespace engine::ui
