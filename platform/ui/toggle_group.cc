/*
 * Enforces the group's rule over a list that toggles join and leave themselves. Others are
 * switched off through their own setters, which call back into the group to ask whether any toggle
 * is still on.
 */
#include "platform/ui/toggle_group.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/object.h"
#include "platform/ui/toggle.h"

namespace engine::ui {

namespace {

// Listeners may disable toggles, which then leave the group: walk a copy.
void TurnOff(const std::vector<Toggle*>& toggles, const Toggle* except, bool notify) {
  // Handles, not plain pointers, let the walk skip a toggle that a listener destroyed meanwhile.
  const std::vector<Handle<Toggle>> targets(toggles.begin(), toggles.end());
  for (const auto& target : targets) {
    if (target.get() == nullptr || target.get() == except) continue;
    if (notify) {
      target->set_isOn(false);
    } else {
      target->SetIsOnWithoutNotify(false);
    }
  }
}

}  // namespace

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) { TurnOff(toggles_, &toggle, notify); }

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(toggles_, &toggle); }

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  std::copy_if(toggles_.begin(), toggles_.end(), std::back_inserter(on), [](Toggle* t) { return t->isOn(); });
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto it = std::find_if(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
  return it == toggles_.end() ? nullptr : *it;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allow = allow_switch_off_;
  // Without this, the last toggle that is on would find no other on and turn itself back on.
  allow_switch_off_ = true;
  TurnOff(toggles_, nullptr, notify);
  allow_switch_off_ = allow;
}

void ToggleGroup::EnsureValidState() {
  if (!allow_switch_off_ && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->set_isOn(true);
  // Runs second, so a toggle just turned on above counts as the first. With A off and B and C on,
  // B stays and C goes off.
  TurnOff(ActiveToggles(), GetFirstActiveToggle(), true);
}

}  // namespace engine::ui
