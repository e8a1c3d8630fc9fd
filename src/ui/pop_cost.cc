/*
 * Asks the player to confirm a cost and runs an action on agreement. A PopCostData carries the
 * text keys, prices and action into OpenUI, which resets what the last opening left, fills the
 * texts and slots, and activates the object last. Confirm runs the stored action and then closes,
 * while the close button only closes. The widgets come from Build, which has to run before the
 * first OpenUI.
 */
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

// A single price becomes a list of one and goes through the list constructor, so SetCost has just
// one form to handle.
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
  WidgetBuilder::PopupPanel(root, {900, 600});
  const auto at = [](engine::GameObject& object, engine::Vector2 offset, engine::Vector2 size) {
    WidgetBuilder::Place(object, Anchor::Centre, offset, size);
  };
  pop._txt_Title = &WidgetBuilder::Text(root, "txt_Title");
  at(pop._txt_Title->gameObject(), {0, 230}, {640, 80});
  pop._txt_Comment = &WidgetBuilder::Text(root, "txt_Comment");
  at(pop._txt_Comment->gameObject(), {0, 90}, {800, 160});
  // The prices in one row across the panel.
  for (int i = 0; i < kSlots; ++i) {
    engine::GameObject& slot = WidgetBuilder::Panel(root, "obj_Cost" + std::to_string(i));
    // Centres the row on the panel: with three slots the factor is i - 1, giving x offsets of
    // -260, 0 and 260. Slots 240 wide then stand 20 apart. The 2.0f keeps the half step that an
    // even slot count would need.
    at(slot, {(static_cast<float>(i) - (kSlots - 1) / 2.0f) * 260.0f, -60}, {240, 80});
    pop._obj_Cost[i] = &slot;
    pop._img_Goods[i] = &WidgetBuilder::Decoration(slot, "img_Goods");
    WidgetBuilder::Place(pop._img_Goods[i]->gameObject(), Anchor::Left, {0, 0}, {70, 70});
    pop._txt_Cost[i] = &WidgetBuilder::Text(slot, "txt_Cost");
    WidgetBuilder::Stretch(pop._txt_Cost[i]->gameObject(), Anchor::BottomLeft, Anchor::TopRight, {80, 0});
  }
  const engine::Handle<PopCost> self(&pop);
  engine::ui::Button& confirm = WidgetBuilder::Button(root, "btn_Confirm");
  at(confirm.gameObject(), {0, -210}, {300, 100});
  pop._txt_Confirm = &WidgetBuilder::Text(confirm.gameObject(), "txt_Confirm");
  confirm.onClick.Add([self] {
    if (self) self->OnClickConfirm();
  });
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  at(close.gameObject(), {390, 240}, {90, 90});
  close.onClick.Add([self] {
    if (self) self->OnClickClose();
  });
}

void PopCost::OpenUI(const PopCostData& data) {
  // The old action and slots go first. SetCost only switches slots on, so after an opening with
  // three prices, one with a single price would otherwise still show the old second and third.
  _confirm_Action = nullptr;
  for (const auto& slot : _obj_Cost) slot->SetActive(false);
  _txt_Comment->set_text(TextOf(data.comment));
  // An empty title or confirm key falls back to a common text key. The comment has no such
  // fallback and is looked up as given.
  _txt_Title->set_text(TextOf(data.title_key.empty() ? "Popup_Common_Title" : data.title_key));
  _txt_Confirm->set_text(TextOf(data.confirm_key.empty() ? "Popup_Iayerback_Button_Confirm" : data.confirm_key));
  _confirm_Action = data.confirm_action;
  SetCost(data);
  gameObject().SetActive(true);
}

void PopCost::SetCost(const PopCostData& data) {
  const auto& resources = Util::GameResourceManager::Instance();
  // Bounded by both sizes: five prices show the first three, and an empty list leaves every slot
  // hidden as OpenUI set it. Called on its own, this method does not hide slots filled earlier.
  for (std::size_t i = 0; i < data.goods_List.size() && i < _obj_Cost.size(); ++i) {
    const Shared::GoodsData& goods = data.goods_List[i];
    _obj_Cost[i]->SetActive(true);
    _img_Goods[i]->set_sprite(resources.GetItemIcon(goods.id));
    _txt_Cost[i]->set_text(std::to_string(goods.count));
  }
}

void PopCost::OnClickConfirm() {
  // Runs a copy, so an action that calls OpenUI on this pop-up can replace _confirm_Action without
  // destroying the function being run. CloseLayer follows in either case, so such a reopening is
  // closed again.
  if (auto confirm = _confirm_Action) confirm();
  CloseLayer();
}

}  // namespace zarvo::vrell::Ui::Common
