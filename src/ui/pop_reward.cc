#include "src/ui/pop_reward.h"

#include "platform/ui/rect_transform.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

void RewardScrollItem::Build(engine::GameObject& root) {
  auto& item = root.AddComponent<RewardScrollItem>();
  item._img_Icon = &WidgetBuilder::Image(root, "img_Icon");
  item._txt_Num = &WidgetBuilder::Text(root, "txt_Num");
}

void RewardScrollItem::SetDatas(std::uint32_t item_id, std::int64_t count) {
  _img_Icon->set_sprite(Util::GameResourceManager::Instance().GetItemIcon(item_id));
  _txt_Num->set_text(std::to_string(count));
}

void PopReward::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopReward>();
  pop._txt_Title = &WidgetBuilder::Text(root, "txt_Title");
  engine::GameObject& fixed = WidgetBuilder::Panel(root, "obj_Item_Group");
  pop._obj_Item_Group = &fixed;
  for (int i = 0; i < kFixedSlots; ++i) {
    engine::GameObject& slot = WidgetBuilder::Panel(fixed, "scrollItem" + std::to_string(i));
    RewardScrollItem::Build(slot);
    pop.scrollItems[i] = slot.GetComponent<RewardScrollItem>();
  }
  engine::GameObject& scrollGroup = WidgetBuilder::Panel(root, "obj_Scroll_Group");
  pop._obj_Scroll_Group = &scrollGroup;
  engine::GameObject& scroll = WidgetBuilder::Panel(scrollGroup, "Scroll");
  scroll.AddComponent<engine::ui::Image>();
  auto& scrollRect = scroll.AddComponent<CustomScrollRect>();
  scrollRect.set_content(
      &static_cast<engine::ui::RectTransform&>(WidgetBuilder::Panel(scroll, "Content").transform()));
  pop._Scroll = &scrollRect;
  WidgetBuilder::Button(root, "btn_Confirm", {0, -150}).onClick.Add([self = engine::Handle<PopReward>(&pop)] {
    if (self) self->OnClickConfirmButton();
  });
}

void PopReward::OpenUI(const std::vector<Shared::ItemData>& items, const std::string& title_key,
                       Action closeAction) {
  if (items.empty()) {
    CloseUI();
    return;
  }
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
  if (!_uiRoot) {
    _Scroll->Initialize(&_Scroll_Item);
    _Scroll->PoolingScrollItem(kPooledRows);
  }
  UiBase::SetInit();
}

void PopReward::CloseUI() {
  for (const auto& slot : scrollItems) slot->gameObject().SetActive(false);
  _Scroll->ClearItems();
  CloseLayer();
}

void PopReward::CloseLayer() {
  UiBase::CloseLayer();
  m_CloseCallBack = nullptr;
}

void PopReward::SetItemDatas(const std::vector<Shared::ItemData>& items) {
  for (const auto& slot : scrollItems) slot->gameObject().SetActive(false);
  ShowGroup(false);
  for (std::size_t i = 0; i < items.size() && i < scrollItems.size(); ++i) {
    scrollItems[i]->gameObject().SetActive(true);
    scrollItems[i]->SetDatas(items[i].id, items[i].count);
  }
}

void PopReward::SetScrollItemDatas(const std::vector<Shared::ItemData>& items) {
  _Scroll->ClearItems();
  ShowGroup(true);
  for (const Shared::ItemData& item : items) {
    engine::GameObject* row = _Scroll->AddScrollItem();
    if (row == nullptr) return;
    row->GetComponent<RewardScrollItem>()->SetDatas(item.id, item.count);
    row->SetActive(true);
  }
}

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
