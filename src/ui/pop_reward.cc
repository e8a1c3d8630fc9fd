/*
 * Presents received rewards either in a fixed centred row or in a scroll list, both made of the
 * same cell. OpenUI picks the layout by the number of rewards, fills it, and then Show sets the
 * title, stores the close action and activates the pop-up. SetInit has to prepare the list before
 * rewards can go into it. Confirming empties both layouts and closes through CloseLayer, where the
 * stored action is dropped.
 */
#include "src/ui/pop_reward.h"

#include "platform/ui/rect_transform.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

void RewardScrollItem::Build(engine::GameObject& root) {
  auto& item = root.AddComponent<RewardScrollItem>();
  // A cell of its own size, so the list lays the rewards out side by side.
  WidgetBuilder::Rect(root).set_sizeDelta(kCellSize);
  item._img_Icon = &WidgetBuilder::Decoration(root, "img_Icon");
  WidgetBuilder::Place(item._img_Icon->gameObject(), Anchor::Top, {0, -10}, {140, 140});
  item._txt_Num = &WidgetBuilder::Text(root, "txt_Num");
  WidgetBuilder::Place(item._txt_Num->gameObject(), Anchor::Bottom, {0, 0}, {kCellSize.x, 50});
}

void RewardScrollItem::SetDatas(std::uint32_t item_id, std::int64_t count) {
  _img_Icon->set_sprite(Util::GameResourceManager::Instance().GetItemIcon(item_id));
  _txt_Num->set_text(std::to_string(count));
}

void PopReward::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopReward>();
  WidgetBuilder::PopupPanel(root, {1000, 640});
  const auto at = [](engine::GameObject& object, engine::Vector2 offset, engine::Vector2 size) {
    WidgetBuilder::Place(object, Anchor::Centre, offset, size);
  };
  pop._txt_Title = &WidgetBuilder::Text(root, "txt_Title");
  at(pop._txt_Title->gameObject(), {0, 250}, {700, 80});
  // Up to five rewards stand in one row; more go into a list scrolled sideways.
  constexpr engine::Vector2 kRow{900, RewardScrollItem::kCellSize.y};
  engine::GameObject& fixed = WidgetBuilder::Panel(root, "obj_Item_Group");
  at(fixed, {0, 30}, kRow);
  pop._obj_Item_Group = &fixed;
  for (int i = 0; i < kFixedSlots; ++i) {
    engine::GameObject& slot = WidgetBuilder::Panel(fixed, "scrollItem" + std::to_string(i));
    RewardScrollItem::Build(slot);
    // The cell width of 160 plus a gap of 20 makes a step of 180, and with five slots the factor
    // is i - 2. The offsets run from -360 to 360, so the cells span 880 and fit the row of 900.
    at(slot, {(static_cast<float>(i) - (kFixedSlots - 1) / 2.0f) * (RewardScrollItem::kCellSize.x + 20), 0},
       RewardScrollItem::kCellSize);
    // RewardScrollItem::Build added the component to the slot just above, so the lookup has to
    // come after it.
    pop.scrollItems[i] = slot.GetComponent<RewardScrollItem>();
  }
  engine::GameObject& scrollGroup = WidgetBuilder::Panel(root, "obj_Scroll_Group");
  at(scrollGroup, {0, 30}, kRow);
  pop._obj_Scroll_Group = &scrollGroup;
  engine::GameObject& scroll = WidgetBuilder::FullPanel(scrollGroup, "Scroll");
  scroll.AddComponent<engine::ui::Image>();
  auto& scrollRect = scroll.AddComponent<CustomScrollRect>();
  WidgetBuilder::ScrollList(scrollRect, ListAxis::Horizontal, 20);
  pop._Scroll = &scrollRect;
  engine::ui::Button& confirm = WidgetBuilder::Button(root, "btn_Confirm");
  at(confirm.gameObject(), {0, -230}, {300, 100});
  confirm.onClick.Add([self = engine::Handle<PopReward>(&pop)] {
    if (self) self->OnClickConfirmButton();
  });
}

void PopReward::OpenUI(const std::vector<Shared::ItemData>& items, const std::string& title_key,
                       Action closeAction) {
  if (items.empty()) {
    CloseUI();
    return;
  }
  // Exactly five rewards still use the fixed row; the sixth moves them all into the list.
  if (items.size() > kFixedSlots) {
    SetScrollItemDatas(items);
  } else {
    SetItemDatas(items);
  }
  Show(title_key, std::move(closeAction));
}

void PopReward::OpenUI(const Shared::ItemData& item, const std::string& title_key, Action closeAction) {
  SetItemDatas({item});
  Show(title_key, std::move(closeAction));
}

void PopReward::SetInit() {
  // The check has to come before UiBase::SetInit, as a set _uiRoot marks the list as already
  // prepared. The list receives the address of the member _Scroll_Item, so the template lives as
  // long as this pop-up.
  if (!_uiRoot) {
    _Scroll->Initialize(&_Scroll_Item);
    _Scroll->PoolingScrollItem(kPooledRows);
  }
  UiBase::SetInit();
}

// Both layouts are emptied without asking which was in use. OpenUI also comes here for an empty
// list, when either may hold earlier rewards.
void PopReward::CloseUI() {
  for (const auto& slot : scrollItems) slot->gameObject().SetActive(false);
  _Scroll->ClearItems();
  CloseLayer();
}

void PopReward::CloseLayer() {
  // The base call comes first because the close action runs during it; clearing m_CloseCallBack
  // earlier would lose the action.
  UiBase::CloseLayer();
  m_CloseCallBack = nullptr;
}

void PopReward::SetItemDatas(const std::vector<Shared::ItemData>& items) {
  // All slots are hidden first, so two rewards after an opening with four do not leave the old
  // third and fourth visible. Rows still in the scroll list need no clearing here, because
  // ShowGroup(false) hides their whole group.
  for (const auto& slot : scrollItems) slot->gameObject().SetActive(false);
  ShowGroup(false);
  for (std::size_t i = 0; i < items.size() && i < scrollItems.size(); ++i) {
    scrollItems[i]->gameObject().SetActive(true);
    scrollItems[i]->SetDatas(items[i].id, items[i].count);
  }
}

void PopReward::SetScrollItemDatas(const std::vector<Shared::ItemData>& items) {
  // Old rows are removed first, since the loop below only adds and would append to the previous
  // rewards.
  _Scroll->ClearItems();
  ShowGroup(true);
  for (const Shared::ItemData& item : items) {
    engine::GameObject* row = _Scroll->AddScrollItem();
    // Without a row the filling stops. The rows added so far stay, and OpenUI still goes on to
    // show the pop-up.
    if (row == nullptr) return;
    row->GetComponent<RewardScrollItem>()->SetDatas(item.id, item.count);
    row->SetActive(true);
  }
}

// The two groups occupy the same place on the panel, so exactly one of them is switched on.
void PopReward::ShowGroup(bool scroll) {
  _obj_Scroll_Group->SetActive(scroll);
  _obj_Item_Group->SetActive(!scroll);
}

void PopReward::Show(const std::string& title_key, Action closeAction) {
  _txt_Title->set_text(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(
      title_key.empty() ? "Quest_Complete_Attainment" : title_key));
  m_CloseCallBack = std::move(closeAction);
  gameObject().SetActive(true);
}

}  // namespace zarvo::vrell::Ui::Common
