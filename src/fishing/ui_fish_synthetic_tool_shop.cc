/*
 * Sells the two synthesis tools over the screen that built it. SetData fills the balances and both
 * rows and shows the shop; a row's purchase goes to CheckPopup, which tests it and asks for
 * confirmation, then to ReqBuyTool, which sends the trade, and the reply ends in OnBought. Nothing
 * the player owns changes before a successful reply, and only then is the trade applied and the
 * shop drawn again from the player data.
 */
#include "src/fishing/ui_fish_synthetic_tool_shop.h"

#include <string>

#include "src/analytics/ad_brix_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/fishing/fish_trade.h"
#include "src/fishing/fishing_layout.h"
#include "src/fishing/ui_fish_synthetic.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/pop_cost.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Fishing::FishTrade;
using Player::PlayerData;

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// The amount is grouped by thousands before it goes into the localized text, so 1234567 reads
// 1,234,567 and 0 still shows a digit.
std::string Balance(const char* key, std::int64_t amount) {
  return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
      key, {Util::StringFormat::Format("{0:#,0}", amount)});
}

}  // namespace

// The shop is returned hidden, and the first SetData call shows it.
UIFishSynthetic_ToolShop& UIFishSynthetic_ToolShop::Build(engine::GameObject& parent) {
  using namespace FishingLayout;
  // Over its screen, whose touches it takes: the balances by the close in
  // the top right corner, the two tool rows one over the other in the middle.
  engine::GameObject& root = WidgetBuilder::FullPanel(parent, "UIFishSynthetic_ToolShop");
  root.AddComponent<engine::ui::Image>();
  auto& shop = root.AddComponent<UIFishSynthetic_ToolShop>();
  constexpr engine::Vector2 kBalance{340, 55};
  shop._txt_Qel = &WidgetBuilder::Text(root, "_txt_Qel");
  // Pushed left by the side margin, the close button's width and a gap, so the text clears that
  // button. The second balance hangs one text height, 55, lower.
  WidgetBuilder::Place(shop._txt_Qel->gameObject(), Anchor::TopRight, {-(kSide + kClose.x + kGap), -kEnd}, kBalance);
  shop._txt_Rocks = &WidgetBuilder::Text(root, "_txt_Rocks");
  WidgetBuilder::Place(shop._txt_Rocks->gameObject(), Anchor::TopRight,
                       {-(kSide + kClose.x + kGap), -(kEnd + kBalance.y)}, kBalance);
  shop._hookShop_Common = &HookShop::Build(root, "_hookShop_Common");
  // Each row's centre lies half of a row and a gap from the middle, one up and one down, which
  // leaves exactly one gap between them: a height of 200 and a gap of 20 would give 110 and -110.
  // Both are then lowered by kEnd.
  WidgetBuilder::Place(shop._hookShop_Common->gameObject(), Anchor::Centre, {0, (HookShop::kSize.y + kGap) / 2 - kEnd},
                       HookShop::kSize);
  shop._hookShop_Gold = &HookShop::Build(root, "_hookShop_Gold");
  WidgetBuilder::Place(shop._hookShop_Gold->gameObject(), Anchor::Centre, {0, -(HookShop::kSize.y + kGap) / 2 - kEnd},
                       HookShop::kSize);
  const engine::Handle<UIFishSynthetic_ToolShop> self(&shop);
  engine::ui::Button& close = WidgetBuilder::Button(root, "_btn_Close");
  TopRight(close.gameObject());
  close.onClick.Add([self] {
    if (self) self->OnClickCloseButton();
  });
  root.SetActive(false);
  return shop;
}

void UIFishSynthetic_ToolShop::SetGoodsText() {
  PlayerData& player = PlayerData::Instance();
  if (_txt_Qel) _txt_Qel->set_text(Balance("fishstore_text_3", player.GetQelCnt()));
  if (_txt_Rocks) _txt_Rocks->set_text(Balance("fishstore_text_4", player.GetRocksCnt()));
}

// Serves for opening as well as for redrawing after a reply. The rows get a callback that holds a
// handle, so one kept past the shop's life does nothing.
void UIFishSynthetic_ToolShop::SetData() {
  SetGoodsText();
  const engine::Handle<UIFishSynthetic_ToolShop> self(this);
  const auto buy = [self](std::uint32_t item_id, std::int64_t count, const Shared::item_price_spec* price) {
    if (self) self->CheckPopup(item_id, count, price);
  };
  if (_hookShop_Common) _hookShop_Common->SetDatas(UIFishSynthetic::kCommonTool, buy);
  if (_hookShop_Gold) _hookShop_Gold->SetDatas(UIFishSynthetic::kGoldTool, buy);
  gameObject().SetActive(true);
}

// The order of the tests decides the message: a count of 0 is reported as such even when the price
// is missing too. Without a UiRoot there is nowhere to ask, so no purchase starts.
void UIFishSynthetic_ToolShop::CheckPopup(std::uint32_t item_id, std::int64_t count,
                                          const Shared::item_price_spec* price) {
  UiRoot* ui = UiRoot::inst.get();
  if (ui == nullptr) return;
  if (count <= 0) {
    ui->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("syntheticToolShop_acquire_empty"));
    return;
  }
  // A missing price gets the same message as too small a balance, and is tested first because the
  // price is dereferenced further down.
  if (price == nullptr || !PlayerData::Instance().IsCheckCost(price, count)) {
    ui->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("Character_Choice_Invalid_Goods_NotEnough"));
    return;
  }
  auto* cost = ui->UiOpen<PopCost>(zarvo::vrell::Common::Ui_Type::UI_PopCost);
  if (cost == nullptr) return;
  const engine::Handle<UIFishSynthetic_ToolShop> self(this);
  // Copied, because the confirmation runs later, when the row's price pointer may no longer be
  // valid.
  const Shared::item_price_spec row = *price;
  cost->SetData(PopCostData(Shared::GoodsData(row.cost_id, FishTrade::Amount(row.price, count), engine::DateTime()),
                            "Popup_fishstore_ask", "Popup_syntheticToolShop_Title", "Popup_Iayerback_Button_Confirm",
                            [self, item_id, count, row] {
                              if (self) self->ReqBuyTool(item_id, count, row);
                            },
                            true));
}

// Only the item and the count are sent. The price stays on this side and waits in the reply
// callback, where OnBought needs it to apply the cost.
void UIFishSynthetic_ToolShop::ReqBuyTool(std::uint32_t item_id, std::int64_t count,
                                          const Shared::item_price_spec& price) {
  const engine::Handle<UIFishSynthetic_ToolShop> self(this);
  // The reference comes from the confirmation's own capture, which may be gone before the reply,
  // so the callback takes a copy.
  const Shared::item_price_spec row = price;
  // A purchase confirmed while another trade waits is refused by the hub and
  // says nothing: the waiting one's reply tells what was bought.
  net::NetProtocolMgr::Instance().Send<Shared::Shop_TradeReq, Shared::Shop_TradeAck>(
      Shared::Shop_TradeReq(Shared::eTradeType::BUY, item_id, count),
      [self, row, count](Shared::ActionResultBase& ack) {
        if (self) self->OnBought(ack, row, count);
      },
      [](Shared::eError) {});
}

// An error is shown and the shop redrawn with nothing applied; a reply of the wrong type only
// warns. A good trade is applied even when there is no UiRoot to show the toast.
void UIFishSynthetic_ToolShop::OnBought(Shared::ActionResultBase& ack, const Shared::item_price_spec& price,
                                        std::int64_t count) {
  UiRoot* ui = UiRoot::inst.get();
  if (ack.error != Shared::eError::None) {
    if (ui) {
      ui->CloseLoading();
      ui->IsErrorPopOn(ack.error);
    }
    SetData();
    return;
  }
  // The type first: a reply of another kind is no purchase, so no success toast.
  const auto* trade = dynamic_cast<const Shared::Shop_TradeAck*>(&ack);
  if (trade == nullptr) {
    if (ui) ui->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("UI_FishCompose_tool_server_data_fail"));
    return;
  }
  if (ui) ui->ShowToast(TextOf("Toastmessage_Itembuy"));
  // The item and what remains come from the reply, the price and count from the request. This must
  // precede SetData, or the shop would show the balances from before the purchase.
  FishTrade::ApplyTrade(price, count, false, trade->item_id, trade->remains);
  SetData();
  // Reached only by a successful trade, so refused purchases are not reported.
  GameManager::AdBrixManager::Instance().SendBuySyntheticTool(trade->item_id, count);
}

}  // namespace zarvo::vrell::Ui::Common
