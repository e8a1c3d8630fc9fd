/*
 * Shows one kind of fish for sale, with its price, the player's balance and a stepper for the
 * count, and carries out the sale. SetFishData fills the pop-up and has to run before a confirm
 * can sell, since the confirm needs the price stored there. The confirm sends the trade request
 * and closes the pop-up at once. The reply then goes to OnSold, which updates the player's data,
 * reports the sale to analytics and calls the refresh action its opener supplied.
 */
#include "src/fishing/pop_fish_sell.h"

#include <string>
#include <utility>

#include "src/analytics/ad_brix_manager.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/fish_trade.h"
#include "src/fishing/fishing_layout.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Fishing::FishTrade;
using Player::PlayerData;

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// Puts the amount into the localized text of `key`. The format groups the digits by thousands, so
// 1234567 reads 1,234,567, and its final 0 makes an empty balance show as 0 rather than as
// nothing.
std::string Balance(const char* key, std::int64_t amount) {
  return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
      key, {Util::StringFormat::Format("{0:#,0}", amount)});
}

}  // namespace

void PopFishSell::Build(engine::GameObject& root) {
  // The fish's picture and texts at the top of the panel, the count to sell
  // under them, the sale at the foot and the close in the top right corner.
  WidgetBuilder::PopupPanel(root, {900, 700});
  auto& pop = root.AddComponent<PopFishSell>();
  // Offsets count from the middle of the 900 by 700 panel, so x runs from -450 to 450 and y from
  // -350 at the foot to 350 at the top.
  const auto at = [](engine::Component& part, engine::Vector2 offset, engine::Vector2 size) {
    WidgetBuilder::Place(part.gameObject(), Anchor::Centre, offset, size);
  };
  pop._txt_TradePop_HoldCnt = &WidgetBuilder::Text(root, "_txt_TradePop_HoldCnt");
  at(*pop._txt_TradePop_HoldCnt, {-300, 40}, {200, 50});
  pop._txt_TradePop_ItemName = &WidgetBuilder::Text(root, "_txt_TradePop_ItemName");
  at(*pop._txt_TradePop_ItemName, {80, 230}, {500, 60});
  pop._txt_TradePop_ItemDesc = &WidgetBuilder::Text(root, "_txt_TradePop_ItemDesc");
  at(*pop._txt_TradePop_ItemDesc, {80, 140}, {500, 100});
  pop._txt_TradePop_Price = &WidgetBuilder::Text(root, "_txt_TradePop_Price");
  at(*pop._txt_TradePop_Price, {60, 40}, {200, 50});
  pop._txt_Goods_Count = &WidgetBuilder::Text(root, "_txt_Goods_Count");
  at(*pop._txt_Goods_Count, {300, 40}, {200, 50});
  pop._img_TradePop_ItemIcon = &WidgetBuilder::Decoration(root, "_img_TradePop_ItemIcon");
  at(*pop._img_TradePop_ItemIcon, {-300, 190}, {180, 180});
  pop._img_TradePop_price_Icon1 = &WidgetBuilder::Decoration(root, "_img_TradePop_price_Icon1");
  at(*pop._img_TradePop_price_Icon1, {-70, 40}, {50, 50});
  pop._img_TradePop_price_Icon2 = &WidgetBuilder::Decoration(root, "_img_TradePop_price_Icon2");
  at(*pop._img_TradePop_price_Icon2, {170, 40}, {50, 50});
  pop._img_TradePop_price_Icon3 = &WidgetBuilder::Decoration(root, "_img_TradePop_price_Icon3");
  at(*pop._img_TradePop_price_Icon3, {330, -90}, {50, 50});
  engine::GameObject& stepper = WidgetBuilder::Panel(root, "_ifc_Trade");
  WidgetBuilder::Place(stepper, Anchor::Centre, {-20, -90}, {580, 100});
  pop._ifc_Trade = &UI_InputFieldScript::Build(stepper);
  // Both buttons test this handle first, so neither calls into a pop-up that is gone.
  const engine::Handle<PopFishSell> self(&pop);
  engine::ui::Button& sell = WidgetBuilder::Button(root, "_btn_Sell");
  at(sell, {0, -250}, {320, 110});
  sell.onClick.Add([self] {
    if (self) self->OnClickConfirm();
  });
  engine::ui::Button& close = WidgetBuilder::Button(root, "_btn_Close");
  at(close, {385, 285}, FishingLayout::kClose);
  close.onClick.Add([self] {
    if (self) self->OnClickClose();
  });
}

// `count` is all the player holds of the fish, and it is also the stepper's limit. The ids, the
// price and the refresh action are kept for the confirm and for the reply, which comes later.
void PopFishSell::SetFishData(std::uint32_t building_id, std::uint32_t fish_id, std::int32_t count,
                              const Shared::item_spec& row, std::function<void()> refresh) {
  _refresh_Action = std::move(refresh);
  _builidng_id = building_id;
  _fish_id = fish_id;
  if (_txt_TradePop_HoldCnt) _txt_TradePop_HoldCnt->set_text(std::to_string(count));
  auto& resources = Util::GameResourceManager::Instance();
  if (_img_TradePop_ItemIcon) _img_TradePop_ItemIcon->set_sprite(resources.GetItemIcon(fish_id));
  if (_txt_TradePop_ItemName) _txt_TradePop_ItemName->set_text(TextOf(row.string_id_name.value_or("")));
  if (_txt_TradePop_ItemDesc) _txt_TradePop_ItemDesc->set_text(TextOf(row.string_id_desc.value_or("")));
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto prices = registry ? registry->Get<Table::Item_PriceTable>() : nullptr;
  const Shared::item_price_spec* price = prices ? prices->TryGet(fish_id) : nullptr;
  // A fish without a price row cannot be sold.
  if (price == nullptr) {
    // Drops the price of a fish shown earlier; OnClickConfirm sells only while a price is set, so
    // nothing can go out at the old one.
    _price_spec.reset();
    CloseUI();
    return;
  }
  _price_spec = *price;
  // All three icons show the currency the fish is paid in.
  for (const auto& icon : {_img_TradePop_price_Icon1, _img_TradePop_price_Icon2, _img_TradePop_price_Icon3}) {
    if (icon) icon->set_sprite(resources.GetItemIcon(price->cost_id));
  }
  if (_txt_TradePop_Price) _txt_TradePop_Price->set_text(std::to_string(price->price));
  if (_ifc_Trade) _ifc_Trade->SetData(fish_id, *price, count);
  PlayerData& player = PlayerData::Instance();
  if (price->cost_id == FishTrade::kRocks) {
    if (_txt_Goods_Count) _txt_Goods_Count->set_text(Balance("fishstore_text_4", player.GetRocksCnt()));
  } else if (price->cost_id == FishTrade::kQel) {
    if (_txt_Goods_Count) _txt_Goods_Count->set_text(Balance("fishstore_text_3", player.GetQelCnt()));
  } else {
    // Only the two currencies above have a balance text here, so a price in another one closes the
    // pop-up.
    CloseUI();
  }
}

// Closes without waiting for the reply. OnSold therefore shows its outcome through UiRoot and
// touches none of this pop-up's widgets.
void PopFishSell::OnClickConfirm() {
  if (_ifc_Trade && _price_spec) SellFish(_ifc_Trade->GetCurrentItemCount(), *_price_spec);
  CloseUI();
}

// The reply's handler takes the price and count by value: `price` refers to _price_spec, which a
// later SetFishData may replace before the reply arrives, and the sale must be booked at the price
// it was confirmed with.
void PopFishSell::SellFish(std::int64_t count, const Shared::item_price_spec& price) {
  const engine::Handle<PopFishSell> self(this);
  // A sale confirmed while another trade waits is refused by the hub and says
  // nothing: the waiting one's reply tells what was sold.
  net::NetProtocolMgr::Instance().Send<Shared::Shop_TradeReq, Shared::Shop_TradeAck>(
      Shared::Shop_TradeReq(Shared::eTradeType::SELL, _fish_id, count),
      [self, price, count](Shared::ActionResultBase& ack) {
        if (self) self->OnSold(ack, price, count);
      },
      [](Shared::eError) {});
}

// An error or a reply of the wrong type returns before any player data changes. A missing UiRoot
// only drops the messages; the sale is still booked.
void PopFishSell::OnSold(Shared::ActionResultBase& ack, const Shared::item_price_spec& price, std::int64_t count) {
  UiRoot* ui = UiRoot::inst.get();
  if (ack.error != Shared::eError::None) {
    if (ui) {
      ui->CloseLoading();
      ui->IsErrorPopOn(ack.error);
    }
    return;
  }
  // The type first: a reply of another kind is no sale, so no success toast.
  const auto* trade = dynamic_cast<const Shared::Shop_TradeAck*>(&ack);
  if (trade == nullptr) {
    if (ui) ui->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("Toastmessage_wrong_fishhole_dataerror"));
    return;
  }
  if (ui) ui->ShowToast(TextOf("Toastmessage_Itemsell"));
  // The count left comes from the reply rather than from a local subtraction. The `true` marks a
  // sale, where the centre's purchase passes false.
  FishTrade::ApplyTrade(price, count, true, trade->item_id, trade->remains);
  // Level and experience are taken over only when the reply carries both as non-zero.
  if (trade->level != 0 && trade->exp != 0) PlayerData::Instance().UpDateExp(trade->level, trade->exp);
  GameManager::AdBrixManager::Instance().SendSellFish(_builidng_id, price.cost_id,
                                                      static_cast<std::int32_t>(FishTrade::Amount(price.price, count)));
  // Comes after ApplyTrade because the centre's refresh reads the balances and the fish held from
  // the player's data again; called earlier, it would list the stock from before the sale.
  if (_refresh_Action) _refresh_Action();
}

}  // namespace zarvo::vrell::Ui::Common
