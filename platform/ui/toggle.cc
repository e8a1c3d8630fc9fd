/*
 * Flips a switch and keeps it in step with its group, which answers a toggle turning on by
 * switching the others off through this same Set.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/toggle_group.h"

namespace engine::ui {

void Toggle::Set(bool value, bool notify) {
  if (is_on_ == value) return;
  // Stored before the group is told, so the others, on turning off, find this one on and stay off.
  is_on_ = value;
  ToggleGroup* group = group_.get();
  if (group != nullptr && group->isActiveAndEnabled() && IsActive() &&
      (is_on_ || (!group->AnyTogglesOn() && !group->allowSwitchOff()))) {
    is_on_ = true;
    group->NotifyToggleOn(*this, notify);
  }
  if (notify) onValueChanged.Invoke(is_on_);
}

void Toggle::SetToggleGroup(ToggleGroup* group, bool remember) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
  // Disabling passes null without remembering, so enabling can rejoin the same group.
  if (remember) group_ = group;
  if (group != nullptr && IsActive()) {
    group->RegisterToggle(*this);
    if (is_on_) group->NotifyToggleOn(*this);
  }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (IsActive() && IsInteractable()) set_isOn(!is_on_);
}

}  // namespace engine::ui
