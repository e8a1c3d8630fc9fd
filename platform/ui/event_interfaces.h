#pragma once

#include "platform/ui/pointer_event_data.h"

namespace engine::ui {

// The events a component takes by implementing these. An event goes to the
// components of the object hit, or of the nearest object above it that has
// a handler of that kind, as long as they are active and enabled.

class IPointerDownHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;

 protected:
  ~IPointerDownHandler() = default;
};

// To the object that took the press, wherever the pointer goes up.
class IPointerUpHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;

 protected:
  ~IPointerUpHandler() = default;
};

// When the pointer goes up over the object it went down on, without a drag
// having taken the press.
class IPointerClickHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

// At the press, to the object that would take a drag.
class IInitializePotentialDragHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;

 protected:
  ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;

 protected:
  ~IBeginDragHandler() = default;
};

class IDragHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;

 protected:
  ~IDragHandler() = default;
};

class IEndDragHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;

 protected:
  ~IEndDragHandler() = default;
};

class IScrollHandler {
 public:
  virtual void OnScroll(PointerEventData& eventData) = 0;

 protected:
  ~IScrollHandler() = default;
};

class ISelectHandler {
 public:
  virtual void OnSelect(BaseEventData& eventData) = 0;

 protected:
  ~ISelectHandler() = default;
};

class IDeselectHandler {
 public:
  virtual void OnDeselect(BaseEventData& eventData) = 0;

 protected:
  ~IDeselectHandler() = default;
};

}  // namespace engine::ui
