/*
 * Runs the agro-fishery centre's screen: hooks to buy, a book of fish, a shop where caught fish
 * are sold, and contest records, each on its own tab. Build lays out the widgets once, and
 * InitCenterDatas sets the screen up for a building and fills the tab that is on. From then on
 * each tab change refills the chosen page from the tables and the player's data. Purchases go from
 * a hook row through a cost pop-up to the server, sales through PopFishSell, and both end by
 * redrawing from the updated player data.
 */
#include "src/fishing/ui_agro_fishery_center.h"

#include <algorithm>
#include <string>

#include "platform/engine/engine.h"
#include "platform/ui/scroll_rect.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/command_mgr.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/fish_trade.h"
#include "src/fishing/fishing_layout.h"
#include "src/fishing/pop_fish_sell.h"
#include "src/net/http_client.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/pop_cost.h"
#include "src/ui/pop_item_detail.h"
#include "src/ui/inven_bag_scroll_item.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Fishing::FishTrade;
using Player::PlayerData;
using Tab = UIAgroFisheryCenter::Center_Toggle;

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// Gives the balance text of `key` with the digits grouped by thousands, such as 25,000 for 25000.
std::string Balance(const char* key, std::int64_t amount) {
  return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
      key, {Util::StringFormat::Format("{0:#,0}", amount)});
}

// Null while the table registry is missing, so callers test the result. They also hold on to the
// shared pointer while they use rows found through it, since it keeps the table alive.
std::shared_ptr<const Table::ItemTable> Items() {
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  return registry ? registry->Get<Table::ItemTable>() : nullptr;
}

// Indexed by the tab's number, as are the toggles, labels and pages, so the order must match
// Center_Toggle. The names also form the object names: the first gives _tg_Gear and _obj_Gear.
constexpr const char* kTabNames[] = {"Gear", "Encyclopedia", "Fish_Shop", "Plant_Shop", "FishRecord"};
// The fish cells to a row of the book and of the shop.
constexpr int kCellColumns = 7;

}  // namespace

void UIAgroFisheryCenter::Build(engine::GameObject& root) {
  using namespace FishingLayout;
  // The tabs down the left side, the balances and the close along the top
  // right, the chosen tab's page filling the rest.
  FillScreen(root);
  auto& center = root.AddComponent<UIAgroFisheryCenter>();
  // The callbacks below capture this handle and test it, so a late event does not reach a screen
  // that is gone.
  const engine::Handle<UIAgroFisheryCenter> self(&center);
  constexpr engine::Vector2 kBalance{340, 55};
  center._txt_Qls = &WidgetBuilder::Text(root, "_txt_Qls");
  WidgetBuilder::Place(center._txt_Qls->gameObject(), Anchor::TopRight, {-(kSide + kClose.x + kGap), -kEnd}, kBalance);
  center._txt_Rocks = &WidgetBuilder::Text(root, "_txt_Rocks");
  WidgetBuilder::Place(center._txt_Rocks->gameObject(), Anchor::TopRight,
                       {-(kSide + kClose.x + kGap), -(kEnd + kBalance.y)}, kBalance);
  // The tabs and pages start below the close button and one gap.
  constexpr float kTop = kEnd + kClose.y + kGap;
  engine::GameObject& tabs = WidgetBuilder::Panel(root, "Tabs");
  center._obj_Tabs = &tabs;
  WidgetBuilder::Place(tabs, Anchor::TopLeft, {kSide, -kTop}, {kTab.x, 0});
  // A hidden tab leaves no gap.
  WidgetBuilder::Rows(tabs, ListAxis::Vertical, kGap);
  for (int i = 0; i < 5; ++i) {
    engine::GameObject& toggle = WidgetBuilder::Panel(tabs, std::string("_tg_") + kTabNames[i]);
    WidgetBuilder::Rect(toggle).set_sizeDelta(kTab);
    toggle.AddComponent<engine::ui::Image>();
    auto& tg = toggle.AddComponent<engine::ui::Toggle>();
    tg.SetIsOnWithoutNotify(i == 0);  // the gear tab is on at the first opening
    // A copy made in each pass, so every toggle's callback reports its own tab.
    const auto tab = static_cast<Tab>(i);
    tg.onValueChanged.Add([self, tab](bool on) {
      if (self) self->OnToggleValueChange(tab, on);
    });
    center._tg_Contents[static_cast<std::size_t>(i)] = &tg;
    engine::ui::Text& label = WidgetBuilder::Text(toggle, "Label");
    WidgetBuilder::Stretch(label.gameObject(), Anchor::BottomLeft, Anchor::TopRight);
    center._obj_Texts[static_cast<std::size_t>(i)] = &label;
    engine::GameObject& page = WidgetBuilder::Panel(root, std::string("_obj_") + kTabNames[i]);
    // The left inset clears the tab column: the side margin, the tab's width and two gaps.
    WidgetBuilder::Stretch(page, Anchor::BottomLeft, Anchor::TopRight, {kSide + kTab.x + 2 * kGap, kEnd},
                           {-kSide, -kTop});
    center._obj_Contents[static_cast<std::size_t>(i)] = &page;
  }
  // The gear: the two hook rows one over the other.
  engine::GameObject& gear = *center._obj_Contents[0];
  center.hookShop_Common = &HookShop::Build(gear, "hookShop_Common");
  WidgetBuilder::Place(center.hookShop_Common->gameObject(), Anchor::Top, {0, 0}, HookShop::kSize);
  center.hookShop_Gold = &HookShop::Build(gear, "hookShop_Gold");
  WidgetBuilder::Place(center.hookShop_Gold->gameObject(), Anchor::Top, {0, -(HookShop::kSize.y + kGap)},
                       HookShop::kSize);
  // The book: the share caught and its tip's button over the fish cells.
  constexpr float kHead = 80;
  // Makes a scrolling grid that leaves the head strip and one gap free at the top of the page. It
  // returns the object ScrollCells gives back, not the scroll panel itself; the cells are added to
  // that object and cleared from it.
  const auto cells = [&](engine::GameObject& page, const char* name) -> engine::GameObject& {
    engine::GameObject& scroll = WidgetBuilder::Panel(page, name);
    WidgetBuilder::Stretch(scroll, Anchor::BottomLeft, Anchor::TopRight, {0, 0}, {0, -(kHead + kGap)});
    return WidgetBuilder::ScrollCells(scroll.AddComponent<engine::ui::ScrollRect>(), InvenBagScrollItem::kCellSize,
                                      {kGap, kGap}, kCellColumns);
  };
  engine::GameObject& book = *center._obj_Contents[1];
  center._list_Encyclopedia = &cells(book, "_scroll_Encyclopedia");
  center._txt_Percentage_Count = &WidgetBuilder::Text(book, "_txt_Percentage_Count");
  WidgetBuilder::Place(center._txt_Percentage_Count->gameObject(), Anchor::TopLeft, {0, 0}, {400, kHead});
  engine::ui::Button& tip = WidgetBuilder::Button(book, "_btn_Tip");
  WidgetBuilder::Place(tip.gameObject(), Anchor::TopRight, {0, 0}, {kHead, kHead});
  tip.onClick.Add([self] {
    if (self) self->OnClickTipActiveButton(true);
  });
  // The tip stands over the cells and takes the touches on it.
  center._obj_Tip = &WidgetBuilder::Panel(book, "_obj_Tip");
  WidgetBuilder::Place(*center._obj_Tip, Anchor::Centre, {0, 0}, {900, 600});
  center._obj_Tip->AddComponent<engine::ui::Image>();
  engine::ui::Button& tipClose = WidgetBuilder::Button(*center._obj_Tip, "_btn_Close");
  WidgetBuilder::Place(tipClose.gameObject(), Anchor::TopRight, {-kGap, -kGap}, kClose);
  tipClose.onClick.Add([self] {
    if (self) self->OnClickTipActiveButton(false);
  });
  center._obj_Tip->SetActive(false);
  // The contest records, one line per contest fish.
  engine::GameObject& records = WidgetBuilder::Panel(*center._obj_Contents[4], "_scroll_FishRecord");
  WidgetBuilder::Stretch(records, Anchor::BottomLeft, Anchor::TopRight);
  center._list_FishRecord =
      &WidgetBuilder::ScrollList(records.AddComponent<engine::ui::ScrollRect>(), ListAxis::Vertical, kGap / 2);
  // The fish shop: the sort in the top right corner over the fish cells.
  engine::GameObject& shop = *center._obj_Contents[2];
  center._list_FishShop = &cells(shop, "_scroll_FishShop");
  center._group_No_Item = &WidgetBuilder::Panel(shop, "_group_No_Item");
  WidgetBuilder::Place(*center._group_No_Item, Anchor::Centre, {0, 0}, {600, 200});
  engine::GameObject& drop = WidgetBuilder::Panel(shop, "_drop_Sort");
  WidgetBuilder::Place(drop, Anchor::TopRight, {0, 0}, {320, kHead});
  drop.AddComponent<engine::ui::Image>();
  center._drop_Sort = &drop.AddComponent<engine::ui::Dropdown>();
  engine::ui::Text& sort = WidgetBuilder::Text(drop, "Label");
  WidgetBuilder::Stretch(sort.gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  center._drop_Sort->set_captionText(&sort);
  center._drop_Sort->onValueChanged.Add([self](int index) {
    if (self) self->OnClickDropDown(index);
  });
  engine::ui::Button& close = WidgetBuilder::Button(root, "_btn_Close");
  TopRight(close.gameObject());
  close.onClick.Add([self] {
    if (self) self->CloseLayer();
  });
}

// The selected label's colour is parsed only while _uiRoot is still unset, so a later call does
// not repeat it.
void UIAgroFisheryCenter::SetInit() {
  if (!_uiRoot) {
    engine::Color parsed;
    // A colour text that does not parse keeps the label blue.
    if (engine::ColorUtility::TryParseHtmlString(_txt_TgOn, parsed)) _color_TgOn = parsed;
  }
  UiBase::SetInit();
}

void UIAgroFisheryCenter::OnClickTipActiveButton(bool show) {
  if (_obj_Tip) _obj_Tip->SetActive(show);
}

// Prepares the screen for one building, and is needed at each opening because the visible tabs and
// the balances depend on the building and on the moment. The refresh flag makes the book rebuild
// its cells the next time its tab is shown.
void UIAgroFisheryCenter::InitCenterDatas(std::uint32_t building_id) {
  _builing_id = building_id;
  _need_RefreshScroll = true;
  // The plant shop's tab is hidden for every building.
  if (_tg_Contents[3]) _tg_Contents[3]->gameObject().SetActive(false);
  // The records tab needs both a running fishing contest and one of the two kiosks; at any other
  // building it stays hidden even during the contest.
  const bool record = PlayerData::Instance().GetEventPeriod(Shared::eEventType::FishingContest) &&
                      (building_id == _PENGUIN_KIOSK || building_id == _CAT_KIOSK);
  if (_tg_Contents[4]) _tg_Contents[4]->gameObject().SetActive(record);
  // The tabs shown close up.
  if (_obj_Tabs) FishingLayout::LayOut(*_obj_Tabs);
  SetBalances();
  // Calls the handler directly for the first toggle that is on. That toggle's value does not
  // change here, so no event would come to fill its page.
  for (int i = 0; i < 5; ++i) {
    const auto& toggle = _tg_Contents[static_cast<std::size_t>(i)];
    if (!toggle || !toggle->isOn()) continue;
    OnToggleValueChange(static_cast<Tab>(i), true);
    break;
  }
}

void UIAgroFisheryCenter::SetBalances() {
  PlayerData& player = PlayerData::Instance();
  if (_txt_Qls) _txt_Qls->set_text(Balance("fishstore_text_3", player.GetQelCnt()));
  if (_txt_Rocks) _txt_Rocks->set_text(Balance("fishstore_text_4", player.GetRocksCnt()));
}

// Sets all five pages, so showing one also hides whichever was open before.
void UIAgroFisheryCenter::ShowTab(Tab tab) {
  for (int i = 0; i < 5; ++i) {
    if (const auto& panel = _obj_Contents[static_cast<std::size_t>(i)]) panel->SetActive(i == static_cast<int>(tab));
  }
}

// Runs on a toggle's change and directly from InitCenterDatas. The Set functions show their page
// themselves, so each can also be called alone, as OnBought does with SetGearTab.
void UIAgroFisheryCenter::OnToggleValueChange(Tab tab, bool isOn) {
  // Until the screen has its root, tab events are ignored; InitCenterDatas fills the page later.
  if (!_uiRoot) return;
  for (int i = 0; i < 5; ++i) {
    if (const auto& label = _obj_Texts[static_cast<std::size_t>(i)]) {
      label->set_color(i == static_cast<int>(tab) ? _color_TgOn : engine::Color::white());
    }
  }
  // A toggle going off needs no page work: ShowTab hides the old page when another tab is chosen.
  if (!isOn) return;
  switch (tab) {
    case Tab::Gear:
      SetGearTab();
      break;
    case Tab::Encyclopedia:
      SetEncyclopediaTab();
      break;
    case Tab::Fish_Shop:
      SetFishShopTab();
      break;
    case Tab::Plant_Shop:
      ShowTab(tab);
      break;
    case Tab::FishRecord:
      SetFishRecordTab();
      break;
  }
}

// Also serves as the refresh after a trade: SetDatas reads the price, the balance and the count
// held again for both hooks.
void UIAgroFisheryCenter::SetGearTab() {
  ShowTab(Tab::Gear);
  const engine::Handle<UIAgroFisheryCenter> self(this);
  // One action for both rows, since the clicked row passes its own item id, count and price.
  const auto buy = [self](std::uint32_t item_id, std::int64_t count, const Shared::item_price_spec* price) {
    if (self) self->CheckPopup(item_id, count, price);
  };
  if (hookShop_Common) hookShop_Common->SetDatas(kCommonHook, buy);
  if (hookShop_Gold) hookShop_Gold->SetDatas(kGoldHook, buy);
}

void UIAgroFisheryCenter::ClearCells(engine::GameObject& list) {
  // Hidden at once, gone after the frame.
  for (engine::Transform* child : list.transform().children()) {
    // The old cells remain children of the list until the frame ends, while new ones are added
    // beside them in the same frame. Hiding them keeps both sets from showing together.
    child->gameObject().SetActive(false);
    engine::Engine::Current().Destroy(child->gameObject());
  }
}

// Builds the cells only when InitCenterDatas has asked for it, so switching back to this tab
// during one visit reuses them. The share caught is worked out at every showing.
void UIAgroFisheryCenter::SetEncyclopediaTab() {
  ShowTab(Tab::Encyclopedia);
  const auto items = Items();
  if (_need_RefreshScroll && _list_Encyclopedia) {
    ClearCells(*_list_Encyclopedia);
    _bag_item_index = 0;
    // Without the item table an empty list is walked, which leaves the book empty and the fish
    // count at 0.
    for (const Shared::item_spec& row : items ? items->List() : std::vector<Shared::item_spec>{}) {
      // Other items take no index, so after the loop _bag_item_index is the number of fish in the
      // table. It is kept as a member because the share below needs it even when the cells are not
      // rebuilt.
      if (row.type != Shared::eItemType::Fish) continue;
      engine::GameObject& cell = WidgetBuilder::Panel(*_list_Encyclopedia, "Cell_" + std::to_string(_bag_item_index));
      // Only a fish of the book opens its detail.
      const engine::Handle<UIAgroFisheryCenter> self(this);
      InvenBagScrollItem::Build(cell).SetEncyclopedia(
          row, _bag_item_index, [self](std::int32_t index, engine::GameObject* at, const Shared::item_spec& spec) {
            if (self) self->OpenDetailPopup(index, at, spec);
          });
      ++_bag_item_index;
    }
    FishingLayout::LayOut(*_list_Encyclopedia);
  }
  if (_txt_Percentage_Count) {
    _txt_Percentage_Count->set_text(FishTrade::CaughtShare(PlayerData::Instance().fish_book.size(),
                                                           static_cast<std::size_t>(_bag_item_index)));
  }
  // Coming back to the book closes a tip left open.
  if (_obj_Tip) _obj_Tip->SetActive(false);
  _need_RefreshScroll = false;
}

void UIAgroFisheryCenter::OpenDetailPopup(int index, engine::GameObject* cell, const Shared::item_spec& row) {
  if (!_uiRoot) return;
  if (auto* detail = _uiRoot->UiOpen<PopItemDetail>(zarvo::vrell::Common::Ui_Type::UI_ItemDetail)) {
    detail->OpenPopup(index, cell, row);
  }
}

// The page appears at once, but its lines are built only when the scores arrive. Without an HTTP
// client no request is made and the list stays as it was.
void UIAgroFisheryCenter::SetFishRecordTab() {
  ShowTab(Tab::FishRecord);
  // The contest fish are read from the table once and kept; if the table was missing or empty, the
  // next showing tries again.
  if (rankingfish_List.empty()) {
    const auto& registry = Table::TableMgr::Instance().game_table_mgr;
    const auto ranks = registry ? registry->Get<Table::RankingTypeToFishTable>() : nullptr;
    if (ranks) rankingfish_List = ranks->List();
  }
  if (!Network::HttpClient::client) return;
  const PlayerData& player = PlayerData::Instance();
  const engine::Handle<UIAgroFisheryCenter> self(this);
  // A failed reply still lists every fish, with no score.
  Network::HttpClient::client->Post<Shared::Fishing_Ranking_AllScoreReq, Shared::Fishing_Ranking_AllScoreAck>(
      Shared::Fishing_Ranking_AllScoreReq(player.id, player.nick),
      [self](const std::string&, Shared::Fishing_Ranking_AllScoreAck& ack, Shared::HttpActionResult&) {
        if (self) self->OnFishRecordScores(&ack);
      });
}

// Replaces the whole list, so a second reply does not add its lines to those of the first.
void UIAgroFisheryCenter::OnFishRecordScores(const Shared::Fishing_Ranking_AllScoreAck* ack) {
  if (!_list_FishRecord) return;
  ClearCells(*_list_FishRecord);
  for (std::size_t i = 0; i < rankingfish_List.size(); ++i) {
    const Shared::rankingtypeto_fish_spec& row = rankingfish_List[i];
    FishRecordScrollItem& line = FishRecordScrollItem::Build(*_list_FishRecord, "Row_" + std::to_string(i));
    line.SetDatas(static_cast<std::uint32_t>(row.FishType), static_cast<Shared::eContestFishRankType>(row.RankingType),
                  ack);
    // A line is built for every contest fish, but only the first _show_count are visible: with a
    // value of 3, Row_0 to Row_2 show and Row_3 onwards are hidden.
    line.gameObject().SetActive(static_cast<int>(i) < _show_count);
  }
  FishingLayout::LayOut(*_list_FishRecord);
}

// Refills the sort box at every showing, so its texts follow the current language, and then
// rebuilds the cells.
void UIAgroFisheryCenter::SetFishShopTab() {
  ShowTab(Tab::Fish_Shop);
  if (_drop_Sort) {
    _drop_Sort->ClearOptions();
    // The order matters: OnClickDropDown reads index 1 as the sort by amount and anything else as
    // the sort by item id, and the line below uses the number of _cur_Sort as the index.
    _drop_Sort->AddOptions({TextOf("fishstore_sort_nomal"), TextOf("fishstore_sort_quantity")});
    // Set without notifying, since the event would rebuild the cells here and the call below would
    // build them a second time.
    _drop_Sort->SetValueWithoutNotify(static_cast<int>(_cur_Sort));
  }
  RefreshFishShopScroll();
}

void UIAgroFisheryCenter::OnClickDropDown(int index) {
  _cur_Sort = index == 1 ? Fish_Sort::Amount : Fish_Sort::Item_ID;
  RefreshFishShopScroll();
}

// Rebuilds the shop from the player's items: gathers the fish, sorts them, splits them into stacks
// and makes one cell per stack. It runs when the tab is shown, when the sort changes and after a
// sale, so the balances are renewed here too.
void UIAgroFisheryCenter::RefreshFishShopScroll() {
  SetBalances();
  if (_list_FishShop) ClearCells(*_list_FishShop);
  _TabItem_List.clear();
  const auto items = Items();
  for (const auto& [id, held] : PlayerData::Instance().items) {
    // An item without a table row is left out, as its type cannot be told. With no table at all,
    // the list stays empty.
    const Shared::item_spec* row = items ? items->TryGet(id) : nullptr;
    if (row != nullptr && row->type == Shared::eItemType::Fish) _TabItem_List.push_back(held);
  }
  // True for an empty list and also when every fish kept has a count of 0, so an entry left at
  // zero after a sale does not hide the notice.
  const bool none = std::none_of(_TabItem_List.begin(), _TabItem_List.end(),
                                 [](const Shared::ItemData& held) { return held.count > 0; });
  if (_group_No_Item) _group_No_Item->SetActive(none);
  if (_TabItem_List.empty()) return;
  if (_cur_Sort == Fish_Sort::Item_ID) {
    std::sort(_TabItem_List.begin(), _TabItem_List.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  } else {
    // Largest count first. std::sort is not stable, so fish with equal counts come in no promised
    // order.
    std::sort(_TabItem_List.begin(), _TabItem_List.end(),
              [](const auto& a, const auto& b) { return a.count > b.count; });
  }
  if (!_list_FishShop) return;
  const engine::Handle<UIAgroFisheryCenter> self(this);
  int index = 0;
  for (const FishTrade::Stack& stack : FishTrade::Stacks(_TabItem_List)) {
    // The table needs no null test here: without it the list above would be empty and the function
    // would have returned.
    const Shared::item_spec* row = items->TryGet(stack.item_id);
    if (row == nullptr) continue;
    // The index rises only when a cell is made, so a skipped stack leaves no gap in the names.
    engine::GameObject& cell = WidgetBuilder::Panel(*_list_FishShop, "Cell_" + std::to_string(index++));
    // A cell is given its stack's own count and also the item's total, capped to fit 32 bits. The
    // callback passes a total on, so the sale pop-up is not limited to the one stack that was
    // touched.
    InvenBagScrollItem::Build(cell).SetFishShop(
        *row, static_cast<std::int32_t>(stack.count), static_cast<std::int32_t>(std::min<std::int64_t>(stack.total, INT32_MAX)),
        [self](std::int32_t total, engine::GameObject*, const Shared::item_spec& spec) {
          if (self) self->OpenFishShopPopup(total, spec.id);
        });
  }
  // Laid out once, after the last cell has been added.
  FishingLayout::LayOut(*_list_FishShop);
}

// Looks the row up again by id, so the cell's callback does not have to keep a reference into the
// table.
void UIAgroFisheryCenter::OpenFishShopPopup(std::int64_t total, std::uint32_t item_id) {
  const auto items = Items();
  const Shared::item_spec* row = items ? items->TryGet(item_id) : nullptr;
  if (!_uiRoot || row == nullptr) return;
  auto* pop = _uiRoot->UiOpen<PopFishSell>(zarvo::vrell::Common::Ui_Type::UI_Pop_FishSell);
  if (pop == nullptr) return;
  const engine::Handle<UIAgroFisheryCenter> self(this);
  // The building goes along for the sale's analytics. The refresh action tests the handle because
  // the reply can arrive after this screen has gone.
  pop->SetFishData(_builing_id, item_id, static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX)), *row,
                   [self] {
                     if (self) self->RefreshFishShopScroll();
                   });
}

// Checks a purchase before the player is asked to confirm it. An empty count is tested first so
// that it gets its own message; a missing price is treated like a balance that is too small.
void UIAgroFisheryCenter::CheckPopup(std::uint32_t item_id, std::int64_t count, const Shared::item_price_spec* price) {
  if (!_uiRoot) return;
  if (count <= 0) {
    _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("fishstore_acquire_empty"));
    return;
  }
  if (price == nullptr || !PlayerData::Instance().IsCheckCost(price, count)) {
    _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("Character_Choice_Invalid_Goods_NotEnough"));
    return;
  }
  auto* cost = _uiRoot->UiOpen<PopCost>(zarvo::vrell::Common::Ui_Type::UI_PopCost);
  if (cost == nullptr) return;
  const engine::Handle<UIAgroFisheryCenter> self(this);
  // Copied because `price` points into the hook row's own data, which the next SetDatas replaces,
  // while the confirm may come much later.
  const Shared::item_price_spec row = *price;
  cost->SetData(PopCostData(Shared::GoodsData(price->cost_id, FishTrade::Amount(price->price, count), engine::DateTime()),
                            "Popup_fishstore_ask", "Popup_fishstore_Title", "Popup_Iayerback_Button_Confirm",
                            [self, item_id, count, row] {
                              if (self) self->ReqBuyHook(item_id, count, row);
                            },
                            false));
}

// The reply's handler carries the price and count of this request, so the purchase is booked with
// what was confirmed even if the rows have been refilled since.
void UIAgroFisheryCenter::ReqBuyHook(std::uint32_t item_id, std::int64_t count, const Shared::item_price_spec& price) {
  const engine::Handle<UIAgroFisheryCenter> self(this);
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

// Handles the reply to a purchase. An error or a reply of another type books nothing; only a real
// trade reply changes the player's data.
void UIAgroFisheryCenter::OnBought(Shared::ActionResultBase& ack, const Shared::item_price_spec& price,
                                   std::int64_t count) {
  if (!_uiRoot) return;
  if (ack.error != Shared::eError::None) {
    _uiRoot->CloseLoading();
    _uiRoot->IsErrorPopOn(ack.error);
    // A refused purchase redraws the rows and balances too, from player data this reply has not
    // changed.
    SetGearTab();
    SetBalances();
    return;
  }
  // The type first: a reply of another kind is no purchase, so no success toast.
  const auto* trade = dynamic_cast<const Shared::Shop_TradeAck*>(&ack);
  if (trade == nullptr) {
    _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("Toastmessage_wrong_fishhole_dataerror"));
    return;
  }
  _uiRoot->ShowToast(TextOf("Toastmessage_Itembuy"));
  // Has to come before the two redraws below, which read the count held and the balances from the
  // player's data. The `false` marks a purchase.
  FishTrade::ApplyTrade(price, count, false, trade->item_id, trade->remains);
  SetGearTab();
  SetBalances();
  GameManager::AdBrixManager::Instance().SendBuyHook(trade->item_id, count);
}

// Sends the building's exit command with the two parameters this screen was opened with, and then
// closes the layer. The close button ends here too, so both ways out send the command.
void UIAgroFisheryCenter::CloseLayer() {
  brenn::system::CommandInfo exit;
  exit.command_type = brenn::system::CMD_BUILDING_EXIT;
  exit.param_1 = _commandInfo.param_1;
  exit.param_2 = _commandInfo.param_2;
  brenn::system::CommandMgr::Instance().Invoke(exit);
  UiBase::CloseLayer();
}

}  // namespace zarvo::vrell::Ui::Common
