#include "src/ui/pop_cost.h"

#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

std::string TextOf(const std::string& key) {
  return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key);
}

}  // namespace

PopCostData::PopCostData(Shared::GoodsData goods, std::string comment_value, std::string title_key_value,
                         std::string confirm_key_value, std::function<void()> confirm_action_value,
                         bool using_Cancel_value)
    : PopCostData(std::vector<Shared::GoodsData>{goods}, std::move(comment_value), std::move(title_key_value),
                  std::move(confirm_key_value), std::move(confirm_action_value), using_Cancel_value) {}

PopCostData::PopCostData(std::vector<Shared::GoodsData> goods, std::string comment_value, std::string title_key_value,
                         std::string confirm_key_value, std::function<void()> confirm_action_value,
                         bool using_Cancel_value)
    : comment(std::move(comment_value)),
      title_key(std::move(title_key_value)),
      confirm_key(std::move(confirm_key_value)),
      confirm_action(std::move(confirm_action_value)),
      goods_List(std::move(goods)),
      using_Cancel(using_Cancel_value) {}

void PopCost::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopCost>();
  pop._txt_Title = &WidgetBuilder::Text(root, "txt_Title");
  pop._txt_Comment = &WidgetBuilder::Text(root, "txt_Comment");
  for (int i = 0; i < kSlots; ++i) {
    engine::GameObject& slot = WidgetBuilder::Panel(root, "obj_Cost" + std::to_string(i));
    pop._obj_Cost[i] = &slot;
    pop._img_Goods[i] = &WidgetBuilder::Image(slot, "img_Goods");
    pop._txt_Cost[i] = &WidgetBuilder::Text(slot, "txt_Cost");
  }
  const engine::Handle<PopCost> self(&pop);
  engine::ui::Button& confirm = WidgetBuilder::Button(root, "btn_Confirm", {0, -150});
  pop._txt_Confirm = &WidgetBuilder::Text(confirm.gameObject(), "txt_Confirm");
  confirm.onClick.Add([self] {
    if (self) self->OnClickConfirm();
  });
  WidgetBuilder::Button(root, "btn_Close", {250, 200}).onClick.Add([self] {
    if (self) self->OnClickClose();
  });
}

void PopCost::OpenUI(const PopCostData& data) {
  _confirm_Action = nullptr;
  for (const auto& slot : _obj_Cost) slot->SetActive(false);
  _txt_Comment->set_text(TextOf(data.comment));
  _txt_Title->set_text(TextOf(data.title_key.empty() ? "Popup_Common_Title" : data.title_key));
  _txt_Confirm->set_text(TextOf(data.confirm_key.empty() ? "Popup_Iayerback_Button_Confirm" : data.confirm_key));
  _confirm_Action = data.confirm_action;
  SetCost(data);
  gameObject().SetActive(true);
}

void PopCost::SetCost(const PopCostData& data) {
  const auto& resources = Util::GameResourceManager::Instance();
  for (std::size_t i = 0; i < data.goods_List.size() && i < _obj_Cost.size(); ++i) {
    const Shared::GoodsData& goods = data.goods_List[i];
    _obj_Cost[i]->SetActive(true);
    _img_Goods[i]->set_sprite(resources.GetItemIcon(goods.id));
    _txt_Cost[i]->set_text(std::to_string(goods.count));
  }
}

void PopCost::OnClickConfirm() {
  if (auto confirm = _confirm_Action) confirm();
  CloseLayer();
}

}  // namespace zarvo::vrell::Ui::Common
