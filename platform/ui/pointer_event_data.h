#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/vector2.h"

namespace engine::ui {

// What every UI event carries.
struct BaseEventData {};

// A hit of a screen point on a graphic.
struct RaycastResult {
  Handle<GameObject> gameObject;
  Vector2 screenPosition;
};

// The state of the pointer as its events see it. Objects are weak handles:
// a handler may destroy what the pointer went down on.
struct PointerEventData : BaseEventData {
  Vector2 position;
  Vector2 delta;  // since the previous event of this pointer
  Vector2 pressPosition;
  Vector2 scrollDelta;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The object that took the press (a pointer-down or else a click handler),
  // the object hit at the press, and the object that takes the drag.
  Handle<GameObject> pointerPress;
  Handle<GameObject> rawPointerPress;
  Handle<GameObject> pointerDrag;
  bool eligibleForClick = false;
  bool dragging = false;
  // Off, a drag starts with the first move instead of past the threshold.
  bool useDragThreshold = true;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
};

}  // namespace engine::ui
