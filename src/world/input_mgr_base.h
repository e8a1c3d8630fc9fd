#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/object.h"
#include "platform/engine/raycast_hit.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "src/core/singleton_mono.h"
#include "src/world/bank_object_base.h"
#include "src/world/camera_control.h"
#include "src/world/input_helper.h"

namespace zarvo::vrell::system {

enum INPUT_EVENT : std::int32_t {
  NONE = 0,
  TOUCH_DOWN = 1,
  TOUCH_MOVE = 2,
  // Kept for the table of values; no touch produces them.
  TOUCH_EXTRA = 3,
  TOUCH_MULTI_DOWN = 4,
  TOUCH_MULTI_MOVE = 5,
  TOUCH_AIM_END = 6,
  TOUCH_AIM_UP = 7,
  TOUCH_AIM_UP_AUTO = 8,
  TOUCH_AIM_MOVE = 9,
  TOUCH_AIM_START = 10,
  TOUCH_BOMB_START = 11,
  TOUCH_BOMB_RUN = 12,
  TOUCH_BOMB_END = 13,
  MAX = 14,
};

// The world's touch input, once a frame: a tap on the ground walks the own
// avatar there (the path's corners go to the world state, which asks the
// hub; the avatar moves when the hub's notification comes back), holding the
// finger down walks there again every half second, a tap on a partner-bank
// advert or on the advisor figure opens them, a drag swipes the follow
// camera and two fingers pinch it. Touches that begin on the UI are the UI's.
// Deactivating the object pauses it (the town map does, while shown).
class InputMgrBase : public Util::SingletonMono<InputMgrBase> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.system.InputMgrBase";
  // Ray layers of a world tap: VQ_ADD, HEAD, BODY, LEG, WORLD_GROUND, VQ_WithTalk.
  static constexpr int kTouchMask = 36736;
  static constexpr int kMiniGameMask = InputHelper::Mask_UI_Bike_3DCharacter;
  static constexpr float kRayLength = 10000.0f;
  static constexpr float kHoldSeconds = 0.5f;
  // A new target this close to the end of the walk under way is not sent.
  static constexpr float kRetargetDistance = 1.0f;

  virtual void Init();
  virtual void GameSet() {}
  virtual void Destroy() {}

  void SetScreenSize() {}
  // Whether the pointer is over a UI element.
  bool UIPIckCheck(int pointerId) const;
  bool RayCastCheck(const engine::Vector2& screenPoint, engine::RaycastHit& hit) const;
  bool RayCastCheckMiniGame(const engine::Camera& camera, const engine::Vector2& screenPoint,
                            engine::RaycastHit& hit) const;
  // While the e-bike ride is open in WORLD: a touch that begins off the UI
  // and hits a roadside character through the ride's camera touches it.
  void InputUpDateMiniGame();

  INPUT_EVENT eInputEvent = NONE;
  engine::Handle<InputHelper> cInputHelper;
  engine::Vector2 vLeftFirstTouchPos;
  engine::Vector2 vLeftPastTouchPos;
  // True: touches are not taken (the scene turns it off for touch play).
  bool bKeyboaard = true;
  engine::Handle<World::CameraControl> _cameraController;
  std::map<std::string, engine::Handle<World::BankObjectBase>> _dicBankAds;
  World::INPUT_WAY inputWay = World::INPUT_WAY_NONE;
  engine::Vector2 startPos;
  engine::Vector2 deltaPos;
  engine::Vector2 nowPos;
  float fTouchTime = 0;
  bool isUiTouch = false;

 protected:
  void Awake() override { Init(); }
  void Start() override;
  void Update() override;
  void OnDestroy() override { Destroy(); }

 private:
  void TouchRules(float dt);
  void Pressed(float dt);
  void Released();
  void HoldMove();
  void PathMove(const engine::RaycastHit& hit);
  // Sends the corners unless the walk under way already ends near them.
  void SendPath(const engine::RaycastHit& hit);
  void BankAdTouch(const engine::RaycastHit& hit);
  void Clear();
  static World::INPUT_WAY WayOf(const engine::Vector2& delta);
  static bool ConfigLoaded();
  static float DragThreshold();
};

}  // namespace zarvo::vrell::system
