/*
 * Pins the shape of the UI type table: how many rows belong to the screen root, which types are 3D
 * and in what order, and which have no asset.
 */
#include "src/ui/ui_type.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarvo::vrell::Common {
namespace {

TEST(UiTypeTableTest, ScreenAndThreeDTablesHaveTheirRows) {
  const auto table = UiTypeTable();
  EXPECT_EQ(std::count_if(table.begin(), table.end(), [](const UiTypeInfo& row) { return row.screenRoot; }), 66);
  std::vector<Ui_Type> threeD;
  for (const UiTypeInfo& row : table) {
    if (row.root3D) threeD.push_back(row.type);
  }
  EXPECT_EQ(threeD, (std::vector{Ui_Type::Ui_CharacterSelect, Ui_Type::UI_FishingHole, Ui_Type::Ui_BikeGame,
                                 Ui_Type::UI_PhotoMode, Ui_Type::UI_Fish_Synthetic_3D}));
  // These types do have a row, so the lookup is not null; only their asset name is empty.
  for (Ui_Type none : {Ui_Type::Ui_Store, Ui_Type::Ui_Store_End, Ui_Type::Ui_Popup,
                       Ui_Type::Ui_Popup_Text_IDCard_InfoView, Ui_Type::Ui_Popup_TextNotice}) {
    EXPECT_TRUE(FindUiTypeInfo(none)->asset.empty()) << ToString(none);
  }
  // A number without a row gives null, so callers must check before reading.
  EXPECT_EQ(FindUiTypeInfo(static_cast<Ui_Type>(75)), nullptr);
}

}  // namespace
}  // namespace zarvo::vrell::Common
