/*
 * Keeps a pool of list rows in which a row's active state is its only mark of being in use:
 * ClearItems frees rows by hiding them, and AddScrollItem takes the first hidden one.
 */
#include "src/ui/custom_scroll_rect.h"

#include <memory>

#include "platform/ui/rect_transform.h"

namespace zarvo::vrell::Ui::Common {

void CustomScrollRect::Initialize(const engine::ObjectTemplate* rowTemplate) {
  if (rowTemplate == nullptr) return;
  _Base_Scroll_Item = *rowTemplate;
  // The rows are UI objects, so the list's layout can size and place them.
  if (!_Base_Scroll_Item->transform) {
    _Base_Scroll_Item->transform = [] { return std::make_unique<engine::ui::RectTransform>(); };
  }
  // Emptied first, so a second Initialize doesn't list the same child twice.
  _Item_List.clear();
  if (content() == nullptr) return;
  for (engine::Transform* child : content()->children()) {
    _Item_List.emplace_back(&child->gameObject());
    child->gameObject().SetActive(false);
  }
}

void CustomScrollRect::PoolingScrollItem(int pool_count) {
  if (!_Base_Scroll_Item) return;
  for (int i = 0; i < pool_count; ++i) MakeRow();
}

engine::GameObject* CustomScrollRect::AddScrollItem() {
  if (!_Base_Scroll_Item) return nullptr;
  for (const auto& row : _Item_List) {
    // The row stays free until it is shown, so two calls without showing it return the same row.
    if (row && !row->activeSelf()) return row.get();
  }
  return &MakeRow();
}

void CustomScrollRect::ClearItems() {
  for (const auto& row : _Item_List) {
    if (row) row->SetActive(false);
  }
}

engine::GameObject& CustomScrollRect::MakeRow() {
  engine::GameObject& row = engine::Engine::Current().Instantiate(*_Base_Scroll_Item, content());
  _Item_List.emplace_back(&row);
  row.SetActive(false);
  return row;
}

}  // namespace zarvo::vrell::Ui::Common
