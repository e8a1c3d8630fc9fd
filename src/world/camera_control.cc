/*
 * Moves the world camera by splitting its pose between a rig and a child camera object. SetRoom
 * loads a preset, SetTargetPoint then applies it to both parts, and FixedUpdate keeps the rig
 * following the target. _isControlOn decides which part carries the offset: the rig when
 * automatic, the child when manual. _cameraMoveState and fix_view_mode decide which inputs and
 * follow steps may act at a given moment. Glides run as tweens on either transform, so code that
 * changes the pose directly has to consider tweens still running.
 */
#include "src/world/camera_control.h"

#include <cmath>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/screen.h"
#include "platform/prefs/player_prefs.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"

namespace zarvo::vrell::World {

namespace {

namespace tween = engine::tween;
using engine::Quaternion;
using engine::Vector3;
using Shared::eRoomtype;

// The rig's fixed place in the house.
constexpr Vector3 kHousePosition(707.4f, 57.7f, 825.49f);
constexpr Vector3 kHouseRotation(66.0f, -180.0f, 0.0f);
// The automatic camera's move to the square's screen.
constexpr float kSquareAutoSeconds = 1.0f;

bool InWorld() {
  return GameManager::GameStateMgr::Exists() &&
         GameManager::GameStateMgr::Instance().game_state == GameManager::STATE_WORLD;
}

// The preset row of a room kind, none for a kind without one.
std::int64_t PresetOf(eRoomtype room_type) {
  // House is absent because SetRoom gives it constants instead of a preset. Row 0 is also the one
  // SetRoom takes outside rooms.
  switch (room_type) {
    case eRoomtype::Home:
      return 4;
    case eRoomtype::Building:
      return 2;
    case eRoomtype::Hotel:
      return 1;
    case eRoomtype::BuildingPrivate:
      return 3;
    default:
      return 0;
  }
}

// Turns the direction and length of a toward b together, by t.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
  const float la = a.magnitude();
  const float lb = b.magnitude();
  // A vector of almost no length has no usable direction, and dividing by its length would blow
  // up, so the mix falls back to a straight line.
  if (la < 1e-5f || lb < 1e-5f) return Vector3::Lerp(a, b, t);
  const Quaternion turn = Quaternion::FromToRotation(a, b);
  const Quaternion part = Quaternion::Slerp(Quaternion::identity(), turn, t);
  // The unit vector is turned first and then given the mixed length. With directions 80 degrees
  // apart, lengths 10 and 20 and t 0.25, the result is turned by 20 degrees and 12.5 long.
  return (part * (a / la)) * engine::Mathf::Lerp(la, lb, t);
}

}  // namespace

void CameraControl::Awake() {
  tr = &transform();
  relative_target_pos_curr = relative_target_pos;
}

engine::Transform* CameraControl::CameraTransform() const {
  return _cameraObject ? &_cameraObject->transform() : nullptr;
}

const Data::CameraControlData& CameraControl::GetCameraControlData() {
  // The table's pointer is kept once it is there; until then each call asks again and hands out
  // the default values.
  if (!_cameraControlData) _cameraControlData = Table::TableMgr::Instance().cameraControlData;
  static const Data::CameraControlData kUnset;
  return _cameraControlData ? *_cameraControlData : kUnset;
}

void CameraControl::SetInitState() {
  if (_cameraObject) _cameraObject->SetActive(true);
  // The stored number is inverted: 0 means automatic. With the key unset the default of 1 starts
  // the manual camera.
  _isControlOn = prefs::PlayerPrefs::GetInt(kCameraSetKey, 1) == 0;
  _nowZoomPer = 0;
  if (_objWeather) _objWeather->SetActive(false);
}

void CameraControl::FixedUpdate() {
  if (fix_view_mode || !target_obj || !tr) return;
  // The offset points from rig to target, hence the subtraction: a target at (10, 0, 10) with
  // offset (0, -8, 6) puts the rig at (10, 8, 4).
  dest_position = target_obj->position() - relative_target_pos_run;
  // Inside rooms the rig sits exactly at its offset, without smoothing, in both camera modes.
  // ExitRoom grants one more such step and then turns into None, so smoothing resumes from the new
  // place.
  if (_cameraMoveState == CameraMoveState_Room || _cameraMoveState == CameraMoveState_ExitRoom) {
    tr->set_position(dest_position);
    if (_cameraMoveState == CameraMoveState_ExitRoom) _cameraMoveState = CameraMoveState_None;
    return;
  }
  Vector3 goal = target_obj->position();
  // The automatic camera seats the child on the rig at each step and sends the rig to the offset
  // point. For the manual one the rig heads for the target itself and the child's local offset
  // stays as zoom and swipes left it.
  if (_isControlOn) {
    if (engine::Transform* camera = CameraTransform()) {
      camera->set_localPosition(Vector3::zero());
      camera->set_localRotation(Quaternion::identity());
    }
    goal = dest_position;
  }
  // characterVelocity is the running state of SmoothDamp and must survive between steps;
  // SetTargetPoint zeroes it on a jump so that old speed does not carry over.
  tr->set_position(Vector3::SmoothDamp(tr->position(), goal, characterVelocity, kFollowSmoothTime,
                                       engine::Mathf::Infinity, engine::Time::fixedDeltaTime()));
}

void CameraControl::SetRoom(eRoomtype room_type) {
  const auto& presets = Table::TableMgr::Instance().camera_info_table;
  if (presets.empty()) {
    cam_mode = eCamMode::Field;
    return;
  }
  if (_objWeather) _objWeather->SetActive(false);
  Player::PlayerData& player = Player::PlayerData::Instance();
  // Cleared so that the next SetTargetPoint outside a fixed view places the camera at once. That
  // call sets the flag again, and later ones skip the jump.
  player.isCameraSetting = false;
  const auto take = [&](std::int64_t id) {
    const auto row = presets.find(id);
    // A missing row keeps the offsets and rotations of the previous preset.
    if (row == presets.end()) return;
    relative_target_pos = row->second.relative_target_pos;
    relative_target_pos_run = row->second.relative_target_pos_run;
    ori_rot = row->second.ori_rot;
    run_rot = row->second.run_rot;
  };
  switch (room_type) {
    case eRoomtype::Home:
    case eRoomtype::Building:
    case eRoomtype::Hotel:
      fix_view_mode = false;
      [[fallthrough]];
    // Entered directly, this case leaves fix_view_mode as it was; the three kinds above clear it
    // first.
    case eRoomtype::BuildingPrivate:
      take(PresetOf(room_type));
      _cameraMoveState = CameraMoveState_Room;
      break;
    case eRoomtype::House:
      // The fixed view makes FixedUpdate and SetTargetPoint return early, so the constant pose
      // below holds. This case also writes to the player data: room id 0 and room type Building.
      fix_view_mode = true;
      _cameraMoveState = CameraMoveState_Room;
      if (tr) {
        tr->set_localPosition(kHousePosition);
        tr->set_localEulerAngles(kHouseRotation);
      }
      player.room_id = 0;
      player.actor_stat.room_type = eRoomtype::Building;
      break;
    default:
      take(0);
      fix_view_mode = false;
      // Only a camera coming from the Room state passes through ExitRoom and gets its unsmoothed
      // step.
      _cameraMoveState =
          _cameraMoveState == CameraMoveState_Room ? CameraMoveState_ExitRoom : CameraMoveState_None;
      if (_objWeather) _objWeather->SetActive(true);
      break;
  }
  cam_mode = eCamMode::Field;
}

void CameraControl::TakePresetValues() {
  // Must run before PlaceAtOnce or a state change, which read the destination rotations set here.
  relative_target_pos_curr = relative_target_pos;
  dest_rotation = dest_rotation_old = ori_rot;
  dest_rotation_run = run_rot;
  relative_target_pos_old = relative_target_pos_curr;
}

void CameraControl::PlaceAtOnce(const Vector3& p) {
  engine::Transform* camera = CameraTransform();
  // The Room state takes this branch even for the manual camera, because FixedUpdate then offsets
  // the rig itself.
  if (_isControlOn || _cameraMoveState == CameraMoveState_Room) {
    if (camera) {
      camera->set_localPosition(Vector3::zero());
      camera->set_localRotation(Quaternion::identity());
    }
    if (tr) tr->SetPositionAndRotation(p, Quaternion::Euler(dest_rotation_run));
    return;
  }
  // The rig goes first: the child's world pose is set afterwards, and moving the parent later
  // would carry the child away from it. Callers must have checked target_obj.
  if (tr) tr->SetPositionAndRotation(target_obj->position(), Quaternion::identity());
  if (camera) camera->SetPositionAndRotation(p, Quaternion::Euler(dest_rotation));
}

void CameraControl::SetTargetPoint(engine::Transform* target) {
  target_obj = target;
  if (!target_obj) return;
  // A fixed view (the house, the square's big screen, the yard editor) keeps
  // its place: the avatar announced meanwhile is followed once it is freed.
  if (fix_view_mode) return;
  TakePresetValues();
  dest_position = target_obj->position() - relative_target_pos_run;
  const Vector3 p = target_obj->position() - relative_target_pos_curr;
  Player::PlayerData& player = Player::PlayerData::Instance();
  if (!player.isCameraSetting) {
    // Running rig tweens are brought to their end before the jump, so they do not go on writing to
    // the rig after it.
    if (tr) tween::TweenManager::Current().Complete(*tr);
    player.isCameraSetting = true;
    characterVelocity = Vector3::zero();
    PlaceAtOnce(p);
  }
  // Zoom keeps the direction of the child's local position, so it has to follow the placement.
  MoveZoom(_nowZoomPer);
}

void CameraControl::SetTargetBuilding(const Vector3& position, const Vector3& rotation, bool enable) {
  const Data::CameraControlData& data = GetCameraControlData();
  if (enable) {
    _cameraMoveState = CameraMoveState_Square;
    fix_view_mode = true;
    old_cam_mode = cam_mode;
    // The automatic camera moves the rig and the child rides along; the manual one moves the child
    // alone, and the rig stays where it is.
    if (_isControlOn) {
      if (tr) {
        tween::Move(*tr, position, kSquareAutoSeconds);
        tween::Rotate(*tr, rotation, kSquareAutoSeconds);
      }
    } else if (engine::Transform* camera = CameraTransform()) {
      tween::Move(*camera, position, data.cameraIntoSquareMoveDuration);
      tween::Rotate(*camera, rotation, data.cameraIntoSquareRotateDuration);
    }
    return;
  }
  // On release the view jumps back to its follow place, using the preset loaded last. Without a
  // target only the flag and the state change.
  fix_view_mode = false;
  if (target_obj) {
    TakePresetValues();
    dest_position = target_obj->position() - relative_target_pos_curr;
    if (tr) tween::TweenManager::Current().Complete(*tr);
    PlaceAtOnce(target_obj->position() - relative_target_pos_curr);
    MoveZoom(_nowZoomPer);
  }
  _cameraMoveState = CameraMoveState_None;
}

void CameraControl::KillAnimations() {
  auto& tweens = tween::TweenManager::Current();
  if (tr) tweens.Kill(*tr);
  if (engine::Transform* camera = CameraTransform()) tweens.Kill(*camera);
}

void CameraControl::OnControllerAutoOnOff(bool isOn) {
  if (_isControlOn == isOn || !target_obj) return;
  // The tweens are killed, not completed, so the change of mode starts from the pose the view has
  // at this moment.
  KillAnimations();
  _isControlOn = isOn;
  // In the Room, Square and Auto states only the flag changes here; later placements read it.
  if (_cameraMoveState == CameraMoveState_None || _cameraMoveState == CameraMoveState_HitOnMove ||
      _cameraMoveState == CameraMoveState_ExitRoom) {
    ChangeCameraState(isOn);
  }
}

void CameraControl::ChangeCameraState(bool isOn) {
  engine::Transform* camera = CameraTransform();
  if (!tr || camera == nullptr) return;
  TakePresetValues();
  const float duration = GetCameraControlData().cameraStateChangeDuration;
  if (isOn) {
    // The world pose is read before the child is reset onto the rig, as the reset would lose it.
    const Vector3 position = camera->position();
    const Quaternion rotation = camera->rotation();
    camera->set_localPosition(Vector3::zero());
    camera->set_localRotation(Quaternion::identity());
    dest_position = target_obj->position() - relative_target_pos_run;
    // The rig takes the camera's pose, so the view does not jump.
    tr->SetPositionAndRotation(position, rotation);
    tween::Move(*tr, dest_position, duration);
    tween::Rotate(*tr, dest_rotation_run, duration);
    return;
  }
  // In automatic mode the child sits on the rig, so the rig's pose is the current view. It is
  // saved, the rig moves to the avatar, and the child then takes the saved pose, from which it
  // glides to the offset.
  const Vector3 position = tr->position();
  const Quaternion rotation = tr->rotation();
  tr->SetPositionAndRotation(target_obj->position(), Quaternion::identity());
  camera->SetPositionAndRotation(position, rotation);
  tween::Move(*camera, target_obj->position() - relative_target_pos_curr, duration);
  tween::Rotate(*camera, dest_rotation, duration);
}

bool CameraControl::FreeToMove() const {
  return !_isControlOn && InWorld();
}

void CameraControl::MoveZoom(float per) {
  if (!FreeToMove()) return;
  if (_cameraMoveState != CameraMoveState_None && _cameraMoveState != CameraMoveState_HitOnMove &&
      _cameraMoveState != CameraMoveState_ExitRoom) {
    return;
  }
  engine::Transform* camera = CameraTransform();
  if (camera == nullptr) return;
  const Data::CameraControlData& data = GetCameraControlData();
  const Vector3 direction = camera->localPosition().normalized();
  // The direction from the rig is kept and only the length changes: a minimum of 5, a range of 20
  // and a fraction of 0.5 give 15.
  tween::LocalMove(*camera, direction * (data.cameraZoomMin + data.cameraZoomRangeValue * per),
                   data.cameraZoomDuratin);
}

void CameraControl::UpDateInputData(const std::vector<engine::Touch>& touches) {
  // The automatic camera keeps its preset distance: a pinch there does not
  // shift the fraction the manual camera would start from.
  if (touches.size() < 2 || !FreeToMove()) return;
  const float half_width = static_cast<float>(engine::Screen::width()) * 0.5f;
  const float half_height = static_cast<float>(engine::Screen::height()) * 0.5f;
  if (half_width <= 0 || half_height <= 0) return;
  const auto normalised = [&](const engine::Vector2& p) {
    // Each axis runs from -1 to 1 about the screen's centre, so a pinch counts alike at any
    // resolution. On a screen 1000 wide, x = 750 becomes 0.5.
    return engine::Vector2((p.x - half_width) / half_width, (p.y - half_height) / half_height);
  };
  const engine::Vector2 p0 = touches[0].position;
  const engine::Vector2 p1 = touches[1].position;
  const float now = engine::Vector2::Distance(normalised(p0), normalised(p1));
  // The earlier distance comes from the touches' own deltas, so nothing has to be remembered
  // between calls.
  const float before = engine::Vector2::Distance(normalised(p0 - touches[0].deltaPosition),
                                                 normalised(p1 - touches[1].deltaPosition));
  // Fingers going from 0.4 to 0.6 apart turn a fraction of 0.5 into 0.3, which is nearer.
  _nowZoomPer = engine::Mathf::Clamp(_nowZoomPer - (now - before), 0.0f, 1.0f);
  MoveZoom(_nowZoomPer);
}

void CameraControl::UpdateInputData(INPUT_WAY way) {
  if (!FreeToMove() || _cameraMoveState != CameraMoveState_None || !tr) return;
  engine::Transform* camera = CameraTransform();
  if (camera == nullptr) return;
  const Data::CameraControlData& data = GetCameraControlData();
  switch (way) {
    case INPUT_WAY_UP:
      MoveUp(nullptr, data.cameraDragUpDownMoveSpeed, data.cameraDragMoveDuration);
      break;
    case INPUT_WAY_DOWN:
      MoveDown(data.cameraDragUpDownMoveSpeed, data.cameraDragMoveDuration);
      break;
    case INPUT_WAY_RIGTH:
    case INPUT_WAY_LEFT: {
      const Vector3 axis = way == INPUT_WAY_RIGTH ? Vector3::up() : Vector3::down();
      // The rig turns and the child orbits with it. The goal is measured from the present
      // rotation, so a swipe during a turn starts from the angle reached so far.
      const Quaternion goal = tr->localRotation() * Quaternion::AngleAxis(data.cameraDragSideAngle, axis);
      const engine::Handle<engine::Transform> rig = tr;
      const engine::Handle<engine::Transform> eye(camera);
      tween::LocalRotateQuaternion(*tr, goal, data.cameraDragSideDuration).OnUpdate([rig, eye] {
        // Handles are captured and tested because the tween can outlast either transform.
        if (rig && eye) eye->LookAt(*rig);
      });
      break;
    }
    default:
      break;
  }
}

Vector3 CameraControl::FindMovePos(float angle) const {
  engine::Transform* camera = CameraTransform();
  if (camera == nullptr || !tr) return Vector3::zero();
  const Vector3 local = camera->localPosition();
  // The current yaw is kept and only the tilt is replaced, so the goal lies straight above or
  // below the present view.
  const float yaw = Quaternion::LookRotation(local.normalized()).eulerAngles().y;
  const float distance =
      engine::Mathf::Max(Vector3::Distance(camera->position(), tr->position()),
                         _cameraControlData ? _cameraControlData->cameraDragUpDownDistanceMin : 0.0f);
  return Quaternion::Euler(angle, yaw, 0) * Vector3::forward() * distance;
}

void CameraControl::MoveCameraTo(const Vector3& goal, float duration, std::function<void()> action) {
  engine::Transform* camera = CameraTransform();
  if (camera == nullptr || !tr) return;
  const engine::Handle<engine::Transform> rig = tr;
  const engine::Handle<engine::Transform> eye(camera);
  tween::Tween move = tween::LocalMove(*camera, goal, duration).OnUpdate([rig, eye] {
    if (rig && eye) eye->LookAt(*rig);
  });
  // The action is optional: MoveDown and the upward swipe pass none.
  if (action) move.OnComplete(std::move(action));
}

void CameraControl::MoveUp(std::function<void()> action, float speed, float duration) {
  engine::Transform* camera = CameraTransform();
  if (camera == nullptr) return;
  const Vector3 goal = FindMovePos(GetCameraControlData().cameraDragUpDownAngleMax);
  // One call covers only a share of the arc: a frame of 0.02 s at speed 5 goes 0.1 of the way.
  // Repeated calls close in on the limit angle by shares of what remains.
  MoveCameraTo(Slerp(camera->localPosition(), goal, engine::Time::deltaTime() * speed), duration,
               std::move(action));
}

void CameraControl::MoveDown(float speed, float duration) {
  engine::Transform* camera = CameraTransform();
  if (camera == nullptr) return;
  const Vector3 goal = FindMovePos(GetCameraControlData().cameraDragUpDownAngleMin);
  MoveCameraTo(Slerp(camera->localPosition(), goal, engine::Time::deltaTime() * speed), duration, nullptr);
}

void CameraControl::UpdateRayData(const engine::RaycastHit& hit) {
  // HitOnMove is refused too, so a reaction in progress is not restarted by the next ray.
  if (_isControlOn || _cameraMoveState == CameraMoveState_Auto || _cameraMoveState == CameraMoveState_Square ||
      _cameraMoveState == CameraMoveState_HitOnMove) {
    return;
  }
  engine::Transform* camera = CameraTransform();
  if (camera == nullptr || !tr) return;
  auto& tweens = tween::TweenManager::Current();
  if (tweens.Play(*camera) == 1) {
    _cameraMoveState = CameraMoveState_None;
    tweens.Kill(*camera);
  }
  _cameraMoveState = CameraMoveState_HitOnMove;
  const Data::CameraControlData& data = GetCameraControlData();
  // The completion callback runs later, so it holds a handle and not a bare pointer to this
  // object.
  const engine::Handle<CameraControl> self(this);
  const auto free = [self] {
    if (self) self->_cameraMoveState = CameraMoveState_None;
  };
  // With the limit at 15, a hit 20 from the rig pulls the camera to the surface, while one 10 away
  // tilts it upward instead.
  if (Vector3::Distance(tr->position(), hit.point) > _fCameraHitMoveMinDistance) {
    const engine::Handle<engine::Transform> rig = tr;
    const engine::Handle<engine::Transform> eye(camera);
    // The step along the normal keeps the camera in front of the surface: point (0, 2, 8), normal
    // (0, 0, -1) and a value of 0.5 give (0, 2, 7.5).
    tween::Move(*camera, hit.point + hit.normal * data.cameraRayHitMoveFrontValue,
                data.cameraRayHitMoveFollowDuration)
        .OnUpdate([rig, eye] {
          if (rig && eye) eye->LookAt(*rig);
        })
        .OnComplete(free);
    return;
  }
  // The same callback ends this case; until the state is None again, swipes and further hits are
  // ignored.
  MoveUp(free, data.cameraRayHitTurnSpeed, data.cameraRayHitMoveUpDuration);
}

}  // namespace zarvo::vrell::World
