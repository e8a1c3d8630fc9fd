/*
 * Drives the town picker through the UI root: parcel counts are written into GameDatas, the picker
 * is opened, its labels are read and its entries clicked. Counts must be in place before an
 * opening, since the labels are checked right after it. The recorded commands are cleared just
 * before a click, so that index 0 is the command of that click.
 */
#include "src/town/ui_town_select.h"

#include <gtest/gtest.h>

#include <string>

#include "src/data/game_datas.h"
#include "tests/town/town_test.h"

namespace {

using zarvo::brenn::system::CommandType;
using zarvo::vrell::Common::Ui_Type;
using zarvo::vrell::Data::GameDatas;

constexpr const char* kPicker = "uiParentTop/Ui_Quest_Map_Select_new";

class UiTownSelectTest : public town_test::TownTest {
 protected:
  // Hides TownTest::At, so the paths here start at the picker and not at the town screen.
  static std::string At(const std::string& part) { return std::string(kPicker) + "/" + part; }
};

TEST_F(UiTownSelectTest, ThePickerCountsTheParcelsOfTownsABAndE) {
  SetText("Quest_Map_Select_Remain", "Left");
  auto& populations = GameDatas::Instance()._dicPopulations;
  populations[0] = engine::Vector2Int(1, 4);
  populations[1] = engine::Vector2Int(12, 40);
  root->OpenUi(Ui_Type::Ui_Town_Select_Map);
  EXPECT_EQ(TextAt(At("Town_A/txtPopulation")), "1 / 4");
  EXPECT_EQ(TextAt(At("Town_B/txtPopulation")), "12 / 40");
  EXPECT_EQ(TextAt(At("Town_E/txtPopulation")), "0 / 0");  // no counts yet
  EXPECT_EQ(TextAt(At("Town_B/txtRemain")), "Left");

  // A reopening counts again; a choice enters that town and closes the picker.
  root->UiClose(Ui_Type::Ui_Town_Select_Map);
  populations[4] = engine::Vector2Int(3, 9);
  root->OpenUi(Ui_Type::Ui_Town_Select_Map);
  EXPECT_EQ(TextAt(At("Town_E/txtPopulation")), "3 / 9");
  commands.clear();
  ASSERT_TRUE(Click(At("Town_E")));
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].command_type, CommandType::CMD_BUILDING_ENTER);
  EXPECT_EQ(commands[0].param_1, 0);
  // The town travels in param_2 here, counted from 0: E is 4, the same key as in _dicPopulations.
  EXPECT_EQ(commands[0].param_2, 4);
  EXPECT_FALSE(Shown(kPicker));
}

TEST_F(UiTownSelectTest, ThePortalsOpenTheMapOfTheirTownWithoutABuilding) {
  root->OpenUi(Ui_Type::Ui_Town_Select_Map);
  EXPECT_FALSE(Shown(At("PopPortalSelect")));
  ASSERT_TRUE(Click(At("_btnPortal")));
  EXPECT_EQ(TextAt(At("PopPortalSelect/_txtTitle")), "포탈");
  EXPECT_EQ(TextAt(At("PopPortalSelect/_txtPortalInfo")), "해당 지역으로 이동 가능합니다.");
  EXPECT_EQ(TextAt(At("PopPortalSelect/Portal_0/txtPortal")), "A 타운");
  EXPECT_EQ(TextAt(At("PopPortalSelect/Portal_7/txtPortal")), "H 타운");
  commands.clear();
  ASSERT_TRUE(Click(At("PopPortalSelect/Portal_7")));
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].command_type, CommandType::CMD_GO_TOWN);
  EXPECT_EQ(commands[0].param_1, 7);
  // A portal puts the town in param_1 (H is 7) and leaves -1 in param_2.
  EXPECT_EQ(commands[0].param_2, -1);
  ASSERT_TRUE(Click(At("PopPortalSelect/_btnClose")));
  EXPECT_FALSE(Shown(At("PopPortalSelect")));

  // The picker closes behind a portal's map; opened again it shows its towns.
  ASSERT_TRUE(Click(At("_btnPortal")));
  // Closes the picker with the portal list still open, so the reopening has to bring it back
  // without the list.
  root->CloseAllUi();
  root->OpenUi(Ui_Type::Ui_Town_Select_Map);
  EXPECT_TRUE(Shown(At("Town_A")));
  EXPECT_FALSE(Shown(At("PopPortalSelect")));
}

}  // namespace
