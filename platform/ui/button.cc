/*
 * Raises the button's events: a press unconditionally, after the base class has handled it, a
 * click only conditionally.
 */
#include "platform/ui/button.h"

namespace engine::ui {

void Button::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  onPointerDown.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (IsActive() && IsInteractable()) onClick.Invoke();
}

}  // namespace engine::ui
