#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its active toggles on, and exactly one unless
// switching off is allowed.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allow_switch_off_; }
  void set_allowSwitchOff(bool value) { allow_switch_off_ = value; }

  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool notify = true);
  // Turns the first toggle on when none is and switching off is not
  // allowed, and all but the first that is on off.
  void EnsureValidState();

 protected:
  void OnEnable() override { EnsureValidState(); }
  void Start() override { EnsureValidState(); }

 private:
  bool allow_switch_off_ = false;
  std::vector<Toggle*> toggles_;  // the active toggles of the group; each leaves when disabled
};

}  // namespace engine::ui
