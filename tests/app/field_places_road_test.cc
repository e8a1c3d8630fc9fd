// The assembled client at two places of the devserver's field, walked to as
// a player walks: the partner bank's quest-man, whose talk opens the box of
// its quiz and its talk; and the piece of trash lying south of the square,
// picked up into a bag with room, refused with the warning into a full one.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "devserver/economy_answers.h"
#include "src/core/command_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/player_data.h"
#include "src/net/net_protocol_mgr.h"
#include "src/world/coll_form_type.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_templates.h"
#include "tests/app/field_road_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using devserver::EconomyAnswers;

class FieldPlacesRoadTest : public FieldRoadTest {
 protected:
  FieldPlacesRoadTest() : usn(server().accounts.Login(kId, kPw)->usn) {}

  std::int64_t usn;
};

TEST_F(FieldPlacesRoadTest, TheBankQuestMansTalkOpensItsBoxWhichClosesChoosingNeither) {
  ASSERT_TRUE(InWorld());
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::BankQuestManSteps(), printed)) << printed;
  EXPECT_NE(printed.find("read the quest-man's box: \"" + Text("VQ_Bank_Npc_Title") + "\": \"" +
                         Text("VQ_Bank_Npc_Text") + "\", [" + Text("VQ_Bank_Npc_Quiz_Button_1") + "] [" +
                         Text("VQ_Bank_Npc_Quiz_Button_2") + "]"),
            std::string::npos)
      << printed;
  EXPECT_TRUE(Shown(kMainHud));
  EXPECT_TRUE(server().world.Calls("QuestMan_RewardReq").empty()) << "no quiz was started";
}

// The box's right button is the quest-man's talk: its first line shows in
// the dialogue, in the player's language.
TEST_F(FieldPlacesRoadTest, TheBankQuestMansBoxLeadsToItsTalk) {
  ASSERT_TRUE(InWorld());
  const auto* spot = World::WorldTemplates::FieldTriggerOf(World::CollFormType::Npc, 100);
  ASSERT_NE(spot, nullptr);
  ASSERT_TRUE(WalkIntoAndTap(*spot));
  constexpr const char* kBox = "uiParentPopup/UI_Popup_CloseAction";
  ASSERT_TRUE(RunUntil([&] { return Shown(kBox); }));
  ASSERT_TRUE(Tap(std::string(kBox) + "/obj_RightButton"));
  const std::string line = Common::LocalizationMgr::Instance().GetDialogTextOfId("100_0");
  EXPECT_NE(line, "100_0");
  EXPECT_TRUE(RunUntil([&] { return app::road::TextAt("uiParentTop/UI_Dialog/text_Contens") == line; }))
      << app::road::TextAt("uiParentTop/UI_Dialog/text_Contens");
  EXPECT_TRUE(server().world.Calls("QuestMan_RewardReq").empty()) << "the talk starts no quiz";
}

TEST_F(FieldPlacesRoadTest, TheRunWalksIntoTheBankTouchesTheEventBoardAndLeavesByTheGate) {
  ASSERT_TRUE(InWorld());
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::BankSteps(), printed)) << printed;
  EXPECT_NE(printed.find("boards: VQ_Ad_Board_1, VQ_Ad_Board_2"), std::string::npos) << printed;
  EXPECT_NE(printed.find("touched VQ_Ad_Board_1"), std::string::npos) << printed;
  EXPECT_EQ(Player::PlayerData::Instance().building_id, 11u) << "back on the field";
}

// Out of the bank's gate the run walks on to the bank's quest-man, and the
// way there meets no other place: none opens its icon on the way.
TEST_F(FieldPlacesRoadTest, FromTheBanksGateTheWayToTheBankQuestManMeetsNoOtherPlace) {
  ASSERT_TRUE(InWorld());
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::BankSteps(), printed)) << printed;
  std::vector<std::string> met;
  int owner = 0;
  brenn::system::CommandMgr::Instance().AddListener(
      {&owner, &owner, [&met](brenn::system::CommandInfo cmd) {
         using brenn::system::CommandType;
         if (cmd.command_type != CommandType::CMD_ITEM_TARGET_ON &&
             cmd.command_type != CommandType::CMD_BUILDING_TARGET_ON &&
             cmd.command_type != CommandType::CMD_EVENTOBJ_TARGET_ON) {
           return;
         }
         met.push_back("kind " + std::to_string(cmd.param_6) + " form " + std::to_string(cmd.param_2) + " at (" +
                       std::to_string(cmd.param_3) + ", " + std::to_string(cmd.param_5) + ")");
       }});
  const bool reached = PlaySteps(app::HeadlessPlayer::BankQuestManSteps(), printed);
  brenn::system::CommandMgr::Instance().RemoveListener(&owner, &owner);
  ASSERT_TRUE(reached) << printed;
  ASSERT_FALSE(met.empty());
  EXPECT_EQ(met.front().substr(0, met.front().find(" at ")),
            "kind " + std::to_string(static_cast<int>(World::CollFormType::Npc)) + " form 100");
  EXPECT_EQ(met.size(), 1u) << "met on the way: " << ::testing::PrintToString(met);
}

TEST_F(FieldPlacesRoadTest, TheItemOnTheFieldGoesIntoTheBagWithItsToastAndStaysThere) {
  ASSERT_TRUE(InWorld());
  const std::int64_t before = server().fishing_hub.Holding(usn, EconomyAnswers::kTrash);
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::PickUpSteps(), printed)) << printed;
  const std::string toast =
      Common::LocalizationMgr::Instance().GetTextOfIdWithArgs("Toastmessage_GetItem", {Text("Item_10000_name")});
  EXPECT_NE(printed.find("the toast says \"" + toast + "\", holding " + std::to_string(before + 1) +
                         ", gone from the ground"),
            std::string::npos)
      << printed;
  EXPECT_EQ(server().fishing_hub.Holding(usn, EconomyAnswers::kTrash), before + 1) << "kept on the server";
  EXPECT_EQ(server().world.Calls("Item_PickupReq").size(), 1u);
}

TEST_F(FieldPlacesRoadTest, AFullBagIsWarnedAtTheItemAndAsksNothing) {
  server().fishing_hub.Grant(usn, EconomyAnswers::kTrash, EconomyAnswers::kFirstSize);
  ASSERT_TRUE(InWorld());
  const std::int64_t before = server().fishing_hub.Holding(usn, EconomyAnswers::kTrash);
  std::string printed;
  EXPECT_FALSE(PlaySteps(app::HeadlessPlayer::PickUpSteps(), printed)) << "the warning box ends the steps";
  EXPECT_NE(printed.find("an error box opened: " + Text("Toastmessage_Inventoryfull")), std::string::npos) << printed;
  EXPECT_TRUE(server().world.Calls("Item_PickupReq").empty());
  EXPECT_EQ(server().fishing_hub.Holding(usn, EconomyAnswers::kTrash), before);
  EXPECT_FALSE(GameManager::WorldActorMgr::Instance().dic_item.empty()) << "the item still lies there";
}

}  // namespace
}  // namespace zarvo::vrell::testing
