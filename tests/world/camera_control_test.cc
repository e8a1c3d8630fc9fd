// The follow camera: presets by room kind, the smooth-damped follow, the
// automatic and manual camera, zoom, swipes and the occlusion response.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/prefs/player_prefs.h"
#include "src/core/game_state_mgr.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/world/camera_control.h"
#include "tests/world/world_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;
using Shared::eRoomtype;
using World::CameraControl;

// The default suits poses that are set outright; checks after a smooth-damped follow pass 1e-2,
// since the follow closes in on its goal without landing exactly on it.
bool Near(const Vector3& a, const Vector3& b, float within = 1e-3f) { return Vector3::Distance(a, b) < within; }
bool Near(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b) < 0.05f; }

// Preset k has offsets (k, -5 - k, 8 + k) for the automatic camera and
// (k, -3, 6) for the manual one.
Data::CameraInfoTable Preset(std::int64_t id) {
  // Offsets run from the camera to its target, so a camera's place is the avatar position minus
  // the offset. With the avatar at (10, 0, 20), preset 0 puts the manual camera at (10, 3, 14) and
  // the automatic rig at (10, 5, 12). Each id gives different values, which lets a test tell which
  // preset was taken.
  Data::CameraInfoTable row;
  row.camera_id = id;
  const auto k = static_cast<float>(id);
  row.relative_target_pos = {k, -3, 6};
  row.relative_target_pos_run = {k, -5 - k, 8 + k};
  row.ori_rot = {20 + k, 0, 0};
  row.run_rot = {30 + k, 0, 0};
  return row;
}

// A rig with the camera as its child, following one avatar. The automatic camera moves the rig and
// leaves the child at the rig's origin; the manual one keeps the rig on the avatar and moves the
// child. The tests therefore check Rig() and Eye() separately.
class CameraControlTest : public WorldTest {
 protected:
  CameraControlTest() {
    auto& tables = Table::TableMgr::Instance();
    for (std::int64_t id = 0; id <= 4; ++id) tables.camera_info_table.insert_or_assign(id, Preset(id));
    auto data = std::make_shared<Data::CameraControlData>();
    // These durations decide how long the tests run: 0.3 s outlasts the 0.2 s moves and 0.6 s the
    // 0.4 s change of mode, while 0.3 s catches a 0.5 s square move part way.
    data->cameraIntoSquareMoveDuration = 0.5f;
    data->cameraIntoSquareRotateDuration = 0.5f;
    data->cameraDragSideAngle = 30;
    data->cameraDragSideDuration = 0.2f;
    data->cameraDragUpDownAngleMin = 10;
    data->cameraDragUpDownAngleMax = 60;
    data->cameraDragUpDownDistanceMin = 4;
    data->cameraDragMoveDuration = 0.2f;
    data->cameraDragUpDownMoveSpeed = 5;
    data->cameraRayHitMoveFrontValue = 0.5f;
    data->cameraRayHitMoveFollowDuration = 0.2f;
    data->cameraRayHitMoveUpDuration = 0.2f;
    data->cameraRayHitTurnSpeed = 5;
    // The zoom distance is the minimum plus the input times the range: an input of 1 gives 6 + 1 *
    // 10 = 16, and 0 gives 6.
    data->cameraZoomMin = 6;
    data->cameraZoomRangeValue = 10;
    data->cameraZoomDuratin = 0.2f;
    data->cameraStateChangeDuration = 0.4f;
    tables.cameraControlData = data;

    engine::GameObject& rig = engine::GameObject::Create("CameraControl");
    engine::GameObject& eye = engine::GameObject::Create("Main Camera", &rig.transform());
    eye.set_tag("MainCamera");
    control = &rig.AddComponent<CameraControl>();
    control->_cameraObject = &eye;
    control->_camera = &eye.AddComponent<engine::Camera>();
    world->cam_ctrl = control;
    // Zooming depends on the game state, so the fixture starts in the world, where it works.
    GameManager::GameStateMgr::Instance().game_state = GameManager::STATE_WORLD;
    avatar = &engine::GameObject::Create("avatar").transform();
    avatar->set_position({10, 0, 20});
  }

  // The camera as the player chose it, placed in a room kind behind the avatar.
  void Enter(bool manual, eRoomtype room = eRoomtype::Field) {
    // The stored choice has to be in place before SetInitState, and the room before the target,
    // because setting the target places the camera with the preset in force. The two flags run in
    // opposite senses: 1 in the preferences means manual, while isControlOn() is true for
    // automatic.
    prefs::PlayerPrefs::SetInt(CameraControl::kCameraSetKey, manual ? 1 : 0);
    control->SetInitState();
    control->SetRoom(room);
    control->SetTargetPoint(avatar);
  }
  Vector3 Rig() const { return control->transform().position(); }
  engine::Transform& Eye() const { return control->cameraObject()->transform(); }

  CameraControl* control = nullptr;
  engine::Transform* avatar = nullptr;
};

TEST_F(CameraControlTest, AutomaticCameraSmoothDampsBehindAWalkingAvatar) {
  Enter(false);
  ASSERT_TRUE(control->isControlOn());
  const Vector3 behind = -Preset(0).relative_target_pos_run;
  // The first placement in a room jumps, to the preset's first offset, and
  // the follow takes the rig on to the automatic one.
  EXPECT_TRUE(Near(Rig(), avatar->position() - Preset(0).relative_target_pos));
  EXPECT_TRUE(Near(control->transform().rotation(), Quaternion::Euler(Preset(0).run_rot)));
  Run(2.0f);
  EXPECT_TRUE(Near(Rig(), avatar->position() + behind, 1e-2f));

  // The avatar walks 4 units a second along x for 2 s: the rig lags behind
  // the avatar's offset, never passes it, and closes up once it stops.
  float lastLag = 0;
  for (int step = 0; step < 100; ++step) {
    avatar->set_position(avatar->position() + Vector3(0.08f, 0, 0));
    engine.Tick(0.02f);
    const float lag = (avatar->position() + behind).x - Rig().x;
    EXPECT_GT(lag, 0.0f);
    // For the first ten ticks the lag has to keep growing, with 1e-4 allowed for rounding; later
    // it settles, so it is no longer compared with the tick before.
    EXPECT_GE(lag + 1e-4f, step < 10 ? lastLag : 0.0f);
    lastLag = lag;
  }
  // At 4 units a second these bounds put the rig between 0.075 s and 0.4 s behind the avatar.
  EXPECT_GT(lastLag, 0.3f);
  EXPECT_LT(lastLag, 1.6f);
  Run(2.0f);
  EXPECT_TRUE(Near(Rig(), avatar->position() + behind, 1e-2f));
  EXPECT_TRUE(Near(Eye().localPosition(), Vector3::zero()));
}

TEST_F(CameraControlTest, ManualCameraFollowsWithTheRigOnTheAvatar) {
  Enter(true);
  ASSERT_FALSE(control->isControlOn());
  EXPECT_TRUE(Near(Rig(), avatar->position()));
  EXPECT_TRUE(Near(Eye().position(), avatar->position() - Preset(0).relative_target_pos));
  avatar->set_position(avatar->position() + Vector3(0, 0, 5));
  Run(0.1f);
  // The avatar is now at z 25 and the rig must still trail it after 0.1 s; a rig set straight onto
  // the avatar in each frame would fail here.
  EXPECT_LT(Rig().z, avatar->position().z);
  Run(2.0f);
  EXPECT_TRUE(Near(Rig(), avatar->position(), 1e-2f));
}

TEST_F(CameraControlTest, EachRoomKindTakesItsPreset) {
  struct Case {
    eRoomtype room;
    std::int64_t preset;
    World::CameraMoveState state;
  };
  // Field, Spawn and None share preset 0, so the move state is what sets Field apart: it asks for
  // one more placement, the other two for none.
  const std::vector<Case> cases = {
      {eRoomtype::Home, 4, World::CameraMoveState_Room},       {eRoomtype::Building, 2, World::CameraMoveState_Room},
      {eRoomtype::Hotel, 1, World::CameraMoveState_Room},      {eRoomtype::BuildingPrivate, 3, World::CameraMoveState_Room},
      {eRoomtype::Field, 0, World::CameraMoveState_ExitRoom},  {eRoomtype::Spawn, 0, World::CameraMoveState_None},
      {eRoomtype::None, 0, World::CameraMoveState_None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.room));
    // Set again for each case, so the false at the end of the loop is due to this SetRoom call. No
    // frame runs in between, so the move state is also the one SetRoom left.
    Player::PlayerData::Instance().isCameraSetting = true;
    control->SetRoom(c.room);
    EXPECT_EQ(control->relative_target_pos_run, Preset(c.preset).relative_target_pos_run);
    EXPECT_EQ(control->relative_target_pos, Preset(c.preset).relative_target_pos);
    EXPECT_EQ(control->run_rot, Preset(c.preset).run_rot);
    EXPECT_EQ(control->ori_rot, Preset(c.preset).ori_rot);
    EXPECT_EQ(control->cameraMoveState(), c.state);
    EXPECT_EQ(control->cam_mode, World::eCamMode::Field);
    EXPECT_FALSE(Player::PlayerData::Instance().isCameraSetting);
  }
}

TEST_F(CameraControlTest, HouseFixesTheRigAndMakesThePlayerABuildingGuest) {
  Player::PlayerData& player = Player::PlayerData::Instance();
  player.room_id = 5;
  // House is recorded as Building in the player's state, and the room id, set to 5 just before, is
  // cleared to 0. The rig goes to a fixed place that does not depend on the avatar.
  control->SetRoom(eRoomtype::House);
  EXPECT_TRUE(control->fix_view_mode);
  EXPECT_EQ(player.room_id, 0u);
  EXPECT_EQ(player.actor_stat.room_type, eRoomtype::Building);
  EXPECT_TRUE(Near(Rig(), {707.4f, 57.7f, 825.49f}));
  // The avatar announced in the house, however late, and walking there does
  // not move the fixed rig.
  control->SetTargetPoint(avatar);
  EXPECT_TRUE(Near(Rig(), {707.4f, 57.7f, 825.49f}));
  avatar->set_position(avatar->position() + Vector3(3, 0, 0));
  Run(0.5f);
  EXPECT_TRUE(Near(Rig(), {707.4f, 57.7f, 825.49f}));
  // A private building keeps the fixed view; the field frees it.
  control->SetRoom(eRoomtype::BuildingPrivate);
  EXPECT_TRUE(control->fix_view_mode);
  control->SetRoom(eRoomtype::Field);
  EXPECT_FALSE(control->fix_view_mode);
}

TEST_F(CameraControlTest, InARoomTheRigSitsAtTheOffsetAndLeavingPlacesItOnceMore) {
  Enter(true, eRoomtype::Building);
  // Preset 2 gives (-2, 7, -10) from the avatar. The rig keeps this automatic offset although the
  // manual camera was chosen, and the check after each tick shows that there is no smoothing
  // inside a room.
  const Vector3 inside = -Preset(2).relative_target_pos_run;
  for (int step = 0; step < 5; ++step) {
    avatar->set_position(avatar->position() + Vector3(1, 0, 0));
    engine.Tick(0.02f);
    EXPECT_TRUE(Near(Rig(), avatar->position() + inside));
  }
  control->SetRoom(eRoomtype::Field);
  ASSERT_EQ(control->cameraMoveState(), World::CameraMoveState_ExitRoom);
  // One tick is enough: the ExitRoom state puts the rig straight at preset 0's automatic offset,
  // (0, 5, -8) from the avatar, and then clears itself.
  engine.Tick(0.02f);
  EXPECT_TRUE(Near(Rig(), avatar->position() - Preset(0).relative_target_pos_run));
  EXPECT_EQ(control->cameraMoveState(), World::CameraMoveState_None);
  // From then on it glides.
  avatar->set_position(avatar->position() + Vector3(0, 0, 3));
  engine.Tick(0.02f);
  EXPECT_FALSE(Near(Rig(), avatar->position() - Preset(0).relative_target_pos_run, 0.1f));
}

TEST_F(CameraControlTest, WithoutTheCameraTableOnlyTheModeChanges) {
  Table::TableMgr::Instance().camera_info_table.clear();
  Player::PlayerData::Instance().isCameraSetting = true;
  control->SetRoom(eRoomtype::Home);
  EXPECT_EQ(control->cam_mode, World::eCamMode::Field);
  EXPECT_EQ(control->cameraMoveState(), World::CameraMoveState_None);
  // The flag stays set because SetRoom gives up before the step that clears it; with a preset in
  // the table it would be false.
  EXPECT_TRUE(Player::PlayerData::Instance().isCameraSetting);
}

TEST_F(CameraControlTest, AnAreaMoveGlidesInsteadOfJumping) {
  Enter(false);
  const Vector3 before = Rig();
  // The avatar comes back elsewhere after an area move: the camera is set.
  Player::PlayerData::Instance().isCameraSetting = true;
  avatar->set_position(avatar->position() + Vector3(30, 0, 0));
  control->SetTargetPoint(avatar);
  // With the flag set, SetTargetPoint leaves the rig where it is, 30 units behind, and the follow
  // covers the distance. With the flag clear, as in Enter, the rig would have jumped at once.
  EXPECT_TRUE(Near(Rig(), before));
  Run(3.0f);
  EXPECT_TRUE(Near(Rig(), avatar->position() - Preset(0).relative_target_pos_run, 1e-2f));
}

TEST_F(CameraControlTest, SwitchingModesTurnsTheViewWithoutAJump) {
  CameraControl& camera = *control;
  // Refused without a target.
  prefs::PlayerPrefs::SetInt(CameraControl::kCameraSetKey, 1);
  camera.SetInitState();
  // No avatar has been given yet, so there is nothing to place the camera behind, and the manual
  // choice stays.
  camera.OnControllerAutoOnOff(true);
  EXPECT_FALSE(camera.isControlOn());

  Enter(true);
  // In manual mode the camera stands at (10, 3, 14). The rig takes over that place while the child
  // moves to the rig's origin, so the viewpoint is the same at that instant; the rig then travels
  // to (10, 5, 12).
  const Vector3 eye = Eye().position();
  camera.OnControllerAutoOnOff(true);
  EXPECT_TRUE(camera.isControlOn());
  // The rig takes the camera's pose, then goes to the automatic place.
  EXPECT_TRUE(Near(Rig(), eye));
  EXPECT_TRUE(Near(Eye().localPosition(), Vector3::zero()));
  Run(0.6f);
  EXPECT_TRUE(Near(Rig(), avatar->position() - Preset(0).relative_target_pos_run, 1e-2f));
  EXPECT_TRUE(Near(camera.transform().rotation(), Quaternion::Euler(Preset(0).run_rot)));

  camera.OnControllerAutoOnOff(false);
  EXPECT_FALSE(camera.isControlOn());
  // On the way back the rig is on the avatar before a frame has run, and it is the child camera
  // that ends up at the offset after the 0.4 s change.
  EXPECT_TRUE(Near(Rig(), avatar->position()));
  Run(0.6f);
  EXPECT_TRUE(Near(Eye().position(), avatar->position() - Preset(0).relative_target_pos, 1e-2f));
  EXPECT_TRUE(Near(Eye().rotation(), Quaternion::Euler(Preset(0).ori_rot)));
}

TEST_F(CameraControlTest, SwitchingDuringTheSquareViewOnlyRecordsTheChoice) {
  Enter(false);
  control->SetTargetBuilding({402, 42, 405}, {14, -149, 0}, true);
  EXPECT_EQ(control->cameraMoveState(), World::CameraMoveState_Square);
  // 0.3 s is inside the 0.5 s move, so the rig is still on its way to the screen when the mode is
  // switched.
  Run(0.3f);
  const Vector3 halfway = Rig();
  control->OnControllerAutoOnOff(false);
  EXPECT_FALSE(control->isControlOn());
  Run(1.0f);
  // The running move was stopped and nothing else moves the camera.
  EXPECT_TRUE(Near(Rig(), halfway));
  // Leaving the screen puts the camera back behind the avatar.
  control->SetTargetBuilding({}, {}, false);
  EXPECT_EQ(control->cameraMoveState(), World::CameraMoveState_None);
  EXPECT_FALSE(control->fix_view_mode);
  // The recorded choice takes effect now: the rig sits on the avatar, as in manual mode. The empty
  // position and rotation passed on leaving are not a goal, or the rig would stand at the origin.
  EXPECT_TRUE(Near(Rig(), avatar->position()));
}

TEST_F(CameraControlTest, TheSquareViewTurnsTheAutomaticRigToTheScreen) {
  Enter(false);
  control->SetTargetBuilding({402, 42, 405}, {14, -149, 0}, true);
  EXPECT_TRUE(control->fix_view_mode);
  // 1.2 s covers the 0.5 s move and the 0.5 s turn even if they run one after the other.
  Run(1.2f);
  EXPECT_TRUE(Near(Rig(), {402, 42, 405}, 1e-2f));
  EXPECT_TRUE(Near(control->transform().rotation(), Quaternion::Euler(14, -149, 0)));
  control->SetTargetBuilding({}, {}, false);
  // Leaving puts the rig at the preset's first offset, as a first placement does, so it stands at
  // (10, 3, 14) and not yet at the automatic (10, 5, 12).
  EXPECT_TRUE(Near(Rig(), avatar->position() - Preset(0).relative_target_pos));
}

TEST_F(CameraControlTest, ZoomMovesOnlyTheManualCameraInTheWorld) {
  Enter(true);
  Run(0.3f);
  control->MoveZoom(1);
  Run(0.3f);
  EXPECT_NEAR(Eye().localPosition().magnitude(), 16.0f, 1e-3f);
  control->MoveZoom(0);
  Run(0.3f);
  EXPECT_NEAR(Eye().localPosition().magnitude(), 6.0f, 1e-3f);
  // Not in the world: nothing.
  GameManager::GameStateMgr::Instance().game_state = GameManager::STATE_LOBBY;
  // The distance is 6 at this point, so a zoom that got through would show as 16.
  control->MoveZoom(1);
  Run(0.3f);
  EXPECT_NEAR(Eye().localPosition().magnitude(), 6.0f, 1e-3f);
  // The automatic camera: nothing either.
  GameManager::GameStateMgr::Instance().game_state = GameManager::STATE_WORLD;
  control->OnControllerAutoOnOff(true);
  Run(0.6f);
  // The child has to stay at the rig's origin in this mode, since the rig alone carries the
  // offset; a zoom would push it away.
  control->MoveZoom(1);
  Run(0.3f);
  EXPECT_TRUE(Near(Eye().localPosition(), Vector3::zero()));
}

TEST_F(CameraControlTest, SideSwipesSwingTheManualRig) {
  Enter(true);
  Run(0.3f);
  control->UpdateInputData(World::INPUT_WAY_RIGTH);
  Run(0.3f);
  // The camera is a child of the rig, so turning the rig by 30 degrees carries the camera round
  // the avatar at an unchanged distance.
  EXPECT_TRUE(Near(control->transform().localRotation(), Quaternion::AngleAxis(30, Vector3::up())));
  // The camera keeps looking at the rig.
  EXPECT_TRUE(Near(Eye().forward(), (Rig() - Eye().position()).normalized()));
  control->UpdateInputData(World::INPUT_WAY_LEFT);
  Run(0.3f);
  // A left swipe takes 30 degrees off the angle already reached instead of going to -30, so from
  // 30 the rig is back at 0.
  EXPECT_TRUE(Near(control->transform().localRotation(), Quaternion::identity()));
}

TEST_F(CameraControlTest, UpAndDownSwipesTiltTheManualCameraAboutTheRig) {
  Enter(true);
  Run(0.3f);
  const float distance = Eye().localPosition().magnitude();
  const Vector3 before = Eye().localPosition();
  control->UpdateInputData(World::INPUT_WAY_UP);
  Run(0.3f);
  EXPECT_FALSE(Near(Eye().localPosition(), before));
  // The camera starts at (0, 3, -6) from the rig, about 6.7 units away and 26.6 degrees up,
  // between the fixture's limits of 10 and 60. The tilt changes the angle but must keep the
  // distance.
  EXPECT_NEAR(Eye().localPosition().magnitude(), distance, 1e-2f);
  EXPECT_TRUE(Near(Eye().forward(), (Rig() - Eye().position()).normalized()));
}

TEST_F(CameraControlTest, TheAutomaticCameraIgnoresSwipesAndOcclusion) {
  Enter(false);
  Run(0.3f);
  const Quaternion rotation = control->transform().rotation();
  control->UpdateInputData(World::INPUT_WAY_RIGTH);
  engine::RaycastHit hit;
  // The hit is one unit from the rig. The manual camera would enter HitOnMove on such a call,
  // while here the state must stay None.
  hit.point = Rig() + Vector3(0, 0, 1);
  control->UpdateRayData(hit);
  Run(0.3f);
  EXPECT_TRUE(Near(control->transform().rotation(), rotation));
  EXPECT_EQ(control->cameraMoveState(), World::CameraMoveState_None);
}

TEST_F(CameraControlTest, OcclusionBringsTheManualCameraInFrontOfTheObstacle) {
  Enter(true);
  Run(0.3f);
  // A far obstacle: the camera goes in front of it, looking at the rig.
  engine::RaycastHit far;
  // The rig is at (10, 0, 20), so the hit is at (10, 10, 4), about 18.9 units away. The expected
  // place is that point pushed along its normal by the 0.5 of cameraRayHitMoveFrontValue: (10, 10,
  // 4.5).
  far.point = Rig() + Vector3(0, 10, -16);
  far.normal = {0, 0, 1};
  control->UpdateRayData(far);
  EXPECT_EQ(control->cameraMoveState(), World::CameraMoveState_HitOnMove);
  // A swipe meanwhile is ignored.
  const Quaternion rotation = control->transform().rotation();
  // A swipe turns the rig, and the child camera with it, so accepting one during HitOnMove would
  // carry the camera away from its goal.
  control->UpdateInputData(World::INPUT_WAY_RIGTH);
  Run(0.3f);
  EXPECT_TRUE(Near(control->transform().rotation(), rotation));
  EXPECT_TRUE(Near(Eye().position(), far.point + Vector3(0, 0, 0.5f), 1e-2f));
  EXPECT_EQ(control->cameraMoveState(), World::CameraMoveState_None);

  // A near one lifts the camera instead, and frees it at the end.
  engine::RaycastHit near;
  // This hit is only about 3.2 units from the rig. The lift must also end by resetting the state,
  // or later swipes would stay locked out.
  near.point = Rig() + Vector3(0, 1, -3);
  const Vector3 before = Eye().localPosition();
  control->UpdateRayData(near);
  EXPECT_EQ(control->cameraMoveState(), World::CameraMoveState_HitOnMove);
  Run(0.3f);
  EXPECT_FALSE(Near(Eye().localPosition(), before));
  EXPECT_EQ(control->cameraMoveState(), World::CameraMoveState_None);
}

}  // namespace
}  // namespace zarvo::vrell::testing
