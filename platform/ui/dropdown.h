#pragma once

#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace engine::ui {

// A choice of one option out of a list. A click opens the list (a child
// "Dropdown List" with one "Item i" button per option, each a row as tall
// and as wide as the dropdown, under it, or over it where the screen ends
// below) or closes it; a click on an item chooses it and closes the list.
// The caption shows the chosen option's text. A change of the value is
// reported, setting the same value again is not.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  // The open list's canvas order: above the screens and pop-ups around it.
  static constexpr int kListSortingOrder = 30000;

  struct OptionData {
    std::string text;
  };

  const std::vector<OptionData>& options() const { return options_; }
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& texts);

  int value() const { return value_; }
  // Clamped into the options; with none it stays 0.
  void set_value(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  // Redraws the caption from the value.
  void RefreshShownValue();

  Text* captionText() const { return caption_.get(); }
  void set_captionText(Text* text) {
    caption_ = text;
    RefreshShownValue();
  }

  void Show();
  void Hide();
  bool IsExpanded() const { return list_.get() != nullptr; }

  Event<int> onValueChanged;

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnDisable() override { Hide(); }

 private:
  void Set(int value, bool notify);

  std::vector<OptionData> options_;
  int value_ = 0;
  Handle<Text> caption_;
  Handle<GameObject> list_;
};

}  // namespace engine::ui
