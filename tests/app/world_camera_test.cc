// The assembled client's follow camera in the devserver's world: it takes
// the field preset of the packed content, follows the own avatar when the
// hub walks it, and the HUD's switch and slider reach it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/headless_player.h"
#include "app/headless_road.h"
#include "platform/engine/vector3.h"
#include "platform/prefs/player_prefs.h"
#include "src/core/hierarchy_mgr.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/world/camera_control.h"
#include "src/world/game_hud.h"
#include "src/world/game_state_world.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using engine::Vector3;
using GameManager::WorldActorMgr;

class WorldCameraTest : public ClientRoadTest {
 protected:
  static GameManager::GameStateWorld& WorldState() {
    return *system::HierarchyMgr::Instance().objStateWorld->GetComponent<GameManager::GameStateWorld>();
  }
  static World::CameraControl& Camera() { return *WorldState().cam_ctrl; }
  static const World::WorldActorClient* Own() { return WorldActorMgr::Instance().world_user_actor; }
  static Vector3 Avatar() { return Own()->actor_form->transform().position(); }
  static Vector3 Rig() { return Camera().transform().position(); }
  static Vector3 FieldOffset() {
    return Table::TableMgr::Instance().camera_info_table.find(0)->second.relative_target_pos_run;
  }
  bool ReachField() {
    return ReachLobby() && SignInOnPage() && ReachWorld() &&
           RunUntil([] { return Own() != nullptr && Own()->actor_form; }) && WorldLoadEnded() && PutTheGreetingAway();
  }
};

TEST_F(WorldCameraTest, TheCameraFollowsTheOwnAvatarAndTheHudSwitchesIt) {
  ASSERT_TRUE(ReachField());
  ASSERT_TRUE(WorldState().cam_ctrl);
  // The packed field preset, and the own avatar's form as the target.
  ASSERT_TRUE(Table::TableMgr::Instance().camera_info_table.contains(0));
  EXPECT_EQ(Camera().target(), &Own()->actor_form->transform());
  EXPECT_TRUE(Camera().cameraObject()->activeInHierarchy());
  // No stored choice: the manual camera, its rig on the avatar.
  EXPECT_FALSE(Camera().isControlOn());
  RunFor(60);
  EXPECT_LT(Vector3::Distance(Rig(), Avatar()), 1e-2f);

  // A tap on the ground ahead walks the avatar there once the hub echoes
  // it; the rig trails it and closes up at the end.
  const Vector3 target = Avatar() + Vector3(3, 0, 4);
  std::optional<Vector3> camera_was;
  ASSERT_TRUE(RunUntil([&] { return app::road::GroundTappable(target, camera_was); }));
  app::road::TapGround(target);
  ASSERT_TRUE(RunUntil([] { return !app::road::Standing(); })) << "the tap walks the avatar";
  bool trailed = false;
  ASSERT_TRUE(RunUntil([&] {
    if (Vector3::Distance(Rig(), Avatar()) > 0.05f) trailed = true;
    return app::road::Standing();
  }));
  EXPECT_LT(Vector3::Distance(Own()->curr_pos, target), 0.05f) << app::road::Where(Own()->curr_pos);
  EXPECT_TRUE(trailed) << "the rig lagged behind the walking avatar";
  RunFor(120);
  EXPECT_LT(Vector3::Distance(Rig(), Avatar()), 1e-2f);

  // The HUD's switch turns on the automatic camera: stored, and the rig
  // goes to the preset's place behind the avatar.
  ASSERT_TRUE(Tap("uiParentTop/UI_Main_Hud_New/zoom_Toggle"));
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(World::CameraControl::kCameraSetKey, -1), 0);
  EXPECT_TRUE(Camera().isControlOn());
  RunFor(120);
  EXPECT_LT(Vector3::Distance(Rig(), Avatar() - FieldOffset()), 1e-2f);
  EXPECT_LT(Vector3::Distance(Camera().cameraObject()->transform().localPosition(), Vector3::zero()), 1e-3f);

  // Back to manual; the zoom slider, dragged to its end by a finger, sets
  // the camera's distance from the rig.
  ASSERT_TRUE(Tap("uiParentTop/UI_Main_Hud_New/zoom_Toggle"));
  EXPECT_FALSE(Camera().isControlOn());
  RunFor(120);
  const std::string dragged = app::road::DragSlider("uiParentTop/UI_Main_Hud_New/_sliderZoom", 1);
  ASSERT_FALSE(app::road::TakeMiss()) << dragged;
  EXPECT_FLOAT_EQ(Ui::Game_Hud::inst->_sliderZoom->value(), 1);
  RunFor(60);
  const auto& tuning = Camera().GetCameraControlData();
  EXPECT_NEAR(Camera().cameraObject()->transform().localPosition().magnitude(),
              tuning.cameraZoomMin + tuning.cameraZoomRangeValue, 1e-2f);
}

// The run's camera road as a finger plays it: the switch twice, the zoom
// dragged out, the photo mode opened from the HUD, which it hides, and left
// by its own close, which asks first and brings the HUD back.
TEST_F(WorldCameraTest, TheRunsCameraStepsSwitchZoomAndLeaveThePhotoModeByItsClose) {
  ASSERT_TRUE(ReachField());
  // The greeting the world opens with is closed first, as a player does.
  constexpr const char* kGreetingClose = "uiParentPopup/Pop_Slider/btn_Close";
  if (Shown(kGreetingClose)) {
    ASSERT_TRUE(Tap(kGreetingClose));
  }
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::CameraSteps(), printed)) << printed;
  EXPECT_NE(printed.find("the HUD is hidden"), std::string::npos) << printed;
  EXPECT_NE(printed.find("the HUD is back"), std::string::npos) << printed;
  EXPECT_FLOAT_EQ(Ui::Game_Hud::inst->_sliderZoom->value(), 1);
}

}  // namespace
}  // namespace zarvo::vrell::testing
