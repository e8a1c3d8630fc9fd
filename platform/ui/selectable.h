#pragma once

#include "platform/engine/component.h"
#include "platform/ui/event_interfaces.h"

namespace engine::ui {

// Base of the controls: a switch for reacting to the player, and selection
// (a press selects the control it lands on).
class Selectable : public Component, public IPointerDownHandler, public ISelectHandler, public IDeselectHandler {
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool value) { interactable_ = value; }
  // Interactable, and so are the canvas groups above.
  bool IsInteractable() const;
  bool IsActive() const { return isActiveAndEnabled(); }
  // Makes this the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override {}
  void OnDeselect(BaseEventData& eventData) override {}

 protected:
  explicit Selectable(bool ticks = false) : Component(ticks) {}

 private:
  bool interactable_ = true;
};

}  // namespace engine::ui
