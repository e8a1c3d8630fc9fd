// The assembled client at two places of the devserver's field, walked to as
// a player walks: the partner bank's quest-man, whose talk opens the box of
// its quiz and its talk; and the piece of trash lying south of the square,
// picked up into a bag with room, refused with the warning into a full one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "app/headless_road.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/ui/event_system.h"
#include "devserver/economy_answers.h"
#include "src/core/command_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/player_data.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/widget_builder.h"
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

// A finger cannot touch the ground under a screen: where the HUD covers the
// end of a leg, the walk takes a shorter one past it and still arrives.
TEST_F(FieldPlacesRoadTest, AWalkWhoseLegEndsUnderTheHudTakesAShorterOneAndArrives) {
  ASSERT_TRUE(InWorld());
  // The synthetic fish shop, ahead of the view from where the avatar comes in.
  const auto* spot = World::WorldTemplates::FieldTriggerOf(World::CollFormType::Building, 51);
  ASSERT_NE(spot, nullptr);
  ASSERT_TRUE(Settle());
  const engine::Vector3 from = app::road::Me()->curr_pos;
  engine::Vector3 way = engine::Vector3(spot->x, 0, spot->z) - from;
  way.y = 0;
  ASSERT_GT(way.magnitude(), 4.0f);
  way = way.normalized();
  const auto longest = app::road::GroundOnScreen(from + way * 3.0f);
  const auto shorter = app::road::GroundOnScreen(from + way * 1.5f);
  ASSERT_TRUE(longest && shorter);
  const engine::Vector2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  ASSERT_TRUE(longest->x > 0 && longest->y > 0 && longest->x < screen.x && longest->y < screen.y)
      << "the leg's end shows: (" << longest->x << ", " << longest->y << ")";
  // A box of the HUD over the first leg's end, clear of the half leg's.
  const float side = std::min(160.0f, engine::Vector2::Distance(*longest, *shorter));
  engine::GameObject* hud = engine::GameObject::Find(std::string("UiRoot/") + kMainHud);
  ASSERT_NE(hud, nullptr);
  Ui::WidgetBuilder::Place(Ui::WidgetBuilder::Image(*hud, "Cover").gameObject(), Ui::Anchor::BottomLeft,
                           *longest - engine::Vector2(side, side) * 0.5f, {side, side});
  RunFor(2);
  ASSERT_NE(engine::ui::EventSystem::current().Raycast(*longest), nullptr) << "the box covers the leg's end";
  ASSERT_EQ(engine::ui::EventSystem::current().Raycast(*shorter), nullptr);

  EXPECT_TRUE(WalkIntoAndTap(*spot));
}

}  // namespace
}  // namespace zarvo::vrell::testing
