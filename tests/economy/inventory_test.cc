// The bag and its cells, the sale screen's stepper and the fish book's
// names, on the UI root without a server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/input_field.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/economy/economy_assembly.h"
#include "src/economy/ui_exchange.h"
#include "src/economy/ui_inventory.h"
#include "src/ui/inven_bag_scroll_item.h"
#include "src/world/game_hud_energy.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using Player::PlayerData;
using Shared::eItemType;
using Ui::Common::InvenBagScrollItem;
using Ui::Common::UIExchange;
using Ui::Common::UIInventory;
using zarvo::vrell::Common::Ui_Type;

// Drives the bag and the sale screen through scene paths, clicks and direct handler calls, and
// compares the texts they show. The base fixture fills the client tables and the shared player
// data, each test then sets the holdings it needs, and only after that opens the screen. The sale
// fixture builds on the same tables and adds helpers that type into the count field and read it
// back. The name cut and the refill price are checked through static functions, without opening a
// screen.
constexpr const char* kBag = "uiParentTop/UI_Inventory_new";
// The message box the tests read through txtMessage and close through btnSingle.
constexpr const char* kBox = "uiParentPopup/Ui_PopupLayerBack";

// Builds an item row with the four fields these tests depend on and leaves the rest at their
// defaults. Storage is the room one unit takes in the bag, so 3 units of storage 2 fill 6.
Shared::item_spec Item(std::uint32_t id, eItemType type, std::uint16_t storage) {
  Shared::item_spec row;
  row.id = id;
  row.string_id_name = "Item_" + std::to_string(id);
  row.type = type;
  row.storage = storage;
  return row;
}

// Holds the tables and player state shared by the bag and sale tests. The defaults fit together:
// level 1 with a row for level 2, and 40 of goods 4000 against an upgrade cost of 30.
class InventoryTest : public UiTest {
 protected:
  InventoryTest() : UiTest({"UI_Inventory_new", "UI_Exchange_new", "UI_Trade"}) {
    Ui::EconomyAssembly::Assemble();
    auto& tables = *Table::TableMgr::Instance().game_table_mgr;
    Shared::ItemTableInfo items;
    items.rows = std::vector{Item(10000, eItemType::Dump, 1),     Item(10001, eItemType::Recycle, 1),
                             Item(10002, eItemType::Work, 2),     Item(20001, eItemType::Fish, 2),
                             Item(10008, eItemType::Bless_Ticket, 1), Item(10012, eItemType::Fruit, 1)};
    // The item table leaves out id 777 on purpose of the first test, which holds that item to see
    // that a holding without a row is ignored.
    tables.AddTable_ForClient(std::make_shared<Table::ItemTable>(std::move(items)));
    Shared::ItemPriceTableInfo prices;
    Shared::item_price_spec trash;
    trash.item_id = 10000;
    trash.price = 5;
    trash.cost_id = 4000;
    // Item 10000 is the one item with a price here. The refill test relies on there being no row
    // for 10007.
    prices.rows = std::vector{trash};
    tables.AddTable_ForClient(std::make_shared<Table::Item_PriceTable>(std::move(prices)));
    Shared::InventoryLevelTableInfo levels;
    Shared::inventory_level_spec second;
    second.level = 2;
    second.size = 120;
    second.cost = 30;
    second.cost_id = 4000;
    // Level 2 is the single row, so level 1 can be upgraded once and level 2 is already the top.
    levels.rows = std::vector{second};
    tables.AddTable_ForClient(std::make_shared<Table::Inventory_LevelTable>(std::move(levels)));
    player.goods = {{4000, Shared::GoodsData(4000, 40, engine::DateTime())}};
    player.nick = "neo";
    player.inventory_Lv = 1;
    player.inventory_Size = 100;
    SetText("Inventory_Main_Title_name", "{0}'s bag");
  }

  UIInventory* Open() {
    auto* bag = root->GetOpenUi<UIInventory>(Ui_Type::Ui_Inven);
    bag->OpenUI();
    return bag;
  }
  // Reads the cells the bag currently shows, in their order, so a comparison covers the number of
  // cells and their sequence as well as the texts.
  static std::vector<std::string> CellTexts(const UIInventory& bag) {
    std::vector<std::string> texts;
    for (const InvenBagScrollItem* cell : bag.ShownCells()) texts.push_back(cell->_text_Item_Num->text());
    return texts;
  }

  // A reference to the shared instance: what a test writes here is what the screens read. It is
  // bound before the constructor body runs, which already uses it.
  PlayerData& player = PlayerData::Instance();
};

TEST_F(InventoryTest, CellsHoldTenUnitsEachAndTheFiltersPickByType) {
  player.items = {{10001, Shared::ItemData(10001, 25)}, {20001, Shared::ItemData(20001, 3)},
                  {10000, Shared::ItemData(10000, 0)},  {10008, Shared::ItemData(10008, 5)},
                  {10012, Shared::ItemData(10012, 4)},  {777, Shared::ItemData(777, 9)}};
  UIInventory* bag = Open();
  // 3 fish of storage 2; the tickets, the fruit and the item without a row count nothing.
  EXPECT_EQ(player.GetCurrentCapacity(), 31);
  EXPECT_EQ(TextAt(std::string(kBag) + "/_text_BagSlider"), "31/100");
  EXPECT_EQ(TextAt(std::string(kBag) + "/_txt_title"), "neo's bag");
  EXPECT_TRUE(Shown(std::string(kBag) + "/_group_Cabinet"));
  // This is the count of goods 4000 set by the fixture, not a number of items.
  EXPECT_EQ(TextAt(std::string(kBag) + "/_group_Cabinet/_text_Cabinet_Storage_Num"), "40");

  ASSERT_TRUE(Click(std::string(kBag) + "/Tabs/_toggle_Inven_Bag"));
  EXPECT_FALSE(Shown(std::string(kBag) + "/_group_Cabinet"));
  // The empty trash stack passes the filter but has no cell.
  EXPECT_EQ(bag->tabItems().size(), 3u);
  EXPECT_FALSE(Shown(std::string(kBag) + "/_group_Bag/_group_No_Item"));
  // The 25 units split into 10, 10 and 5. Both sides of a cell's text are multiplied by the
  // storage, so 3 fish read 3 * 2 = 6 out of 10 * 2 = 20.
  EXPECT_EQ(CellTexts(*bag), (std::vector<std::string>{"10 / 10", "10 / 10", "5 / 10", "6 / 20"}));
  // Cells are numbered from zero, so Cell_2 is the third one, with the remainder of 5.
  EXPECT_EQ(TextAt(std::string(kBag) + "/_group_Bag/_scroll_Bag/Viewport/Content/Cell_2/_text_Item_Num"), "5 / 10");

  struct Case {
    int option;
    std::vector<std::string> cells;
  };
  // Option 4 leaves the fish and option 2 the recycled item. Options 3 and 5 leave no cell, and
  // then the notice for an empty list must appear.
  for (const Case& c : {Case{4, {"6 / 20"}}, Case{2, {"10 / 10", "10 / 10", "5 / 10"}}, Case{3, {}}, Case{5, {}}}) {
    bag->_drop_Sort->set_value(c.option);
    EXPECT_EQ(CellTexts(*bag), c.cells) << c.option;
    EXPECT_EQ(Shown(std::string(kBag) + "/_group_Bag/_group_No_Item"), c.cells.empty()) << c.option;
  }
  // Each opening starts on the cabinet again.
  bag->OpenUI();
  EXPECT_TRUE(Shown(std::string(kBag) + "/_group_Cabinet"));
}

// Walks through the three outcomes of the plus button: the cost pop-up, the shortage box after
// confirming, and the top-level box, which comes without a cost pop-up.
TEST_F(InventoryTest, TheUpgradeIsOfferedAtTheNextLevelsPriceAndRefusedWithoutIt) {
  Open();
  ASSERT_TRUE(Click(std::string(kBag) + "/btn_StoragePlus"));
  const std::string cost = "uiParentPopup/UI_Cost_Popup_new";
  ASSERT_TRUE(Shown(cost));
  EXPECT_EQ(TextAt(cost + "/obj_Cost0/txt_Cost"), "30");
  ASSERT_TRUE(Click(cost + "/btn_Confirm"));
  // No world hub: nothing is sent and nothing is paid.
  EXPECT_EQ(player.GetQelCnt(), 40);

  // Too little to pay: the shortage box, whose button reopens the bag.
  player.goods[4000].count = 29;
  ASSERT_TRUE(Click(std::string(kBag) + "/btn_StoragePlus"));
  ASSERT_TRUE(Click(cost + "/btn_Confirm"));
  EXPECT_EQ(TextAt(std::string(kBox) + "/txtMessage"), "Inventory_Extend_Popup_Lack");
  // Closing this box has to bring the bag back, because the loop below clicks a button on it.
  ASSERT_TRUE(Click(std::string(kBox) + "/btnSingle"));

  // At the top level (255 included) there is no row above.
  for (const std::uint32_t level : {2u, 255u}) {
    player.inventory_Lv = level;
    ASSERT_TRUE(Click(std::string(kBag) + "/btn_StoragePlus"));
    EXPECT_EQ(TextAt(std::string(kBox) + "/txtMessage"), "Inventory_Extend_Popup_Max") << level;
    ASSERT_TRUE(Click(std::string(kBox) + "/btnSingle"));
  }
}

// Names of up to five UTF-16 units stay whole; longer ones are cut and get three dots. Salmon has
// six units and becomes Salmo plus the dots.
TEST_F(InventoryTest, TheFishBookCutsLongNamesAtFiveUnits) {
  EXPECT_EQ(InvenBagScrollItem::ShortName("Carps"), "Carps");
  EXPECT_EQ(InvenBagScrollItem::ShortName("Salmon"), "Salmo...");
  // Five Hangul syllables are five units but fifteen UTF-8 bytes, so counting bytes would wrongly
  // cut this name.
  EXPECT_EQ(InvenBagScrollItem::ShortName("연어연어연"), "연어연어연");
  // A character outside the basic plane counts two units and is not split.
  EXPECT_EQ(InvenBagScrollItem::ShortName("abcd\xF0\x9F\x90\x9F"), "abcd...");
}

// The refill is priced by the row of item 10007, or at 10 without one.
TEST_F(InventoryTest, TheRefillsPriceIsItsRowsOrTen) {
  using Ui::Common::Game_Hud_Energy;
  EXPECT_EQ(Game_Hud_Energy::GetEnergeChargeItemPrice(), 10);
  Shared::ItemPriceTableInfo prices;
  Shared::item_price_spec refill;
  refill.item_id = 10007;
  refill.price = 35;
  refill.cost_id = 4000;  // not consulted: the refill is paid in Rocks
  prices.rows = std::vector{refill};
  Table::TableMgr::Instance().game_table_mgr->AddTable_ForClient(
      std::make_shared<Table::Item_PriceTable>(std::move(prices)));
  // The same call now gives another result, so the price must be looked up on each call and not
  // kept from the first one.
  EXPECT_EQ(Game_Hud_Energy::GetEnergeChargeItemPrice(), 35);
}

// Adds the sale screen to the bag fixture. A test sets its holdings first and then assigns the
// screen, which the field helpers dereference without a check.
class ExchangeTest : public InventoryTest {
 protected:
  UIExchange* OpenSale() { return root->GetOpenUi<UIExchange>(Ui_Type::Ui_Store_Trash); }
  std::string Field() { return screen->_input_Sell_Count->text(); }
  std::string Expect() { return screen->_txt_Expect_Gold->text(); }
  // Imitates a user's edit. The old text is cleared without notifying listeners, so they do not
  // react to an empty field, and leaving the field ends the edit before the test reads the
  // corrected count.
  void Type(const std::string& text) {
    screen->_input_Sell_Count->ActivateInputField();
    screen->_input_Sell_Count->SetTextWithoutNotify("");
    screen->_input_Sell_Count->TypeText(text);
    screen->_input_Sell_Count->DeactivateInputField();
  }

  UIExchange* screen = nullptr;
};

TEST_F(ExchangeTest, TheStepperStaysBetweenOneAndTheHolding) {
  player.items = {{10000, Shared::ItemData(10000, 100)}};
  screen = OpenSale();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->kind(), Ui::Common::E_UI_Exchange_Kind::E_UI_Exchange_Trash);
  EXPECT_EQ(Field(), "1");
  EXPECT_EQ(TextAt("uiParentTop/UI_Exchange_new/_txt_Current_Sell_Price_Num"), "5");
  screen->OnClickMinusButton();
  EXPECT_EQ(Field(), "1");
  // 250 is above the holding of 100 and is pulled down to it; the expected gold follows the
  // corrected count, 100 * 5 = 500.
  Type("250");
  EXPECT_EQ(Field(), "100");
  EXPECT_EQ(Expect(), "500");
  screen->OnClickPlusButton();
  EXPECT_EQ(Field(), "100");
  screen->OnClickMinusButton();
  EXPECT_EQ(Field(), "99");
  Type("-3");  // a sign passes the check; the sale refuses it
  EXPECT_EQ(Field(), "-3");
  // The gold is computed from the field as it stands: -3 * 5 = -15.
  EXPECT_EQ(Expect(), "-15");
  ASSERT_TRUE(Click("uiParentTop/UI_Exchange_new/btn_Sell"));
  EXPECT_EQ(TextAt(std::string(kBox) + "/txtMessage"), "Popup_Item_Nothave");
  ASSERT_TRUE(Click(std::string(kBox) + "/btnSingle"));

  // Held down, the plus repeats after a second, once each 0.1 s.
  screen->OnClickMinButton();
  screen->OnPressedPlusButton();
  Run(1.0f);
  EXPECT_EQ(Field(), "1");
  Run(0.5f);
  screen->OnPressedUp();
  // Half a second at 0.1 s a step gives four or five steps, depending on how the frames fall.
  // Starting from 1, the field then reads 5 or 6.
  const int stepped = std::stoi(Field());
  EXPECT_GE(stepped, 5);
  EXPECT_LE(stepped, 6);
  // After the release more time must not add steps, so the field has to keep its value.
  Run(0.5f);
  EXPECT_EQ(Field(), std::to_string(stepped));
}

// With nothing held the two limits contradict each other: the minimum of 1 is above the maximum of
// 0. The results show that a count below 1 is raised without then being lowered to the holding.
TEST_F(ExchangeTest, HoldingNoneTheFieldShowsZeroAndNothingIsSold) {
  screen = OpenSale();
  EXPECT_EQ(Field(), "0");
  EXPECT_EQ(Expect(), "0");
  Type("0");
  EXPECT_EQ(Field(), "1");
  // 5 is above the holding of 0 and so becomes 0, whereas the typed 0 before it was raised to 1.
  Type("5");
  EXPECT_EQ(Field(), "0");
  ASSERT_TRUE(Click("uiParentTop/UI_Exchange_new/btn_Sell"));
  EXPECT_EQ(TextAt(std::string(kBox) + "/txtMessage"), "Popup_Item_Nothave");
}

}  // namespace
}  // namespace zarvo::vrell::testing
