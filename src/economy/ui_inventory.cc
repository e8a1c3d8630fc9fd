/*
 * Runs the inventory window: Build makes the widgets, OpenUI fills them from PlayerData, and the
 * tab handlers swap the balance page and the bag page. On the bag page a filter goes through
 * RefreshBagScroll into pooled cells, which hand a touch back to OpenDetailPopup. An upgrade goes
 * from the table's next level through a cost pop-up and a server request to OnInvenUpgrade, whose
 * pop-up leads back to OpenUI for a redraw. Build has to come before OpenUI, and a set _uiRoot is
 * taken as the sign that setup is done.
 */
#include "src/economy/ui_inventory.h"

#include <utility>

#include "platform/tween/value_tweener.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle_group.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/sound_manager.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/economy/economy_layout.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/broadcast_manager.h"
#include "src/ui/pop_cost.h"
#include "src/ui/pop_item_detail.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/world/game_hud.h"
#include "src/world/game_world.h"
#include "src/world/world_system.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using GameManager::SoundManager;
using Player::PlayerData;
using zarvo::vrell::Common::E_UI_Popup_Kind;

std::string TextOf(const std::string& key) {
  return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key);
}

// Null while the table registry is not there, so callers test the result before they look up a
// row.
template <class T>
std::shared_ptr<T> TableOf() {
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  return registry ? registry->Get<T>() : nullptr;
}

// The drop-down's options, in order.
constexpr const char* kFilterKeys[] = {"Inventory_Bag_Tab_All",      "Inventory_Bag_Tab_Waste",
                                       "Inventory_Bag_Tab_Recycle",  "Inventory_Bag_Tab_Material",
                                       "Inventory_Bag_Tab_Fish",     "Inventory_Bag_Tab_Crop"};

// Makes one toggle with a stretched text under it. The text comes back through label because the
// caller keeps it in _obj_Texts, where SetToggleText recolours it.
engine::ui::Toggle& Tab(engine::GameObject& parent, const char* name, engine::ui::Text*& label) {
  engine::GameObject& toggle = WidgetBuilder::Panel(parent, name);
  toggle.AddComponent<engine::ui::Image>();
  auto& tg = toggle.AddComponent<engine::ui::Toggle>();
  label = &WidgetBuilder::Text(toggle, "Label");
  WidgetBuilder::Stretch(label->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  return tg;
}

// A tab of the column on the left.
constexpr engine::Vector2 kTab{300, 110};
// The row of buttons along the bottom.
constexpr float kFoot = 120;
// A bar of the cabinet's chart.
constexpr engine::Vector2 kChart{160, 400};
// Height of the drop-down; the bag's scroll area starts this much plus one gap below the top of
// its page.
constexpr float kSortHeight = 90;
// The bag's cells to a row.
constexpr int kCellColumns = 7;

}  // namespace

// Makes the whole widget tree under root and stores the handles that the other methods use without
// a null test, so it must have run before any of them. It reads no player data; the texts stay
// unfilled until OpenUI.
void UIInventory::Build(engine::GameObject& root) {
  using namespace EconomyLayout;
  // The title, the load and the close along the top, the tabs down the left
  // side, the chosen tab's page filling the rest above a row of buttons.
  FillScreen(root);
  auto& inven = root.AddComponent<UIInventory>();
  // The listeners capture this handle instead of a reference and test it first, so a touch that
  // arrives after the component is gone does nothing.
  const engine::Handle<UIInventory> self(&inven);
  inven._txt_title = &WidgetBuilder::Text(root, "_txt_title");
  WidgetBuilder::Place(inven._txt_title->gameObject(), Anchor::TopLeft, {kSide, -kEnd}, {800, kTitle});
  inven._text_BagSlider = &WidgetBuilder::Text(root, "_text_BagSlider");
  WidgetBuilder::Place(inven._text_BagSlider->gameObject(), Anchor::TopRight, {-(kSide + kClose.x + kGap), -kEnd},
                       {300, kTitle});

  constexpr float kBelowTitle = kEnd + kTitle + kGap;
  engine::GameObject& tabs = WidgetBuilder::Panel(root, "Tabs");
  WidgetBuilder::Place(tabs, Anchor::TopLeft, {kSide, -kBelowTitle}, {kTab.x, 2 * kTab.y + kGap});
  auto& group = tabs.AddComponent<engine::ui::ToggleGroup>();
  // Tab overwrites this on each call, so it is copied into _obj_Texts before the next tab is made.
  // Slot 0 is the cabinet and slot 1 the bag, the numbers SetToggleText expects.
  engine::ui::Text* label = nullptr;
  inven._toggle_Inven_Cabinet = &Tab(tabs, "_toggle_Inven_Cabinet", label);
  inven._obj_Texts[0] = label;
  inven._toggle_Inven_Bag = &Tab(tabs, "_toggle_Inven_Bag", label);
  inven._obj_Texts[1] = label;
  WidgetBuilder::Place(inven._toggle_Inven_Cabinet->gameObject(), Anchor::Top, {0, 0}, kTab);
  WidgetBuilder::Place(inven._toggle_Inven_Bag->gameObject(), Anchor::Top, {0, -(kTab.y + kGap)}, kTab);
  // The toggles join their group before the listeners are added, so a change of state caused by
  // joining cannot reach the handlers.
  for (auto* toggle : {inven._toggle_Inven_Cabinet.get(), inven._toggle_Inven_Bag.get()}) toggle->set_group(&group);
  inven._toggle_Inven_Cabinet->onValueChanged.Add([self](bool on) {
    if (self) self->OnCabinetToggleValueChange(on);
  });
  inven._toggle_Inven_Bag->onValueChanged.Add([self](bool on) {
    if (self) self->OnBagToggleValueChange(on);
  });

  // Both pages take the same place, right of the tabs.
  const auto page = [](engine::GameObject& object) {
    // The insets keep the page clear of its neighbours: the tab column on the left, the button row
    // below and the title row above. A change to kTab or kFoot moves the page with it.
    WidgetBuilder::Stretch(object, Anchor::BottomLeft, Anchor::TopRight, {kSide + kTab.x + kGap, kEnd + kFoot + kGap},
                           {-kSide, -kBelowTitle});
  };
  engine::GameObject& cabinet = WidgetBuilder::Panel(root, "_group_Cabinet");
  page(cabinet);
  inven._group_Cabinet = &cabinet;
  inven._text_Cabinet_Storage_Num = &WidgetBuilder::Text(cabinet, "_text_Cabinet_Storage_Num");
  WidgetBuilder::Place(inven._text_Cabinet_Storage_Num->gameObject(), Anchor::TopLeft, {0, 0}, {500, 80});
  inven._text_Cabinet_Deposit_Num = &WidgetBuilder::Text(cabinet, "_text_Cabinet_Deposit_Num");
  WidgetBuilder::Place(inven._text_Cabinet_Deposit_Num->gameObject(), Anchor::TopLeft, {0, -(80 + kGap)}, {500, 80});
  // The chart only shows the shares: its bars take no touch.
  for (std::size_t i = 0; i < inven._asset_Composition_Images.size(); ++i) {
    engine::GameObject& bar = WidgetBuilder::Panel(cabinet, "Chart_" + std::to_string(i));
    // Slots stand side by side, one bar width plus a gap apart: slot 2 starts at 2 * (160 + kGap).
    WidgetBuilder::Place(bar, Anchor::BottomLeft, {static_cast<float>(i) * (kChart.x + kGap), 0}, kChart);
    inven._asset_Composition_Images[i] = &WidgetBuilder::Decoration(bar, "Bar");
    // The bar ends 60 below the top of its 400 high slot, so it is 340 high and leaves room for
    // the 50 high share text above it.
    WidgetBuilder::Stretch(inven._asset_Composition_Images[i]->gameObject(), Anchor::BottomLeft, Anchor::TopRight,
                           {0, 0}, {0, -60});
    inven._asset_Composition_Images[i]->set_fillMethod(engine::ui::Image::FillMethod::Vertical);
    inven._asset_Composition_Text[i] = &WidgetBuilder::Text(bar, "Share");
    WidgetBuilder::Place(inven._asset_Composition_Text[i]->gameObject(), Anchor::Top, {0, 0}, {kChart.x, 50});
  }

  engine::GameObject& bag = WidgetBuilder::Panel(root, "_group_Bag");
  page(bag);
  inven._group_Bag = &bag;
  // Hidden from the start, as OpenUI begins on the cabinet; SetBagData turns it on.
  bag.SetActive(false);
  inven._group_No_Item = &WidgetBuilder::Panel(bag, "_group_No_Item");
  WidgetBuilder::AtCentre(*inven._group_No_Item, {0, 0}, {600, 200});
  engine::GameObject& scroll = WidgetBuilder::Panel(bag, "_scroll_Bag");
  WidgetBuilder::Stretch(scroll, Anchor::BottomLeft, Anchor::TopRight, {0, 0}, {0, -(kSortHeight + kGap)});
  scroll.AddComponent<engine::ui::Image>();
  inven._scroll_Bag = &scroll.AddComponent<CustomScrollRect>();
  WidgetBuilder::ScrollCells(*inven._scroll_Bag, InvenBagScrollItem::kCellSize, {kGap, kGap}, kCellColumns);
  engine::GameObject& drop = WidgetBuilder::Panel(bag, "_drop_Sort");
  WidgetBuilder::Place(drop, Anchor::TopRight, {0, 0}, {320, kSortHeight});
  drop.AddComponent<engine::ui::Image>();
  inven._drop_Sort = &drop.AddComponent<engine::ui::Dropdown>();
  engine::ui::Text& caption = WidgetBuilder::Text(drop, "Label");
  WidgetBuilder::Stretch(caption.gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  inven._drop_Sort->set_captionText(&caption);
  // The listener gets the option's index, which FilterOf turns into an item type; the order of
  // kFilterKeys therefore decides what each option lists.
  inven._drop_Sort->onValueChanged.Add([self](int num) {
    if (self) self->OnClickDropDown(num);
  });

  engine::ui::Button& bank = WidgetBuilder::Button(root, "btn_Bank");
  WidgetBuilder::Place(bank.gameObject(), Anchor::BottomLeft, {kSide, kEnd}, {kWide.x, kFoot});
  bank.onClick.Add([self] {
    if (self) self->OnClickBankButton();
  });
  engine::ui::Button& rocket = WidgetBuilder::Button(root, "_obj_RocketBtn");
  WidgetBuilder::Place(rocket.gameObject(), Anchor::BottomLeft, {kSide + kWide.x + kGap, kEnd}, {kWide.x, kFoot});
  inven._obj_RocketBtn = &rocket.gameObject();
  rocket.onClick.Add([self] {
    if (self) self->OnClickRocketButton();
  });
  engine::ui::Button& plus = WidgetBuilder::Button(root, "btn_StoragePlus");
  WidgetBuilder::Place(plus.gameObject(), Anchor::BottomRight, {-kSide, kEnd}, {kWide.x, kFoot});
  plus.onClick.Add([self] {
    if (self) self->OnClickStoragePlusButton();
  });
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  TopRightClose(close.gameObject());
  close.onClick.Add([self] {
    if (self) self->OnClickCloseButton();
  });
}

// FirstSetData goes ahead of the base call because it returns at once when _uiRoot is already set;
// the other way round it could skip the cell pool and the tab colour.
void UIInventory::SetInit() {
  FirstSetData();
  UiBase::SetInit();
}

// One-time setup of what Build leaves open. It needs the scroll area from Build and does nothing
// once _uiRoot is set.
void UIInventory::FirstSetData() {
  if (_uiRoot) return;
  // The scroll area gets the cell template first, since the pool of 20 is made right after. It
  // takes the address of a member, so the template has to live as long as the scroll area uses it.
  _scroll_Bag->Initialize(&_scrollItem_Bag);
  _scroll_Bag->PoolingScrollItem(kPooledCells);
  // Turns "#2F6BFF" into red 47, green 107, blue 255, the colour of the chosen tab. It has to
  // happen before the first SetToggleText.
  engine::ColorUtility::TryParseHtmlString(_txt_TgOn, _color_TgOn);
}

// Opens the window and also serves as its refresh: the upgrade's pop-ups call it again so that
// load, balance and title are read anew. Each call goes back to the cabinet tab, whichever was
// chosen before.
void UIInventory::OpenUI() {
  if (!_uiRoot) SetInit();
  CheckLoginType();
  SetDatas();
  SetSlider();
  gameObject().transform().SetAsLastSibling();
  gameObject().SetActive(true);
}

void UIInventory::CloseUI() {
  CloseLayer();
  gameObject().SetActive(false);
}

// Stops the chart before the base class closes the layer, so no animation goes on moving a bar of
// a closed window. CloseUI adds the hiding of the object.
void UIInventory::CloseLayer() {
  _tw_Chart.Kill();
  _tw_Chart = {};
  UiBase::CloseLayer();
}

// Shows the rocket button only when the player's stored country equals KEY_NATION_KR; the login
// itself is not looked at.
void UIInventory::CheckLoginType() {
  const PlayerData& player = PlayerData::Instance();
  _obj_RocketBtn->SetActive(player.local_info_data.str_server_Local_Country == PlayerData::KEY_NATION_KR);
}

void UIInventory::SetDatas() {
  // Both toggles are set without notice, so neither handler runs here and the page is filled once,
  // by the direct call below.
  _toggle_Inven_Cabinet->SetIsOnWithoutNotify(true);
  _toggle_Inven_Bag->SetIsOnWithoutNotify(false);
  SetToggleText(0);
  if (_toggle_Inven_Cabinet->isOn()) {
    SetCabinetData();
  } else {
    SetBagData();
  }
}

// Writes the load as held/limit, so 12 of 50 reads "12/50", and puts the player's nick into the
// title. Both are plain snapshots: a changed capacity shows only when this runs again.
void UIInventory::SetSlider() {
  PlayerData& player = PlayerData::Instance();
  _text_BagSlider->set_text(Util::StringFormat::Format("{0}/{1}", player.GetCurrentCapacity(), player.inventory_Size));
  _txt_title->set_text(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
      "Inventory_Main_Title_name", {player.nick}));
}

// Colours the label at index num and turns the others white, so at most one stands out; 0 is the
// cabinet, 1 the bag.
void UIInventory::SetToggleText(std::int32_t num) {
  for (std::size_t i = 0; i < _obj_Texts.size(); ++i) {
    _obj_Texts[i]->set_color(static_cast<std::int32_t>(i) == num ? _color_TgOn : engine::Color::white());
  }
}

void UIInventory::OnCabinetToggleValueChange(bool isOn) {
  if (!_uiRoot) return;
  SetToggleText(0);
  // Only the tab that was turned on fills its page. That call also hides the other page, so the
  // tab turned off has nothing to do here.
  if (isOn) SetCabinetData();
}

void UIInventory::OnBagToggleValueChange(bool isOn) {
  if (!_uiRoot) return;
  SetToggleText(1);
  if (isOn) SetBagData();
}

// Shows the Qel balance in both number fields and plays the chart. The whole balance counts as a
// single share: the first label reads 100, the other three 0, and only the first bar grows.
void UIInventory::SetCabinetData() {
  _group_Cabinet->SetActive(true);
  _group_Bag->SetActive(false);
  const std::string balance = std::to_string(PlayerData::Instance().GetQelCnt());
  _text_Cabinet_Storage_Num->set_text(balance);
  _text_Cabinet_Deposit_Num->set_text(balance);
  for (std::size_t i = 0; i < _asset_Composition_Text.size(); ++i) {
    _asset_Composition_Text[i]->set_text(i == 0 ? "100" : "0");
    _asset_Composition_Images[i]->set_fillAmount(0);
  }
  // Choosing the tab again during the animation would otherwise leave two tweens driving the same
  // bar.
  _tw_Chart.Kill();
  // The tween holds the bar's handle, not this window, and tests it on each read and write, so a
  // destroyed bar reads as 0 and is not written. The fill runs from the 0 set above to 1.0 with a
  // duration of 2.0.
  const engine::Handle<engine::ui::Image> bar = _asset_Composition_Images[0];
  _tw_Chart = engine::tween::To<float>([bar] { return bar ? bar->fillAmount() : 0.0f; },
                                       [bar](float value) {
                                         if (bar) bar->set_fillAmount(value);
                                       },
                                       1.0f, 2.0f);
}

void UIInventory::SetBagData() {
  _group_Bag->SetActive(true);
  _group_Cabinet->SetActive(false);
  // The options are made again on each visit; without clearing them first, the six entries would
  // pile up with every change to this tab.
  _drop_Sort->ClearOptions();
  std::vector<std::string> options;
  for (const char* key : kFilterKeys) options.push_back(TextOf(key));
  _drop_Sort->AddOptions(options);
  _drop_Sort->RefreshShownValue();
  // None is the unfiltered list, matching the first option.
  RefreshBagScroll(Shared::eItemType::None);
}

// Options 0 to 3 are cast straight to the enum, so option 2 gives the item type with value 2; 4
// and 5 need their own cases. Reordering kFilterKeys or the enum's first values means changing
// this too.
Shared::eItemType UIInventory::FilterOf(std::int32_t num) {
  if (num == 4) return Shared::eItemType::Fish;
  if (num == 5) return Shared::eItemType::Max;
  return static_cast<Shared::eItemType>(num);
}

void UIInventory::OnClickDropDown(std::int32_t num) { RefreshBagScroll(FilterOf(num)); }

// Rebuilds the bag list in two passes: the first picks the held items that pass the filter, the
// second splits each into cells of at most ten units. Picking first lets the empty notice be set
// before any cell is made.
void UIInventory::RefreshBagScroll(Shared::eItemType item_type) {
  _scroll_Bag->ClearItems();
  // Pooled cells keep the name of their last use. Putting the template's name back stops a search
  // for "Cell_5" from finding a leftover when the new list is shorter.
  for (const auto& cell : _scroll_Bag->items()) {
    if (cell) cell->set_name(_scrollItem_Bag.name);
  }
  _bag_item_index = 0;
  _TabItem_List.clear();
  const auto items = TableOf<Table::ItemTable>();
  const PlayerData& player = PlayerData::Instance();
  for (const auto& [id, held] : player.items) {
    const Shared::item_spec* row = items ? items->TryGet(id) : nullptr;
    // Items with no row in the table are left out, and so is everything when the table itself is
    // missing. The list is then empty, which is why the second loop can use items without a null
    // test.
    if (row == nullptr) continue;
    // Without a filter, CheckInvenShowItem decides which types belong in the bag; with one, the
    // type must match exactly.
    const bool selected =
        item_type == Shared::eItemType::None ? PlayerData::CheckInvenShowItem(row->type) : row->type == item_type;
    // Stores a copy, so the list does not follow later changes to the player's items until the
    // next refresh.
    if (selected) _TabItem_List.push_back(held);
  }
  _group_No_Item->SetActive(_TabItem_List.empty());
  for (const Shared::ItemData& held : _TabItem_List) {
    const Shared::item_spec* row = items->TryGet(held.id);
    if (row == nullptr) continue;
    const std::int64_t n = held.count;
    // A count of 23 gives two cells of 10 here and one of 3 below; a count of 20 gives two cells
    // and no remainder. The index passed along is moved on by SetBagScrollItems itself.
    for (std::int64_t full = 0; full < n / _MAX_SCROLL_ITEM_LIMIT; ++full) {
      SetBagScrollItems(*row, _MAX_SCROLL_ITEM_LIMIT, _bag_item_index);
    }
    if (n % _MAX_SCROLL_ITEM_LIMIT > 0) {
      SetBagScrollItems(*row, static_cast<std::int32_t>(n % _MAX_SCROLL_ITEM_LIMIT), _bag_item_index);
    }
  }
  // The cells stand in their places at once, from the top of the list, so a
  // touch right after the filter finds each where it shows.
  _scroll_Bag->content()->set_anchoredPosition(engine::Vector2::zero());
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*_scroll_Bag->content());
}

// Fills one pooled cell and appends it to the list. The caller passes the current _bag_item_index,
// and this method raises it only after a cell was really filled, so the names run from Cell_0
// without gaps.
void UIInventory::SetBagScrollItems(const Shared::item_spec& itemspec, std::int32_t count, std::int32_t item_index) {
  engine::GameObject* cell = _scroll_Bag->AddScrollItem();
  if (cell == nullptr) return;
  // Named by place, so the cells can be found by path in list order.
  cell->set_name("Cell_" + std::to_string(item_index));
  // A reused cell may stand anywhere among the children. Moving it to the end makes child order
  // equal list order, which ShownCells relies on.
  cell->transform().SetAsLastSibling();
  const engine::Handle<UIInventory> self(this);
  cell->GetComponent<InvenBagScrollItem>()->SetDatas(
      itemspec, count,
      [self](std::int32_t index, engine::GameObject* object, const Shared::item_spec& spec) {
        if (self) self->OpenDetailPopup(index, object, spec);
      },
      item_index);
  cell->SetActive(true);
  ++_bag_item_index;
}

// Walks the children in order and skips the inactive ones, which are pooled cells not in use.
std::vector<InvenBagScrollItem*> UIInventory::ShownCells() const {
  std::vector<InvenBagScrollItem*> cells;
  for (engine::Transform* child : _scroll_Bag->content()->children()) {
    if (child->gameObject().activeSelf()) cells.push_back(child->gameObject().GetComponent<InvenBagScrollItem>());
  }
  return cells;
}

void UIInventory::OpenDetailPopup(std::int32_t item_index, engine::GameObject* cell, const Shared::item_spec& spec) {
  if (!_uiRoot) return;
  if (auto* pop = _uiRoot->GetOpenUi<PopItemDetail>(Ui_Type::UI_ItemDetail)) pop->OpenPopup(item_index, cell, spec);
}

// Starts the paid upgrade. It looks up the level after the player's current one; no such row means
// the top level is reached, and a notice is shown instead of the cost pop-up. Nothing is sent or
// paid until the player confirms.
void UIInventory::OnClickStoragePlusButton() {
  const auto levels = TableOf<Table::Inventory_LevelTable>();
  if (!levels || !_uiRoot) return;
  const Shared::inventory_level_spec* next = levels->NextLevel(PlayerData::Instance().inventory_Lv);
  if (next == nullptr) {
    _uiRoot->ShowPopup(E_UI_Popup_Kind::E_Popup_Single_Button_Warring, TextOf("Inventory_Extend_Popup_Title"),
                       TextOf("Inventory_Extend_Popup_Max"), "", "", "", nullptr, nullptr, 0, false);
    return;
  }
  auto* cost = _uiRoot->GetOpenUi<PopCost>(Ui_Type::UI_PopCost);
  if (cost == nullptr) return;
  const engine::Handle<UIInventory> self(this);
  // Copied, because the confirm callback runs after this method has returned and the local table
  // pointer is gone.
  const Shared::inventory_level_spec row = *next;
  cost->SetData(PopCostData(Shared::GoodsData(row.cost_id, row.cost, engine::DateTime()), "Inventory_Extend_Popup_Ask",
                            "Inventory_Extend_Popup_Title", "Inventory_Extend_Popup_Button_Confirm",
                            [self, row] {
                              if (self) self->ReqInvenUpgrade(row);
                            },
                            false));
}

// Checks the balance on the client and sends the request, with the cost still untouched. Both the
// shortage pop-up and a failed request lead back to OpenUI.
void UIInventory::ReqInvenUpgrade(const Shared::inventory_level_spec& spec) {
  PlayerData& player = PlayerData::Instance();
  // Only these two currencies can pay. A balance equal to the cost is enough: 500 held covers 500,
  // 499 does not. A row with another cost_id counts as not covered.
  const bool covered = (spec.cost_id == PlayerData::kRocks && player.GetRocksCnt() >= spec.cost) ||
                       (spec.cost_id == PlayerData::kQel && player.GetQelCnt() >= spec.cost);
  const engine::Handle<UIInventory> self(this);
  const auto reopen = [self] {
    if (self) self->OpenUI();
  };
  if (!covered) {
    if (_uiRoot) {
      _uiRoot->ShowPopup(E_UI_Popup_Kind::E_Popup_Single_Button_Single_Action, TextOf("Inventory_Extend_Popup_Title"),
                         TextOf("Inventory_Extend_Popup_Lack"), "", "", "", reopen, nullptr, 0, false);
    }
    return;
  }
  // Each request carries the row it pays for: a refused or later one must
  // not change what an earlier one pays.
  net::NetProtocolMgr::Instance().Send<Shared::Inventory_LevelReq, Shared::Inventory_LevelAck>(
      Shared::Inventory_LevelReq(),
      [self, spec](Shared::ActionResultBase& ack) {
        if (self) self->OnInvenUpgrade(ack, spec);
      },
      [reopen](Shared::eError) { reopen(); });
}

// Applies the upgrade once the server has agreed. The new level and size come from the reply, the
// price from the row the request carried; the error and type tests come first, so a refused
// upgrade changes nothing and costs nothing.
void UIInventory::OnInvenUpgrade(Shared::ActionResultBase& ack, const Shared::inventory_level_spec& row) {
  if (_uiRoot && _uiRoot->IsErrorPopOn(ack.error)) return;
  const auto* reply = dynamic_cast<const Shared::Inventory_LevelAck*>(&ack);
  if (ack.error != Shared::eError::None || reply == nullptr) return;
  PlayerData& player = PlayerData::Instance();
  player.UpgradeInventory(reply->next_level, reply->size);
  // The reply's balance is not used here, so the cost is taken off the local one, from the same
  // currency that ReqInvenUpgrade checked.
  if (row.cost_id == PlayerData::kRocks) {
    player.MinusRocks(row.cost);
  } else if (row.cost_id == PlayerData::kQel) {
    player.MinusQel(row.cost);
  }
  if (_uiRoot) {
    const engine::Handle<UIInventory> self(this);
    _uiRoot->ShowPopup(E_UI_Popup_Kind::E_Popup_Single_Button_Single_Action, TextOf("Inventory_Extend_Popup_Title"),
                       TextOf("Inventory_Extend_Popup_Ok"), "", "", "",
                       [self] {
                         if (self) self->OpenUI();
                       },
                       nullptr, 0, false);
  }
  GameManager::AdBrixManager::Instance().SendInvenUpgrade(row.cost_id, row.cost);
}

// Teleports to the bank, from the field only; in any other room the button does nothing. Music,
// target, minimap and broadcast are switched for the bank room, and the window closes last.
void UIInventory::OnClickBankButton() {
  if (PlayerData::Instance().actor_stat.room_type != Shared::eRoomtype::Field) return;
  World::WorldSystem::Instance().GoRoom(kBankBuilding);
  SoundManager& sound = SoundManager::Instance();
  sound.SetBankRoomVolume(static_cast<std::int32_t>(Shared::eBuildingType::Bank));
  sound.PlayBGM(zarvo::vrell::Common::SoundType_BGM, SoundManager::Name_Bank_BGM);
  if (World::Game_World::_inst) World::Game_World::_inst->CloseTarget();
  if (Game_Hud::inst) Game_Hud::inst->ActivationHUDMiniMap(false);
  BroadcastManager::Instance().HideBroadcastUI();
  auto& analytics = GameManager::AdBrixManager::Instance();
  analytics.CallCustomEvent("Teleport_To_Bank");
  analytics.SendTeleportToBankOnce();
  CloseUI();
}

// Teleports to the rocket from any room type, unlike the bank button.
void UIInventory::OnClickRocketButton() {
  World::WorldSystem::Instance().GoRoom(kRocketBuilding);
  if (World::Game_World::_inst) World::Game_World::_inst->CloseTarget();
  const PlayerData& player = PlayerData::Instance();
  const Shared::eRoomtype room = player.actor_stat.room_type;
  // The two building types need the minimap and the world music turned back on, at the player's
  // own music setting; elsewhere both are left as they are.
  if (room == Shared::eRoomtype::Building || room == Shared::eRoomtype::BuildingPrivate) {
    if (Game_Hud::inst) Game_Hud::inst->ActivationHUDMiniMap(true);
    SoundManager& sound = SoundManager::Instance();
    sound.SetVolume(zarvo::vrell::Common::SoundType_BGM, sound.isSoundOnoff_Music);
    sound.PlayBGM(zarvo::vrell::Common::SoundType_BGM, SoundManager::Name_World_BGM);
  }
  // The toast for section 1 is left out when the player's room_id is already 1.
  if (player.room_id != 1 && _uiRoot) _uiRoot->ShowSectionToast(1);
  auto& analytics = GameManager::AdBrixManager::Instance();
  analytics.CallCustomEvent("Teleport_To_Rocket");
  analytics.SendTeleportToRocketOnce();
  CloseUI();
}

}  // namespace zarvo::vrell::Ui::Common
