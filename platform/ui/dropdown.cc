#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  Hide();
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) options_.push_back({text});
  RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
  const int last = options_.empty() ? 0 : static_cast<int>(options_.size()) - 1;
  const int clamped = std::clamp(value, 0, last);
  if (clamped == value_) {
    RefreshShownValue();
    return;
  }
  value_ = clamped;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  if (!caption_) return;
  caption_->set_text(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)].text);
}

void Dropdown::Show() {
  if (IsExpanded() || !IsInteractable()) return;
  GameObject& list = CreateUiObject("Dropdown List", &transform());
  list_ = &list;
  for (std::size_t i = 0; i < options_.size(); ++i) {
    GameObject& item = CreateUiObject("Item " + std::to_string(i), &list.transform());
    item.AddComponent<Image>();
    Text& label = CreateUiObject("Item Label", &item.transform()).AddComponent<Text>();
    label.set_text(options_[i].text);
    label.set_raycastTarget(false);
    const Handle<Dropdown> self(this);
    const int chosen = static_cast<int>(i);
    item.AddComponent<Button>().onClick.Add([self, chosen] {
      if (!self) return;
      self->Hide();
      self->set_value(chosen);
    });
  }
}

void Dropdown::Hide() {
  // Hidden at once, destroyed after the frame: the click that closes it may
  // come from one of its own items.
  if (GameObject* list = list_.get()) {
    list->SetActive(false);
    Engine::Current().Destroy(*list);
  }
  list_ = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (IsExpanded()) {
    Hide();
  } else {
    Show();
  }
}

}  // namespace engine::ui
