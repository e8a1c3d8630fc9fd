#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/object.h"
#include "platform/engine/raycast_hit.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "src/data/camera_control_data.h"
#include "src/net/messages/shared_enums.h"

namespace zarvo::vrell::World {

enum class eCamMode : std::int32_t { None = 0, Field = 1, Field_Run = 2, MAX = 3 };

enum CameraMoveState : std::int32_t {
  CameraMoveState_None = 0,
  CameraMoveState_Auto = 1,
  CameraMoveState_Square = 2,
  CameraMoveState_Room = 3,
  CameraMoveState_HitOnMove = 4,
  CameraMoveState_ExitRoom = 5,
};

// The way of a swipe.
enum INPUT_WAY : std::int32_t {
  INPUT_WAY_NONE = 0,
  INPUT_WAY_UP = 1,
  INPUT_WAY_DOWN = 2,
  INPUT_WAY_RIGTH = 3,
  INPUT_WAY_LEFT = 4,
};

// The world's camera rig. The rig (this object) follows the own avatar; the
// camera object is its child. The automatic camera keeps the camera object
// on the rig and places the rig at the room preset's offset from the avatar;
// the manual one puts the rig on the avatar and the camera object at the
// offset, where zoom and swipes move it about the rig. Scenery between the
// avatar and the manual camera pulls the camera in front of it.
class CameraControl : public engine::Component {
 public:
  // Every world entry: the camera object shows and the automatic or manual
  // choice is read from the preferences.
  void SetInitState();
  // The room kind's preset; without the camera table only the mode is set.
  void SetRoom(Shared::eRoomtype room_type);
  // The own avatar's form. The first placement after a room change jumps;
  // later ones glide. A fixed view is not moved: the follow takes the
  // avatar up once the view is freed.
  void SetTargetPoint(engine::Transform* target);
  // The square's big screen: the view turns to it and the follow stops
  // until it is disabled.
  void SetTargetBuilding(const engine::Vector3& position, const engine::Vector3& rotation, bool enable);
  // True for the automatic camera. Refused without a target.
  void OnControllerAutoOnOff(bool isOn);
  void SetFixMode(bool fix) { fix_view_mode = fix; }
  // The manual camera's distance: 0 nearest, 1 farthest. Not stored.
  void MoveZoom(float per);
  // A swipe turns or tilts the manual camera.
  void UpdateInputData(INPUT_WAY way);
  // The same from the touch input; the touch itself is not used.
  void UpdateInputData(INPUT_WAY way, const engine::Touch& touch) { UpdateInputData(way); }
  // A pinch of the first two touches zooms the manual camera: fingers
  // moving apart bring it nearer. The fraction stays within 0 and 1.
  void UpDateInputData(const std::vector<engine::Touch>& touches);
  void TouchStart() {}
  // Scenery hit by the ray from the avatar to the camera.
  void UpdateRayData(const engine::RaycastHit& hit);
  // The tuning values; all zero while the table is not loaded.
  const Data::CameraControlData& GetCameraControlData();

  engine::Camera* camera() const { return _camera.get(); }
  engine::GameObject* cameraObject() const { return _cameraObject.get(); }
  bool isControlOn() const { return _isControlOn; }
  CameraMoveState cameraMoveState() const { return _cameraMoveState; }
  float nowZoomPer() const { return _nowZoomPer; }
  engine::Transform* target() const { return target_obj.get(); }

  // Scene values.
  engine::Handle<engine::GameObject> _cameraObject;
  engine::Handle<engine::Camera> _camera;
  engine::Handle<engine::GameObject> _objWeather;

  engine::Handle<engine::Transform> tr;
  engine::Handle<engine::Transform> target_obj;
  // Rig to target for the manual camera; the scene's value until a preset.
  engine::Vector3 relative_target_pos;
  // Rig to target for the automatic camera and inside rooms.
  engine::Vector3 relative_target_pos_run;
  engine::Vector3 relative_target_pos_curr;
  engine::Vector3 relative_target_pos_old;
  engine::Vector3 ori_rot;
  engine::Vector3 run_rot;
  eCamMode cam_mode = eCamMode::None;
  eCamMode old_cam_mode = eCamMode::None;
  engine::Vector3 dest_position;
  engine::Vector3 dest_rotation;
  engine::Vector3 dest_rotation_run;
  engine::Vector3 dest_rotation_old;
  bool fix_view_mode = false;
  // A hit farther than this from the rig moves the camera to the hit.
  float _fCameraHitMoveMinDistance = 15.0f;
  float _nowZoomPer = 0;
  CameraMoveState _cameraMoveState = CameraMoveState_None;
  bool _isControlOn = false;
  engine::Vector3 characterVelocity;

  static constexpr const char* kCameraSetKey = "PlayerPrefs_CameraSet";
  static constexpr float kFollowSmoothTime = 0.2f;

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  // Step one of a placement: the offsets and rotations of the preset.
  void TakePresetValues();
  // The rig and camera object at their places for the mode, at once.
  void PlaceAtOnce(const engine::Vector3& p);
  void ChangeCameraState(bool isOn);
  void MoveUp(std::function<void()> action, float speed, float duration);
  void MoveDown(float speed, float duration);
  void MoveCameraTo(const engine::Vector3& goal, float duration, std::function<void()> action);
  engine::Vector3 FindMovePos(float angle) const;
  void KillAnimations();
  bool FreeToMove() const;
  engine::Transform* CameraTransform() const;

  std::shared_ptr<Data::CameraControlData> _cameraControlData;
};

}  // namespace zarvo::vrell::World
