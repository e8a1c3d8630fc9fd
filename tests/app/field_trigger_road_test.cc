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
    return ReachLobby() && SignInOnPage() && ReachWorld() && WorldLoadEnded() &&
           RunUntil(Standing);
  }
  // Until the view stops trailing the avatar, so a tap lands where it shows.
  bool Settle() {
    Vector3 was = engine::Camera::main()->transform().position();
    return RunUntil([&] {
      const Vector3 now = engine::Camera::main()->transform().position();
      const bool still = Vector3::Distance(now, was) < 1e-5f;
      was = now;
      return still;
    });
  }
  // Taps on the ground a few steps at a time, as far as the view shows,
  // until the avatar stands within reach of `target` (a tap lands a little
  // off where the view still moves), each tap on bare ground: one on the
  // icon over the avatar would take the icon up.
  bool WalkTo(const Vector3& target) {
    constexpr float kStep = 3.0f;
    constexpr float kReach = 0.5f;
    for (int leg = 0; leg < 16; ++leg) {
      if (!RunUntil(Standing)) return false;
      const Vector3 from = Own()->curr_pos;
      if (Vector3::Distance(from, target) < kReach) return true;
      Vector3 way = target - from;
      if (way.magnitude() > kStep) way = way.normalized() * kStep;
      if (!Settle()) return false;
      const Vector3 on = engine::Camera::main()->WorldToScreenPoint(from + way);
      if (engine::ui::EventSystem::current().Raycast({on.x, on.y}) != nullptr) return false;
      engine::ui::TouchScreen::Down(0, {on.x, on.y});
      engine::ui::TouchScreen::Up(0, {on.x, on.y});
      if (!RunUntil(Walking) || !RunUntil(Standing)) return false;
    }
    return false;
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
  };
  const Case cases[] = {
      {CollFormType::Building, devserver::kTempleBuilding, Ui_Type::Ui_BlessBox},
      {CollFormType::Random_Box, devserver::kLuckyBoxBuilding, Ui_Type::UI_LuckyBox},
      {CollFormType::Building, devserver::kAgroFisheryBuilding, Ui_Type::UI_AgroFisheryCenter},
      {CollFormType::Fishing_Screen, 22, Ui_Type::UI_FishRanking},
      {CollFormType::EBike_Screen, devserver::kEBikeBuilding, Ui_Type::Ui_BikeGameScore},
      {CollFormType::Building, devserver::FishingHub::kPenguinKiosk, Ui_Type::UI_AgroFisheryCenter},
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

    // Back out: the screen closes to the HUD, and the way home leaves the
    // volume, so the next one starts clear.
    Ui::UiRoot::inst->CloseAllUi();
    Ui::UiRoot::inst->OpenUi(Ui_Type::Ui_MainHud);
    ASSERT_TRUE(Shown(kHud));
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
