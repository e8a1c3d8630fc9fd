#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/net/messages/item_data.h"
#include "src/ui/custom_scroll_rect.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// One reward of the reward pop-up: an icon and a count.
class RewardScrollItem : public engine::Component {
 public:
  RewardScrollItem() : Component(false) {}

  // Each reward's cell, in the fixed row and in the list alike.
  static constexpr engine::Vector2 kCellSize{160, 200};

  // The row's widget tree on root.
  static void Build(engine::GameObject& root);

  // The whole 64-bit count is shown.
  void SetDatas(std::uint32_t item_id, std::int64_t count);

 private:
  engine::Handle<engine::ui::Image> _img_Icon;
  engine::Handle<engine::ui::Text> _txt_Num;
};

// The reward list (Ui_PopReward): up to five rewards in fixed slots, more in
// a scroll list. The close action given with a list runs once, when the
// player confirms, and is then forgotten.
class PopReward : public UiBase {
 public:
  using Action = std::function<void()>;

  static constexpr int kFixedSlots = 5;
  static constexpr int kPooledRows = 6;

  static void Build(engine::GameObject& root);

  // An empty list closes the pop-up without running closeAction. An empty
  // title key shows the text of "Quest_Complete_Attainment".
  void OpenUI(const std::vector<Shared::ItemData>& items, const std::string& title_key, Action closeAction);
  void OpenUI(const Shared::ItemData& item, const std::string& title_key, Action closeAction);
  // Prepares the scroll list on the first call.
  void SetInit() override;
  void OnClickConfirmButton() { CloseUI(); }
  void CloseUI();
  // Forgets the close action after it ran.
  void CloseLayer() override;

 private:
  void SetItemDatas(const std::vector<Shared::ItemData>& items);
  void SetScrollItemDatas(const std::vector<Shared::ItemData>& items);
  void ShowGroup(bool scroll);
  void Show(const std::string& title_key, Action closeAction);

  engine::Handle<engine::ui::Text> _txt_Title;
  std::array<engine::Handle<RewardScrollItem>, kFixedSlots> scrollItems;
  engine::Handle<engine::GameObject> _obj_Item_Group;
  engine::Handle<engine::GameObject> _obj_Scroll_Group;
  engine::Handle<CustomScrollRect> _Scroll;
  engine::ObjectTemplate _Scroll_Item{"RewardScrollItem", &RewardScrollItem::Build};
};

}  // namespace zarvo::vrell::Ui::Common
