// The contest's holes on the devserver's field, reached as a player reaches
// them: the cat hole walked to without a ticket and refused, the contest's
// teleport for a ticket holder, a game at the cat hole and the cat kiosk's
// record tab with its scores; the ice hole's own look once a game starts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/headless_player.h"
#include "app/headless_road.h"
#include "devserver/fishing_hub.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector3.h"
#include "src/data/player_data.h"
#include "src/fishing/fishing_hole_3d.h"
#include "src/fishing/ui_fishing_hole.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/world/coll_form_type.h"
#include "src/world/world_templates.h"
#include "tests/app/field_road_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using devserver::FishingHub;
using World::CollFormType;
using World::WorldTemplates;

constexpr const char* kContest = "uiParentTop/UI_FishTournament_new";

class ContestHoleRoadTest : public FieldRoadTest {
 protected:
  static Ui::Common::UIFishingHole* Hole() {
    auto* hole = Ui::UiRoot::inst->UiGet<Ui::Common::UIFishingHole>(Common::Ui_Type::UI_FishingHole);
    return hole && hole->gameObject().activeInHierarchy() ? hole : nullptr;
  }
  // The ticket bought on the contest screen, as the run buys it.
  bool HoldTicket() {
    std::string printed;
    return PlaySteps(app::HeadlessPlayer::ContestSteps(), printed) &&
           Player::PlayerData::Instance().event_state.contains(static_cast<std::int32_t>(FishingHub::kContest));
  }
  std::size_t Enters() { return server().world.Calls("Fishing_EnterReq").size(); }
};

TEST_F(ContestHoleRoadTest, TheCatHoleRefusesWithoutATicketAndWithOneTheTeleportLeadsToAGameAndItsKiosksScores) {
  ASSERT_TRUE(InWorld());
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::ContestHoleRefusedSteps(), printed)) << printed;
  EXPECT_NE(printed.find("the toast says \"" + Text("fee_winter_fishing") + "\", no hole screen"), std::string::npos)
      << printed;
  EXPECT_EQ(Enters(), 0u) << "the client's rule asks nothing of the hub";

  ASSERT_TRUE(HoldTicket());
  printed.clear();
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::ContestHoleSteps(), printed)) << printed;
  const auto rooms = server().world.Calls("Room_EnterRoomReq");
  ASSERT_FALSE(rooms.empty());
  EXPECT_EQ(rooms.back().request.value("building_id", 0u), FishingHub::kCatHole);
  EXPECT_EQ(Player::PlayerData::Instance().room_id, 1u) << "the teleport lands on the field's first area";
  const auto enters = server().world.Calls("Fishing_EnterReq");
  ASSERT_EQ(enters.size(), 1u);
  EXPECT_EQ(enters[0].request.value("obj_id", 0u), FishingHub::kCatSpot);
  EXPECT_EQ(enters[0].request.value("building_id", 0u), FishingHub::kCatHole);
  EXPECT_NE(printed.find("player: sit at the hole: " + Text("cat_fishhole")), std::string::npos) << printed;
  // The day's game is the cat hole's, on both sides.
  const auto& states = Player::PlayerData::Instance().fishing_state;
  ASSERT_TRUE(states.contains(FishingHub::kCatHole));
  EXPECT_EQ(states.at(FishingHub::kCatHole).fishing_cnt, 1);
  // Each ring caught one fish of each kind, which the records count.
  EXPECT_NE(printed.find("player: read the contest records: " + Text("Item_20001_name") + " 1"), std::string::npos)
      << printed;
  EXPECT_TRUE(Shown(kMainHud));
}

// The server keeps the rule too: a seat at a contest hole asked for without
// the ticket is refused and nobody sits.
TEST_F(ContestHoleRoadTest, TheHubRefusesAContestHolesSeatWithoutTheTicket) {
  ASSERT_TRUE(InWorld());
  std::optional<Shared::eError> refused;
  ASSERT_TRUE((net::NetProtocolMgr::Instance().Send<Shared::Fishing_EnterReq, Shared::Fishing_EnterAck>(
      Shared::Fishing_EnterReq(FishingHub::kCatSpot, FishingHub::kCatHole),
      [&](Shared::ActionResultBase& ack) { refused = ack.error; })));
  ASSERT_TRUE(RunUntil([&] { return refused.has_value(); }));
  EXPECT_EQ(*refused, Shared::eError::Can_Not_Fish);
  EXPECT_EQ(Hole(), nullptr);
}

TEST_F(ContestHoleRoadTest, AGameAtTheIceHoleShowsTheIceLook) {
  ASSERT_TRUE(InWorld());
  ASSERT_TRUE(HoldTicket());
  ASSERT_TRUE(RunUntil([] { return !net::NetProtocolMgr::Instance().Mute; }));
  ASSERT_TRUE(Tap(std::string(kMainHud) + "/_obj_FishButton"));
  ASSERT_TRUE(Tap(std::string(kContest) + "/_obj_StateGroup/_btn_Teleport_" + std::to_string(FishingHub::kIceHole)));
  ASSERT_TRUE(RunUntil([] { return app::road::Standing() && !net::NetProtocolMgr::Instance().Mute; }));

  const WorldTemplates::FieldTrigger* spot = WorldTemplates::FieldTriggerOf(CollFormType::Fishing_Spot, FishingHub::kIceHole);
  ASSERT_NE(spot, nullptr);
  ASSERT_TRUE(WalkIntoAndTap(*spot));
  ASSERT_TRUE(RunUntil([] { return Hole() != nullptr; }));
  const std::string at = Hole()->transform().Path();
  EXPECT_EQ(app::road::TextAt(at + "/_txt_Title"), Text("ice_fishhole"));
  ASSERT_TRUE(Tap(at + "/_obj_FishingHole/_btn_CommonHook"));
  ASSERT_TRUE(Tap("uiParentPopup/Ui_PopupLayerBack/btnSingle"));
  ASSERT_TRUE(RunUntil([] { return Hole()->phase() == Ui::Common::UIFishingHole::FishingHolePhase::UI_Fishing; }));
  ASSERT_TRUE(Hole()->_fishingHole_3D);
  ASSERT_TRUE(Hole()->_fishingHole_3D->_obj_Ice_Bg);
  EXPECT_TRUE(Hole()->_fishingHole_3D->_obj_Ice_Bg->activeSelf());
  EXPECT_EQ(server().world.Calls("Fishing_StartReq").back().request.value("building_id", 0u), FishingHub::kIceHole);
}

}  // namespace
}  // namespace zarvo::vrell::testing
