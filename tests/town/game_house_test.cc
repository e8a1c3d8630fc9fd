/*
 * Opens the house HUD in a UI tree, feeds it commands, and checks its energy panel, its buttons
 * and the commands those buttons send. Each opening hands the panel its command first and then
 * runs its setup, because the buttons on show depend on that command and on the player's own
 * parcel. Energy figures reach the panel over the shared command bus, and results are read back by
 * object path. The player data is a singleton, so a test that depends on the parcel sets it before
 * opening the house.
 */
#include "src/town/game_house.h"

#include <gtest/gtest.h>

#include <string>

#include "src/data/player_data.h"
#include "src/ui/ui_state.h"
#include "tests/town/town_test.h"

namespace {

using zarvo::brenn::system::CommandInfo;
using zarvo::brenn::system::CommandMgr;
using zarvo::brenn::system::CommandType;
using zarvo::vrell::Common::Ui_Type;
using zarvo::vrell::Player::PlayerData;
using zarvo::vrell::Ui::Game_House;

constexpr const char* kHouse = "uiParentTop/Ui_House_new";

class GameHouseTest : public town_test::TownTest {
 protected:
  static std::string At(const std::string& part) { return std::string(kHouse) + "/" + part; }
  // The house HUD opened the way the world opens it, with the command.
  Game_House* OpenWith(CommandType type, std::int64_t x, std::int64_t y, std::int64_t area) {
    // The cell travels in param_1 and param_2 and the area in param_6. The command is set before
    // SetInit so that the setup can use it. A failed opening returns null, which the callers'
    // ASSERT_NE turns into a test failure.
    CommandInfo command;
    command.command_type = type;
    command.param_1 = x;
    command.param_2 = y;
    command.param_6 = area;
    auto* house = root->UiOpen<Game_House>(Ui_Type::Ui_House);
    if (house) house->SetCommandInfo(command);
    if (house) house->SetInit();
    return house;
  }
  // Goes through the bus rather than to the house, so the figures arrive only while the house is
  // listening.
  static void Energy(std::int64_t kind, float now, float max) {
    CommandInfo command;
    command.command_type = CommandType::CMD_ENERGY_UPDATE;
    command.param_1 = kind;
    command.param_3 = now;
    command.param_4 = max;
    CommandMgr::Instance().Invoke(command);
  }
  static std::string EnergyText() { return TextAt(At("_obj_EnergyPanel/_txtEnergyValue")); }
  static float EnergyFill() {
    return engine::GameObject::Find(At("_obj_EnergyPanel/_imageEnergyBar"))
        ->GetComponent<engine::ui::Image>()
        ->fillAmount();
  }
};

TEST_F(GameHouseTest, TheEnergyFollowsTheBusCutToWholeNumbers) {
  ASSERT_NE(OpenWith(CommandType::CMD_GO_HOME, 1, 1, 3), nullptr);
  EXPECT_EQ(root->uiState(), zarvo::vrell::Ui::UiState_Home);
  EXPECT_TRUE(Shown(At("_obj_EnergyPanel")));
  EXPECT_EQ(EnergyText(), "");  // nothing until the world first reports it

  struct Step {
    std::int64_t kind;
    float now, max;
    const char* text;
    float fill;
  };
  // The steps build on each other, so their order matters. 37.9 is cut to 37 in the text while the
  // bar still fills to 0.379. The second step drops 999 and divides 50 by the 100 kept from the
  // first, and the last one shows what the third left behind.
  const Step steps[] = {
      {1, 37.9f, 100, "37 / 100", 0.379f},
      {0, 50, 999, "50 / 100", 0.5f},     // the current energy only: the maximum stays
      {1, -4, 80, "0 / 80", 0.0f},        // below zero shows 0
      {5, 70, 70, "0 / 80", 0.0f},        // another kind shows the stored values
  };
  for (const Step& step : steps) {
    Energy(step.kind, step.now, step.max);
    SCOPED_TRACE(step.text);
    EXPECT_EQ(EnergyText(), step.text);
    EXPECT_FLOAT_EQ(EnergyFill(), step.fill);
  }
  // A zero maximum draws an empty bar, not a division by zero.
  Energy(1, 10, 0);
  EXPECT_EQ(EnergyText(), "10 / 0");
  EXPECT_FLOAT_EQ(EnergyFill(), 0.0f);

  // Other commands leave it as it is; a second opening listens once.
  CommandInfo other;
  other.command_type = CommandType::CMD_GO_WORLD;
  CommandMgr::Instance().Invoke(other);
  EXPECT_EQ(EnergyText(), "10 / 0");
  OpenWith(CommandType::CMD_GO_HOME, 1, 1, 3);
  Energy(1, 20, 40);
  EXPECT_EQ(EnergyText(), "20 / 40");
}

TEST_F(GameHouseTest, TheTownAndYardButtonsBelongToTheOwnParcel) {
  struct Case {
    const char* name;
    bool owner;
    CommandType type;
    std::int64_t x, y, area;
    bool town, yard;
  };
  // The player's parcel, where there is one, is cell (5, 2) of area 3. The town button needs just
  // a parcel, while the yard button shows only for the own house.
  const Case cases[] = {
      {"no parcel", false, CommandType::CMD_GO_HOME, 5, 2, 3, false, false},
      {"the own house", true, CommandType::CMD_GO_MY_HOME, 5, 2, 3, true, true},
      {"a neighbour's house", true, CommandType::CMD_GO_HOME, 2, 1, 3, true, false},
      {"the same cell of another town", true, CommandType::CMD_GO_HOME, 5, 2, 4, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written for every case, since the singleton would otherwise carry the parcel over from the
    // case before.
    PlayerData::Instance()._tonw_Data =
        c.owner ? std::optional(Shared::Town_Data(5, 2, 3, 1, "Mina")) : std::nullopt;
    ASSERT_NE(OpenWith(c.type, c.x, c.y, c.area), nullptr);
    EXPECT_EQ(Shown(At("_btnTown")), c.town);
    EXPECT_EQ(Shown(At("_btnYard")), c.yard);
  }
}

TEST_F(GameHouseTest, TheButtonsLeaveByTheBus) {
  PlayerData::Instance()._tonw_Data = Shared::Town_Data(5, 2, 3, 1, "Mina");
  // A visit in town D: back to the town enters the own parcel's town.
  ASSERT_NE(OpenWith(CommandType::CMD_GO_HOME, 2, 6, 3), nullptr);
  // Drops whatever the opening recorded, so that the count below covers the click alone.
  commands.clear();
  ASSERT_TRUE(Click(At("_btnTown")));
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].command_type, CommandType::CMD_BUILDING_ENTER);
  EXPECT_EQ(commands[0].param_2, 3);
  // It no longer listens once it has left.
  Energy(1, 40, 100);
  // The reopened energy text was still empty, so any figure here would mean the closed house had
  // heard the bus.
  EXPECT_EQ(EnergyText(), "");

  ASSERT_NE(OpenWith(CommandType::CMD_GO_MY_HOME, 5, 2, 3), nullptr);
  commands.clear();
  ASSERT_TRUE(Click(At("_btnYard")));
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].command_type, CommandType::CMD_BUILDING_ENTER);
  EXPECT_EQ(commands[0].param_2, Game_House::kYardBuilding);

  ASSERT_NE(OpenWith(CommandType::CMD_GO_MY_HOME, 5, 2, 3), nullptr);
  commands.clear();
  ASSERT_TRUE(Click(At("_btnGoWorld")));
  EXPECT_FALSE(Shown(kHouse));
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].command_type, CommandType::CMD_GO_WORLD);
  // The world command names the cell and area of the house being left, in the slots the opening
  // command used.
  EXPECT_EQ(commands[0].param_1, 5);
  EXPECT_EQ(commands[0].param_2, 2);
  EXPECT_EQ(commands[0].param_6, 3);
}

}  // namespace
