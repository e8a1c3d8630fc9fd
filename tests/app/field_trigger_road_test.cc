// The assembled client in the devserver's field, walked by taps on the
// ground into the square's volumes: meeting one shows its icon over the
// avatar, and a tap on the icon opens what stands there (the temple, the
// lucky box, the agro-fishery centre and the ice hole's kiosk, the fish
// ranking, the e-bike score board) or asks for the spot's seat (fishing,
// e-bike); crossing the area gate moves the player into the next area.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "devserver/dev_tables.h"
#include "devserver/fishing_hub.h"
#include "platform/engine/camera.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/ui/event_system.h"
#include "platform/ui/touch_screen.h"
#include "src/data/player_data.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_type.h"
#include "src/world/coll_form_type.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_templates.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using Common::Ui_Type;
using engine::Vector3;
using GameManager::WorldActorMgr;
using World::CollFormType;
using World::WorldTemplates;

constexpr const char* kHud = "uiParentTop/UI_Main_Hud_New";
constexpr const char* kIcon = "uiTargetItem/Item_TargetOn";

class FieldTriggerRoadTest : public ClientRoadTest {
 protected:
  static const World::WorldActorClient* Own() { return WorldActorMgr::Instance().world_user_actor; }
  // The area's change shows the avatar afresh, so there is a moment without one.
  static bool Walking() { return Own() != nullptr && Own()->GetState() == Shared::ACTOR_STATE::MOVE; }
  static bool Standing() { return Own() != nullptr && Own()->actor_form && !Walking(); }

  bool ReachField() {
    return ReachLobby() && SignInOnPage() && ReachWorld() && WorldLoadEnded() && PutTheGreetingAway() &&
           RunUntil(Standing);
  }
  static Vector3 Ground(const WorldTemplates::FieldTrigger& spot) { return {spot.x, 0, spot.z}; }
  static bool Open(Ui_Type type) {
    const Ui::UiBase* screen = Ui::UiRoot::inst->UiGet(type);
    return screen != nullptr && screen->gameObject().activeInHierarchy();
  }
};

TEST_F(FieldTriggerRoadTest, WalkingIntoAVolumeShowsItsIconWhoseTapOpensWhatStandsThere) {
  struct Case {
    CollFormType kind;
    std::int64_t form_id;
    Ui_Type opens;
    const char* close;  // the screen's close control
  };
  const Case cases[] = {
      {CollFormType::Building, devserver::kTempleBuilding, Ui_Type::Ui_BlessBox, "_btn_Close"},
      {CollFormType::Random_Box, devserver::kLuckyBoxBuilding, Ui_Type::UI_LuckyBox, "_btn_Close"},
      {CollFormType::Building, devserver::kAgroFisheryBuilding, Ui_Type::UI_AgroFisheryCenter, "_btn_Close"},
      {CollFormType::Fishing_Screen, 22, Ui_Type::UI_FishRanking, "_btn_Close"},
      {CollFormType::EBike_Screen, devserver::kEBikeBuilding, Ui_Type::Ui_BikeGameScore, "_btnClose"},
      {CollFormType::Building, devserver::FishingHub::kPenguinKiosk, Ui_Type::UI_AgroFisheryCenter, "_btn_Close"},
  };
  ASSERT_TRUE(ReachField());
  const Vector3 home = Own()->curr_pos;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.opens));
    const WorldTemplates::FieldTrigger* spot = WorldTemplates::FieldTriggerOf(c.kind, c.form_id);
    ASSERT_NE(spot, nullptr);
    EXPECT_FALSE(Shown(kIcon));
    EXPECT_FALSE(Open(c.opens));
    ASSERT_TRUE(WalkTo(Ground(*spot)));
    ASSERT_TRUE(RunUntil([] { return Shown(kIcon); })) << "the avatar met the volume";
    ASSERT_TRUE(Tap(std::string(kIcon) + "/_btnAction"));
    ASSERT_TRUE(RunUntil([&] { return Open(c.opens); }));
    EXPECT_FALSE(Shown(kIcon)) << "the tap took the icon up";

    // Back out: the screen's close control leads back to the HUD, and the
    // way home leaves the volume, so the next one starts clear.
    ASSERT_TRUE(Tap(Ui::UiRoot::inst->UiGet(c.opens)->transform().Path() + "/" + c.close));
    ASSERT_TRUE(RunUntil([] { return Shown(kHud); }));
    ASSERT_TRUE(WalkTo(home));
  }
}

// The spots' icons ask the hub for the seat under the spot's and the
// building's ids, as the servers' rows name them.
TEST_F(FieldTriggerRoadTest, TheFishingSpotsIconAsksForItsSeat) {
  ASSERT_TRUE(ReachField());
  const WorldTemplates::FieldTrigger* spot = WorldTemplates::FieldTriggerOf(CollFormType::Fishing_Spot, 22);
  ASSERT_NE(spot, nullptr);
  ASSERT_TRUE(WalkTo(Ground(*spot)));
  ASSERT_TRUE(RunUntil([] { return Shown(kIcon); }));
  EXPECT_TRUE(server().world.Calls("Fishing_EnterReq").empty()) << "meeting the spot asks nothing";
  ASSERT_TRUE(Tap(std::string(kIcon) + "/_btnAction"));
  ASSERT_TRUE(RunUntil([&] { return Open(Ui_Type::UI_FishingHole); }));
  const auto calls = server().world.Calls("Fishing_EnterReq");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls.front().request.value("obj_id", 0u), 2201u);
  EXPECT_EQ(calls.front().request.value("building_id", 0u), 22u);
}

TEST_F(FieldTriggerRoadTest, TheEBikeSpotsIconAsksToRideAndOpensTheReadyPopUp) {
  ASSERT_TRUE(ReachField());
  const WorldTemplates::FieldTrigger* spot =
      WorldTemplates::FieldTriggerOf(CollFormType::EBike_Spot, devserver::kEBikeBuilding);
  ASSERT_NE(spot, nullptr);
  ASSERT_TRUE(WalkTo(Ground(*spot)));
  ASSERT_TRUE(RunUntil([] { return Shown(kIcon); }));
  ASSERT_TRUE(Tap(std::string(kIcon) + "/_btnAction"));
  ASSERT_TRUE(RunUntil([&] { return Open(Ui_Type::Ui_BikeGameReady); }));
  const auto calls = server().world.Calls("EBike_EnterReq");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls.front().request.value("obj_id", 0u), devserver::kEBikeSpot);
  EXPECT_EQ(calls.front().request.value("building_id", 0u), devserver::kEBikeBuilding);
}

TEST_F(FieldTriggerRoadTest, LeavingTheGateOnTheFarSideMovesThePlayerIntoTheNextArea) {
  ASSERT_TRUE(ReachField());
  Player::PlayerData& player = Player::PlayerData::Instance();
  ASSERT_EQ(player.room_id, 1u);
  const WorldTemplates::FieldTrigger* near = WorldTemplates::FieldTriggerOf(CollFormType::Area_Gate, 0);
  ASSERT_NE(near, nullptr);
  ASSERT_EQ(near->obj_id, 1);

  // West across both strips of the gate.
  const Vector3 beyond(near->x - 4, 0, 0);
  ASSERT_TRUE(WalkTo(beyond));
  ASSERT_TRUE(RunUntil([&] { return server().world.Calls("Room_MoveAreaReq").size() == 1; }));
  EXPECT_EQ(server().world.Calls("Room_MoveAreaReq").front().request.value("room_id", 0u), 2u);
  ASSERT_TRUE(RunUntil([&] { return player.room_id == 2u; }));

  // And back east into the first.
  ASSERT_TRUE(WalkTo(Vector3(near->x + 3, 0, 0)));
  ASSERT_TRUE(RunUntil([&] { return player.room_id == 1u; }));
  EXPECT_EQ(server().world.Calls("Room_MoveAreaReq").size(), 2u) << "a strip left toward its own area asks nothing";
}

}  // namespace
}  // namespace zarvo::vrell::testing
