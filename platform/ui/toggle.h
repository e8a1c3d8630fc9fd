#pragma once

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"

namespace engine::ui {

class ToggleGroup;

// An on/off switch; a click flips it. In a group that does not allow
// switching off, turning the only one that is on off leaves it on and still
// reports the value (true), as the engine does.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return is_on_; }
  void set_isOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const { return group_.get(); }
  void set_group(ToggleGroup* group) { SetToggleGroup(group, true); }

  Event<bool> onValueChanged;

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override { SetToggleGroup(group_.get(), false); }
  void OnDisable() override { SetToggleGroup(nullptr, false); }

 private:
  void Set(bool value, bool notify);
  // Leaves the current group's list and joins the new one's while active;
  // the group setting itself changes only when remember is set.
  void SetToggleGroup(ToggleGroup* group, bool remember);

  bool is_on_ = false;
  Handle<ToggleGroup> group_;
};

}  // namespace engine::ui
