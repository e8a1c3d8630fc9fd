#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/ui/canvas.h"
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

namespace {

// Pins a rect to the top of its parent, stretched across it, `height` tall
// and `top` below the parent's top edge.
void PinToTop(RectTransform& rect, float top, float height) {
  rect.set_anchorMin({0, 1});
  rect.set_anchorMax({1, 1});
  rect.set_pivot({0.5f, 1});
  rect.set_sizeDelta({0, height});
  rect.set_anchoredPosition({0, -top});
}

}  // namespace

void Dropdown::Show() {
  if (IsExpanded() || !IsInteractable()) return;
  auto* own = dynamic_cast<RectTransform*>(&transform());
  // Each item is a row as tall as the dropdown, the list the rows one under
  // the other, so a finger touches the option it reads.
  const float row = own != nullptr ? own->rect().height : 0.0f;
  const float height = row * static_cast<float>(options_.size());
  GameObject& list = CreateUiObject("Dropdown List", &transform());
  list_ = &list;
  auto& rect = static_cast<RectTransform&>(list.transform());
  // Under the dropdown, or over it where the screen ends below it.
  rect.set_anchorMin({0, 0});
  rect.set_anchorMax({1, 0});
  rect.set_pivot({0.5f, 1});
  rect.set_sizeDelta({0, height});
  rect.set_anchoredPosition(Vector2::zero());
  if (own != nullptr) {
    const auto corners = own->GetWorldCorners();
    const float below = std::min(corners[0].y, corners[2].y);
    const float above = static_cast<float>(Screen::height()) - std::max(corners[0].y, corners[2].y);
    // The room is counted in screen pixels, the list's height in the
    // canvas's units.
    const float needed = height * own->lossyScale().y;
    if (below < needed && above > below) {
      rect.set_anchorMin({0, 1});
      rect.set_anchorMax({1, 1});
      rect.set_pivot({0.5f, 0});
    }
  }
  // Drawn and touched over whatever the dropdown's screen holds after it.
  auto& canvas = list.AddComponent<Canvas>();
  canvas.set_overrideSorting(true);
  canvas.set_sortingOrder(kListSortingOrder);
  list.AddComponent<GraphicRaycaster>();
  for (std::size_t i = 0; i < options_.size(); ++i) {
    GameObject& item = CreateUiObject("Item " + std::to_string(i), &list.transform());
    PinToTop(static_cast<RectTransform&>(item.transform()), row * static_cast<float>(i), row);
    item.AddComponent<Image>();
    GameObject& caption = CreateUiObject("Item Label", &item.transform());
    auto& labelRect = static_cast<RectTransform&>(caption.transform());
    labelRect.set_anchorMin(Vector2::zero());
    labelRect.set_anchorMax(Vector2::one());
    labelRect.set_sizeDelta(Vector2::zero());
    Text& label = caption.AddComponent<Text>();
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
