/*
 * Builds and fills one shop row: an item's picture, texts, price and count held, with a stepper
 * for the count and a buy button. Build makes the widgets and wires the button; SetDatas then
 * gives the row its item, price and action, and can be called again to refresh it after a trade. A
 * click hands the item, the stepper's count and the price to that action. The row itself neither
 * checks the balance nor sends a request, so both are left to the action's owner.
 */
#include "src/fishing/hook_shop.h"

#include <string>

#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/fish_trade.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

}  // namespace

HookShop& HookShop::Build(engine::GameObject& parent, const std::string& name) {
  // The hook's picture on the left, its name and description beside it, the
  // price and the count held; the stepper and the buy along the foot on the
  // right.
  engine::GameObject& root = WidgetBuilder::Panel(parent, name);
  WidgetBuilder::Rect(root).set_sizeDelta(kSize);
  auto& row = root.AddComponent<HookShop>();
  const auto place = [](engine::Component& part, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
    WidgetBuilder::Place(part.gameObject(), anchor, at, size);
  };
  row._img_Hook_Icon = &WidgetBuilder::Decoration(root, "_img_Hook_Icon");
  place(*row._img_Hook_Icon, Anchor::Left, {20, 0}, {200, 200});
  row._img_Hook_PriceIcon_1 = &WidgetBuilder::Decoration(root, "_img_Hook_PriceIcon_1");
  place(*row._img_Hook_PriceIcon_1, Anchor::BottomLeft, {240, 20}, {60, 60});
  row._img_Hook_PriceIcon_2 = &WidgetBuilder::Decoration(root, "_img_Hook_PriceIcon_2");
  // Anchored to the right edge, so the distance from the left is turned round: -(1300 - 1080)
  // gives -220, which leaves the foot's last 220 units to the buy button.
  place(*row._img_Hook_PriceIcon_2, Anchor::BottomRight, {-(kSize.x - kStepperEnd), 130}, {50, 50});
  row._txt_Hook_Title = &WidgetBuilder::Text(root, "_txt_Hook_Title");
  place(*row._txt_Hook_Title, Anchor::TopLeft, {240, -20}, {560, 60});
  row._txt_Hook_Desc = &WidgetBuilder::Text(root, "_txt_Hook_Desc");
  place(*row._txt_Hook_Desc, Anchor::TopLeft, {240, -80}, {560, 70});
  row._txt_Hook_Price = &WidgetBuilder::Text(root, "_txt_Hook_Price");
  place(*row._txt_Hook_Price, Anchor::BottomLeft, {310, 20}, {180, 60});
  row._txt_Hook_Have = &WidgetBuilder::Text(root, "_txt_Hook_Have");
  place(*row._txt_Hook_Have, Anchor::TopRight, {-20, -20}, {300, 60});
  engine::GameObject& stepper = WidgetBuilder::Panel(root, "_ifc_Hook");
  // The stepper's min, minus, field, plus and max are laid out about its middle.
  WidgetBuilder::Place(stepper, Anchor::BottomRight, {-(kSize.x - kStepperEnd), 20}, {580, 100});
  row._ifc_Hook = &UI_InputFieldScript::Build(stepper);
  // The click keeps a handle and tests it, so a click that outlives the row does nothing.
  const engine::Handle<HookShop> self(&row);
  engine::ui::Button& buy = WidgetBuilder::Button(root, "_btn_Buy");
  place(buy, Anchor::BottomRight, {-20, 20}, {180, 100});
  buy.onClick.Add([self] {
    if (self) self->OnClickBuyButton();
  });
  return row;
}

void HookShop::SetDatas(std::uint32_t item_id, BuyAction action) {
  _action_Button = std::move(action);
  _cur_Hook_ID = item_id;
  auto& resources = Util::GameResourceManager::Instance();
  if (_img_Hook_Icon) _img_Hook_Icon->set_sprite(resources.GetItemIcon(item_id));
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto items = registry ? registry->Get<Table::ItemTable>() : nullptr;
  if (const Shared::item_spec* row = items ? items->TryGet(item_id) : nullptr) {
    if (_txt_Hook_Title) _txt_Hook_Title->set_text(TextOf(row->string_id_name.value_or("")));
    if (_txt_Hook_Desc) _txt_Hook_Desc->set_text(TextOf(row->string_id_desc.value_or("")));
  }
  const auto prices = registry ? registry->Get<Table::Item_PriceTable>() : nullptr;
  const Shared::item_price_spec* price = prices ? prices->TryGet(item_id) : nullptr;
  // A copy, so the price handed out on a click does not depend on the table staying loaded.
  // Without a price row it is emptied, or the last item's price would be used for this one.
  _price_Spec = price ? std::optional(*price) : std::nullopt;
  Player::PlayerData& player = Player::PlayerData::Instance();
  // Stays 0 when the item has no price row or costs anything but the two currencies below.
  _most_Buyable = 0;
  if (price) {
    for (const auto& icon : {_img_Hook_PriceIcon_1, _img_Hook_PriceIcon_2}) {
      if (icon) icon->set_sprite(resources.GetItemIcon(price->cost_id));
    }
    if (_txt_Hook_Price) _txt_Hook_Price->set_text(std::to_string(price->price));
    if (price->cost_id == Fishing::FishTrade::kRocks) {
      _most_Buyable = Fishing::FishTrade::MostBuyable(player.GetRocksCnt(), price->price);
    } else if (price->cost_id == Fishing::FishTrade::kQel) {
      _most_Buyable = Fishing::FishTrade::MostBuyable(player.GetQelCnt(), price->price);
    }
  }
  const auto held = player.items.find(item_id);
  // An item the player has never held has no entry in the map and shows 0.
  if (_txt_Hook_Have) _txt_Hook_Have->set_text(std::to_string(held == player.items.end() ? 0 : held->second.count));
  if (_ifc_Hook && price) {
    // The stepper takes a 32-bit limit, so the 64-bit count is capped before the cast:
    // 3,000,000,000 becomes 2,147,483,647 instead of wrapping to a negative number. mostBuyable()
    // still returns the uncapped figure.
    _ifc_Hook->SetData(item_id, *price, static_cast<std::int32_t>(std::min<std::int64_t>(_most_Buyable, INT32_MAX)));
  }
}

// Passes a null price when the item has none, which the action must expect. Otherwise the pointer
// leads into this row's own copy and lasts only until the next SetDatas, so an action that needs
// the price later has to copy it.
void HookShop::OnClickBuyButton() {
  if (!_ifc_Hook || !_action_Button) return;
  _action_Button(_cur_Hook_ID, _ifc_Hook->GetCurrentItemCount(), _price_Spec ? &*_price_Spec : nullptr);
}

}  // namespace zarvo::vrell::Ui::Common
