#pragma once

#include "platform/engine/event.h"
#include "platform/ui/selectable.h"

namespace engine::ui {

// A push button: onClick when the player clicks it while it is active and
// interactable.
class Button : public Selectable, public IPointerUpHandler, public IPointerClickHandler {
 public:
  Event<> onClick;
  // The press and release of the pointer on the button, whether or not it is
  // interactable, as an event trigger on it reports them (hold-to-repeat
  // steppers listen to these).
  Event<> onPointerDown;
  Event<> onPointerUp;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override { onPointerUp.Invoke(); }
  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine::ui
