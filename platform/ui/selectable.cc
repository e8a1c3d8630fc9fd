/*
 * Turns a press into selection: a pointer down selects the control only while its own switch and
 * the canvas groups above allow it.
 */
#include "platform/ui/selectable.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"

namespace engine::ui {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject()); }

void Selectable::Select() { EventSystem::current().SetSelectedGameObject(&gameObject()); }

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (IsInteractable()) Select();
}

}  // namespace engine::ui
