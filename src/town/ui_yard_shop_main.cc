/*
 * Runs the yard shop, where a category button picks an object to look at and buy. Build lays out
 * the widgets, OpenYardShopUI fetches the object table, and a category press puts a matching row
 * into cur_house_Object_Spec. The purchase steps share that selection: the buy button asks a
 * question, its callback sends the request, and the reply updates the player's data and shows a
 * message. With nothing selected, the buy button does nothing. Button, popup and network callbacks
 * hold a handle to the shop, as they can run after it is gone.
 */
#include "src/town/ui_yard_shop_main.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/scroll_rect.h"
#include "src/core/localization_mgr.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/house_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// The member names of eHouseCategory by value, as the category buttons pass them.
constexpr std::string_view kCategoryNames[] = {
    "None",     "Flower", "Tree",  "Swing", "Top", "Table", "Bench", "Sculpture", "Streetlamp", "Load",  "Fountain",
    "Wall",     "Chair",  "Bed",   "Carpet", "Sofa", "TV",  "Lamp",  "Pot",       "Desk",       "Deco", "Wardrobe"};

// The value is the index into kCategoryNames, so the order of that table must match the enum: 2
// gives "Tree", 11 "Wall". A value past the end, from 22 on, gives an empty name, which matches
// none of the category buttons.
std::string_view CategoryName(Shared::eHouseCategory category) {
  const auto value = static_cast<std::size_t>(category);
  return value < std::size(kCategoryNames) ? kCategoryNames[value] : std::string_view();
}

// The yard's categories, one button each.
constexpr std::string_view kYardCategories[] = {"Flower", "Tree",     "Swing", "Top",  "Table",   "Bench",
                                                "Sculpture", "Streetlamp", "Load", "Fountain", "Wall"};

// What the player reads for a category: a yard category's text under
// "House_Category_<name>" in the player's language, any other name as given.
std::string CategoryText(std::string_view name) {
  // "Flower" is looked up as "House_Category_Flower", while "Chair", which is not a yard category,
  // comes back unchanged.
  if (std::find(std::begin(kYardCategories), std::end(kYardCategories), name) == std::end(kYardCategories)) {
    return std::string(name);
  }
  return TextOf("House_Category_" + std::string(name));
}

}  // namespace

void UIYardShop_Main::Build(engine::GameObject& root) {
  WidgetBuilder::Stretch(root, Anchor::BottomLeft, Anchor::TopRight);
  // A pop-up over the yard: its ground takes every touch behind it; on the
  // panel in the middle the categories in a row along the top, scrolled
  // sideways, the object shown under them, the buy at the foot and the close
  // in the corner.
  WidgetBuilder::Backdrop(root, "_imgBack");
  auto& shop = root.AddComponent<UIYardShop_Main>();
  const engine::Handle<UIYardShop_Main> self(&shop);
  constexpr engine::Vector2 kPanel{1500, 860};
  constexpr engine::Vector2 kCategory{200, 110};
  constexpr float kMargin = 30;
  WidgetBuilder::Place(WidgetBuilder::Decoration(root, "_imgPanel").gameObject(), Anchor::Centre, {0, 0}, kPanel);
  engine::ui::Button& close = WidgetBuilder::Button(root, "_btn_Close");
  WidgetBuilder::Place(close.gameObject(), Anchor::Centre, {kPanel.x / 2 - kMargin - 50, kPanel.y / 2 - kMargin - 50},
                       {100, 100});
  close.onClick.Add([self] {
    if (self) self->OnClickCloseButton();
  });

  engine::GameObject& list = WidgetBuilder::Panel(root, "_scroll_Categories");
  // Left of the close, along the panel's top edge.
  const float listWidth = kPanel.x - 2 * kMargin - 100 - kMargin;
  WidgetBuilder::Place(list, Anchor::Centre,
                       {-kPanel.x / 2 + kMargin + listWidth / 2, kPanel.y / 2 - kMargin - kCategory.y / 2},
                       {listWidth, kCategory.y});
  list.AddComponent<engine::ui::Image>();
  engine::GameObject& categories =
      WidgetBuilder::ScrollList(list.AddComponent<engine::ui::ScrollRect>(), ListAxis::Horizontal, 10);
  categories.set_name("Categories");
  shop._Categories = &categories;
  for (const std::string_view category : kYardCategories) {
    engine::ui::Button& button = WidgetBuilder::Button(categories, "_btn_" + std::string(category));
    // Just the size is set; the position along the row comes from the list's layout, which
    // OpenYardShopUI forces.
    WidgetBuilder::Rect(button.gameObject()).set_sizeDelta(kCategory);
    engine::ui::Text& label = WidgetBuilder::Text(button.gameObject(), "txtCategory");
    WidgetBuilder::Stretch(label.gameObject(), Anchor::BottomLeft, Anchor::TopRight);
    label.set_text(CategoryText(category));
    // The captured view stays valid after the loop, since it points at a string literal. The
    // handler compares this raw name with CategoryName, so it must stay the untranslated one and
    // not the label's text.
    button.onClick.Add([self, category] {
      if (self) self->OnClickCatecoryButton(std::string(category));
    });
  }

  // The object: its category, number, name and description down the panel.
  const auto text = [&root](const char* name, float y, float height) -> engine::ui::Text& {
    engine::ui::Text& made = WidgetBuilder::Text(root, name);
    WidgetBuilder::Place(made.gameObject(), Anchor::Centre, {0, y}, {kPanel.x - 2 * kMargin, height});
    return made;
  };
  shop._txt_Cur_Category = &text("_txt_Cur_Category", 220, 70);
  shop._txt_Cube_ID = &text("_txt_Cube_ID", 140, 60);
  shop._txt_Cube_Name = &text("_txt_Cube_Name", 70, 60);
  shop._txt_Cube_Desc = &text("_txt_Cube_Desc", -70, 180);
  engine::ui::Button& buy = WidgetBuilder::Button(root, "_btn_Buy");
  // y = -430 + 30 + 65 = -335, which puts the button's lower edge at -400, one margin above the
  // panel's.
  WidgetBuilder::Place(buy.gameObject(), Anchor::Centre, {0, -kPanel.y / 2 + kMargin + 65}, {400, 130});
  buy.onClick.Add([self] {
    if (self) self->OnClickCubeItems();
  });
}

void UIYardShop_Main::OpenYardShopUI() {
  // The categories are laid out at once, so each stands where it is drawn
  // from the first frame.
  if (_Categories) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(WidgetBuilder::Rect(*_Categories));
  // The table is fetched on the first opening that finds it and kept from then on. If the registry
  // or the table is absent, the member stays empty and the next opening tries again. The layout
  // above runs either way.
  if (house_object_table) return;
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto table = registry ? registry->Get<Table::House_ObjectTable>() : nullptr;
  if (table) house_object_table = table->List();
}

void UIYardShop_Main::OnClickCatecoryButton(const std::string& category) {
  if (_txt_Cur_Category) _txt_Cur_Category->set_text(CategoryText(category));
  if (house_object_table) {
    for (const auto& row : *house_object_table) {
      // The first row of the category in table order is the one shown; later rows of the same
      // category are not reached.
      if (CategoryName(row.category) == category) {
        cur_house_Object_Spec = row;
        break;
      }
    }
  }
  // Before any object has been selected there is nothing to describe, so the heading alone
  // changes.
  if (!cur_house_Object_Spec) return;
  if (_txt_Cube_ID) _txt_Cube_ID->set_text(std::to_string(cur_house_Object_Spec->id));
  if (_txt_Cube_Name) _txt_Cube_Name->set_text(TextOf(cur_house_Object_Spec->string_id_name.value_or("")));
  if (_txt_Cube_Desc) _txt_Cube_Desc->set_text(TextOf(cur_house_Object_Spec->string_id_desc.value_or("")));
}

void UIYardShop_Main::OnClickCubeItems() {
  // Without _uiRoot the question cannot be shown, and no request is sent without it.
  if (!cur_house_Object_Spec || !_uiRoot) return;
  _uiRoot->ShowPopup(E_UI_Popup_Kind::E_Popup_Double_Button_Double_Action, TextOf("_꾸미기 오브젝트 구매"),
                     TextOf(std::to_string(cur_house_Object_Spec->id) + " 를 구매하시겠습니까?"), "",
                     TextOf("Popup_Iayerback_Button_Cancel"), TextOf("Popup_Iayerback_Button_Confirm"),
                     [self = engine::Handle<UIYardShop_Main>(this)] {
                       // The popup may be answered after the shop is gone, hence the test.
                       // ReqBuyObj reads the selection at this moment, not a copy taken when the
                       // question was asked.
                       if (self) self->ReqBuyObj();
                     },
                     nullptr, 0, true);
}

// Finds the id to order an object by. The object's own id wins if the store has an entry under it;
// otherwise the first store row with the same bundle and colour supplies its buy_id. For example,
// object 12 with no entry of its own, but a matching row whose buy_id is 40, is ordered as 40.
// With no store table or no match, the object's id is used.
std::uint32_t UIYardShop_Main::BuyIdOf(const Shared::house_object_spec& object) {
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto store = registry ? registry->Get<Table::House_StoreTable>() : nullptr;
  if (!store) return object.id;
  if (store->TryGet(object.id)) return object.id;
  for (const auto& row : store->List()) {
    if (row.bundle == object.bundle && row.color == object.color) return row.buy_id;
  }
  return object.id;
}

void UIYardShop_Main::ReqBuyObj() {
  if (!cur_house_Object_Spec) return;
  const engine::Handle<UIYardShop_Main> self(this);
  // The reply arrives later through one of two callbacks: the first passes the answer to OnBuy,
  // the second shows the error. Both test the handle, and the error path also needs _uiRoot for
  // its popup.
  net::NetProtocolMgr::Instance().Send<Shared::House_BuyReq, Shared::House_BuyAck>(
      Shared::House_BuyReq(BuyIdOf(*cur_house_Object_Spec), 1),
      [self](Shared::ActionResultBase& ack) {
        if (self) self->OnBuy(ack);
      },
      [self](Shared::eError error) {
        if (self && self->_uiRoot) self->_uiRoot->ShowNetErrorPopup(error);
      });
}

void UIYardShop_Main::OnBuy(Shared::ActionResultBase& ack) {
  // An answer can still carry an error of its own; when IsErrorPopOn reports one, nothing is
  // credited and no success message follows.
  if (!_uiRoot || _uiRoot->IsErrorPopOn(ack.error)) return;
  // The callback receives the base type, so the cast recovers the purchase answer; an answer of
  // another type is dropped without a message.
  auto* buy = dynamic_cast<Shared::House_BuyAck*>(&ack);
  if (!buy) return;
  // What the purchase cost and gave reaches the player's data.
  if (buy->results && buy->results->results) {
    auto& player = Player::PlayerData::Instance();
    // Each result is lent as a raw pointer, while the answer keeps ownership.
    for (const auto& result : *buy->results->results) player.AddGiftResultBase(result.get());
  }
  // Reached with or without results: an answer that lists none still counts as a successful
  // purchase.
  _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("_구매성공"));
}

}  // namespace zarvo::vrell::Ui::Common
