#pragma once

#include <optional>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/scroll_rect.h"

namespace zarvo::vrell::Ui::Common {

// A scroll view whose rows are made from one row template and reused, never
// destroyed: a hidden row is free for the next AddScrollItem.
class CustomScrollRect : public engine::ui::ScrollRect {
 public:
  // Nothing without a template; otherwise keeps it and adopts every child
  // of the content as a hidden row.
  void Initialize(const engine::ObjectTemplate* rowTemplate);
  // Makes pool_count hidden rows.
  void PoolingScrollItem(int pool_count);
  // The first hidden row, still hidden; a new hidden row when every row is
  // shown. Null without a template. The caller fills and shows it.
  engine::GameObject* AddScrollItem();
  // Hides every row.
  void ClearItems();

  const std::vector<engine::Handle<engine::GameObject>>& items() const { return _Item_List; }

 private:
  engine::GameObject& MakeRow();

  std::optional<engine::ObjectTemplate> _Base_Scroll_Item;
  std::vector<engine::Handle<engine::GameObject>> _Item_List;
};

}  // namespace zarvo::vrell::Ui::Common
