/*
 * Turns touches into walking, board taps and camera input for the world. Each frame TouchRules
 * first advances the gesture kept in eInputEvent: Pressed takes it from NONE to TOUCH_DOWN and on
 * to TOUCH_MOVE, and Released ends it by casting a ray and acting on the layer hit. HoldMove and
 * PathMove compute a path into the actor's form, and SendPath hands its corners to the world
 * state. Update then feeds the camera from the state just set. Init must have found the
 * InputHelper; until then touches do nothing.
 */
#include "src/world/input_mgr_base.h"

#include <any>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/nav_mesh.h"
#include "platform/engine/physics.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/screen.h"
#include "platform/ui/event_system.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/data/player_data.h"
#include "src/data/client_table.h"
#include "src/data/table_mgr.h"
#include "src/ui/ui_root.h"
#include "src/world/bank_object_world.h"
#include "src/world/ebike_screens.h"
#include "src/world/fx_object.h"
#include "src/world/game_state_world.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_map_mgr.h"

namespace zarvo::vrell::system {

namespace {

using World::INPUT_WAY;

World::WorldActorClient* LocalActor() {
  if (!GameManager::WorldActorMgr::Exists()) return nullptr;
  World::WorldActorClient* actor = GameManager::WorldActorMgr::Instance().world_user_actor;
  // An actor without its form counts as absent, because callers use actor_form without checking it
  // again.
  return actor != nullptr && actor->actor_form ? actor : nullptr;
}

GameManager::GameStateWorld* WorldState() {
  engine::GameObject* root = HierarchyMgr::Instance().objStateWorld.get();
  return root ? root->GetComponent<GameManager::GameStateWorld>() : nullptr;
}

bool InBank() {
  const auto& tables = Table::TableMgr::Instance().game_table_mgr;
  const auto buildings = tables ? tables->Get<Table::BuildingInfoTable>() : nullptr;
  // Without loaded tables or a row for the player's building the answer is false, and a layer-7
  // tap is handled as outside a bank.
  const Shared::building_info_spec* row =
      buildings ? buildings->TryGet(Player::PlayerData::Instance().building_id) : nullptr;
  return row != nullptr && row->type == Shared::eBuildingType::Bank;
}

}  // namespace

void InputMgrBase::Init() { cInputHelper = GetComponent<InputHelper>(); }

void InputMgrBase::Start() {
  SingletonMono::Start();
  GameSet();
}

bool InputMgrBase::UIPIckCheck(int pointerId) const {
  (void)pointerId;  // the event system follows one pointer, the first finger
  return engine::ui::EventSystem::current().IsPointerOverGameObject();
}

bool InputMgrBase::RayCastCheck(const engine::Vector2& screenPoint, engine::RaycastHit& hit) const {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return false;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(screenPoint.x, screenPoint.y, -1.0f));
  return engine::Physics::Raycast(ray, hit, kRayLength, kTouchMask);
}

bool InputMgrBase::RayCastCheckMiniGame(const engine::Camera& camera, const engine::Vector2& screenPoint,
                                        engine::RaycastHit& hit) const {
  const engine::Ray ray = camera.ScreenPointToRay(engine::Vector3(screenPoint.x, screenPoint.y, -1.0f));
  return engine::Physics::Raycast(ray, hit, kRayLength, kMiniGameMask);
}

void InputMgrBase::Update() {
  const float dt = engine::Time::deltaTime();
  // Read before TouchRules, so a switch made by something the touch triggers takes effect for the
  // camera and mini-game only from the next frame.
  const bool keyboard = bKeyboaard;
  TouchRules(dt);
  // With touch play off nothing reacts to touches, the mini-game's taps included.
  if (keyboard || !cInputHelper) return;
  InputUpDateMiniGame();
  // Two fingers pinch the camera, unless the touch began on the UI.
  if (cInputHelper->GetTouchCount() >= 2 && !isUiTouch) {
    if (_cameraController) _cameraController->UpDateInputData(cInputHelper->GetTouches());
    return;
  }
  // Released leaves NONE on every path, so TOUCH_MOVE here means a finger is still down and touch
  // 0 exists.
  if (eInputEvent == TOUCH_MOVE && !UIPIckCheck(0) && _cameraController) {
    _cameraController->UpdateInputData(inputWay, cInputHelper->GetTouch(0));
  }
}

void InputMgrBase::InputUpDateMiniGame() {
  if (!GameManager::GameStateMgr::Exists() ||
      GameManager::GameStateMgr::Instance().game_state != GameManager::STATE_WORLD) {
    return;
  }
  if (!cInputHelper || cInputHelper->GetTouchCount() < 1 || UIPIckCheck(0)) return;
  engine::Camera* rideCam = World::EBikeScreens::rideCamera ? World::EBikeScreens::rideCamera() : nullptr;
  const engine::Touch first = cInputHelper->GetTouch(0);
  // Only the frame in which the finger lands counts, so a finger resting on the character reports
  // one touch, not one per frame.
  if (rideCam == nullptr || first.phase != engine::TouchPhase::Began) return;
  engine::RaycastHit hit;
  if (RayCastCheckMiniGame(*rideCam, first.position, hit) && World::EBikeScreens::characterTouched) {
    World::EBikeScreens::characterTouched();
  }
}

void InputMgrBase::TouchRules(float dt) {
  if (!cInputHelper) return;
  if (cInputHelper->GetTouchCount() >= 1) {
    Pressed(dt);
  } else {
    Released();
  }
}

void InputMgrBase::Pressed(float dt) {
  fTouchTime += dt;
  const engine::Touch first = cInputHelper->GetTouch(0);
  const bool overUi = UIPIckCheck(0);
  if (overUi && first.phase == engine::TouchPhase::Began) isUiTouch = true;
  // A touch that began on the UI stays ignored even after sliding off it. A normal lift does not
  // pass here, since GetTouchCount is already 0 then; Released clears the flag.
  if (isUiTouch) {
    if (first.phase != engine::TouchPhase::Canceled && first.phase != engine::TouchPhase::Ended) return;
    isUiTouch = false;
  }
  // Keeps a finger that slid onto the UI between two gestures from starting a new one there; a
  // gesture already under way goes on.
  if (overUi && eInputEvent == NONE) return;
  // Also reached with the finger still down after HoldMove has ended a gesture: the touch starts
  // afresh at the finger's present position, so holding and steering renews the target after each
  // kHoldSeconds.
  if (!bKeyboaard && eInputEvent == NONE) {
    inputWay = World::INPUT_WAY_NONE;
    eInputEvent = TOUCH_DOWN;
    cInputHelper->ResetTouch();
    vLeftFirstTouchPos = vLeftPastTouchPos = startPos = first.position;
    fTouchTime = 0;
    if (_cameraController) _cameraController->TouchStart();
  }
  if (eInputEvent != TOUCH_DOWN && eInputEvent != TOUCH_MOVE) return;
  // Tested before the drag rules, so a slow drag turns into a hold as well.
  if (fTouchTime > kHoldSeconds) {
    HoldMove();
    return;
  }
  if (eInputEvent == TOUCH_DOWN) {
    // Without the config the threshold would be 0 and the slightest tremor a drag; the touch stays
    // TOUCH_DOWN and still works as a tap.
    if (!ConfigLoaded()) return;
    nowPos = first.position;
    deltaPos = startPos - nowPos;
    const float width = static_cast<float>(engine::Screen::width());
    const float threshold = DragThreshold() * width / width;
    // Squared lengths are compared. With a threshold of 10, a move by (6, 8) gives 100 and stays a
    // tap, while (7, 8) gives 113 and becomes a drag.
    if (deltaPos.sqrMagnitude() > threshold * threshold) {
      inputWay = WayOf(deltaPos);
      eInputEvent = TOUCH_MOVE;
      // Later steps are measured from here; vLeftFirstTouchPos keeps the landing point for the
      // rays.
      startPos = nowPos;
    }
    return;
  }
  if (overUi) return;
  nowPos = first.position;
  deltaPos = startPos - nowPos;
  // Whole numbers: 0 in landscape, so any movement goes on with the drag.
  const int ratio = engine::Screen::width() != 0 ? engine::Screen::height() / engine::Screen::width() : 0;
  if (deltaPos.sqrMagnitude() > DragThreshold() * static_cast<float>(ratio)) {
    startPos = nowPos;
    inputWay = WayOf(deltaPos);
  } else {
    inputWay = World::INPUT_WAY_NONE;
    isUiTouch = false;
  }
}

void InputMgrBase::Released() {
  if ((eInputEvent != TOUCH_DOWN && eInputEvent != TOUCH_MOVE) || bKeyboaard) {
    eInputEvent = NONE;
    isUiTouch = false;
    return;
  }
  if (engine::Camera::main() == nullptr) {
    Clear();
    return;
  }
  engine::RaycastHit hit;
  // The ray goes through the point where the finger landed, not where it was lifted, so a drag
  // that ends in walking leads to its starting point.
  if (!RayCastCheck(vLeftFirstTouchPos, hit)) {
    Clear();
    return;
  }
  engine::GameObject& touched = hit.collider->gameObject();
  const int layer = touched.layer();
  if (layer == InputHelper::VQ_ADD) {
    if (InBank()) {
      auto* board = touched.GetComponent<World::BankObjectBase>();
      const auto stored = _dicBankAds.find(touched.name());
      if (stored != _dicBankAds.end() || board != nullptr) {
        BankAdTouch(hit);
        eInputEvent = NONE;
        inputWay = World::INPUT_WAY_NONE;
        return;
      }
      // A layer-7 object without a board is ground.
    } else {
      // Outside a bank a layer-7 tap ends here even without a surface to click, so it never makes
      // the actor walk.
      if (auto* surface = touched.GetComponent<World::BankObject_World>()) surface->OnClickObject();
      eInputEvent = NONE;
      inputWay = World::INPUT_WAY_NONE;
      return;
    }
  } else if (layer == InputHelper::VQ_WithTalk) {
    if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) {
      if (Ui::Common::UiBase* advice =
              root->UiOpen(Common::Ui_Type::UI_FinancialAdvice, root->GetParent(Common::E_Ui_Root_Popup))) {
        advice->SetDataValue(std::any(true));
      }
    }
    eInputEvent = NONE;
    inputWay = World::INPUT_WAY_NONE;
    return;
  }
  // With the manual camera a drag only turned the camera.
  if (Player::PlayerData::Instance().allow_Zoom_View && eInputEvent == TOUCH_MOVE) {
    eInputEvent = NONE;
    inputWay = World::INPUT_WAY_NONE;
    isUiTouch = false;
    return;
  }
  PathMove(hit);
  eInputEvent = NONE;
  isUiTouch = false;
}

void InputMgrBase::BankAdTouch(const engine::RaycastHit& hit) {
  engine::GameObject& touched = hit.collider->gameObject();
  // Boards are stored under their object's name, so objects sharing a name share one entry. The
  // lookup adds an empty entry for a new name, which the next step fills.
  auto& entry = _dicBankAds[touched.name()];
  // A stored board that is gone is replaced by the one touched now.
  if (!entry) entry = touched.GetComponent<World::BankObjectBase>();
  if (entry) entry->OnTouchAction();
}

void InputMgrBase::HoldMove() {
  engine::RaycastHit hit;
  if (!RayCastCheck(vLeftFirstTouchPos, hit)) {
    inputWay = World::INPUT_WAY_NONE;
    eInputEvent = NONE;
    isUiTouch = false;
    return;
  }
  World::WorldActorClient* actor = LocalActor();
  if (actor == nullptr) {
    eInputEvent = NONE;
    isUiTouch = false;
    fTouchTime = 0;
    return;
  }
  // The path is written into the actor's form, where SendPath reads it, so SendPath may only
  // follow a successful calculation.
  if (!GameManager::WorldMapMgr::Instance().CalculatePath(actor->actor_form->transform().position(), hit.point,
                                                          actor->actor_form->path)) {
    eInputEvent = NONE;
    return;
  }
  // With the manual camera a long drag keeps turning the camera: the state stays TOUCH_MOVE, the
  // hold timer restarts and no path is sent.
  if (eInputEvent == TOUCH_MOVE && Player::PlayerData::Instance().allow_Zoom_View) {
    fTouchTime = 0;
    return;
  }
  SendPath(hit);
}

void InputMgrBase::PathMove(const engine::RaycastHit& hit) {
  World::WorldActorClient* actor = LocalActor();
  if (actor == nullptr) {
    eInputEvent = NONE;
    isUiTouch = false;
    fTouchTime = 0;
    return;
  }
  if (!GameManager::WorldMapMgr::Instance().CalculatePath(actor->actor_form->transform().position(), hit.point,
                                                          actor->actor_form->path)) {
    eInputEvent = NONE;
    return;
  }
  SendPath(hit);
}

void InputMgrBase::SendPath(const engine::RaycastHit& hit) {
  // Reset before the checks, so the gesture is over even when one of them returns early.
  inputWay = World::INPUT_WAY_NONE;
  eInputEvent = NONE;
  const World::WorldActorClient* actor = LocalActor();
  if (actor == nullptr) return;
  const std::vector<engine::Vector3>& corners = actor->actor_form->path.corners();
  if (corners.empty()) return;
  bool send = true;
  if (actor->GetState() == Shared::ACTOR_STATE::MOVE) {
    const auto& walking = actor->dest_pos_list;
    // A walking actor gets a new path only if its end moved far enough. With a kRetargetDistance
    // of 1, a new end 0.4 from the old one is not sent. The touch marker below appears either way.
    send = !walking.empty() &&
           engine::Vector3::Distance(walking.back(), corners.back()) > kRetargetDistance;
  }
  if (send) {
    if (GameManager::GameStateWorld* world = WorldState()) world->OnEvent(corners);
  }
  if (!GameManager::WorldActorMgr::Exists()) return;
  if (World::FxObject* marker = GameManager::WorldActorMgr::Instance().CreateWorldTouchFx()) {
    engine::Transform& place = marker->transform();
    place.set_position(hit.point);
    // From identity, up() is the world's up, so the tilt onto the surface depends on the hit
    // normal alone and not on the marker's earlier rotation.
    place.set_rotation(engine::Quaternion::identity());
    place.set_rotation(engine::Quaternion::FromToRotation(place.up(), hit.normal) * place.rotation());
  }
}

void InputMgrBase::Clear() {
  inputWay = World::INPUT_WAY_NONE;
  eInputEvent = NONE;
  isUiTouch = false;
  fTouchTime = 0;
}

INPUT_WAY InputMgrBase::WayOf(const engine::Vector2& delta) {
  // The delta is start minus now: a finger going from x 100 to 160 gives -60, hence RIGTH. Equal x
  // and y sizes count as vertical.
  if (std::fabs(delta.x) > std::fabs(delta.y)) return delta.x > 0 ? World::INPUT_WAY_LEFT : World::INPUT_WAY_RIGTH;
  return delta.y > 0 ? World::INPUT_WAY_UP : World::INPUT_WAY_DOWN;
}

bool InputMgrBase::ConfigLoaded() { return Table::TableMgr::Instance().configData != nullptr; }

float InputMgrBase::DragThreshold() {
  const auto& config = Table::TableMgr::Instance().configData;
  return config ? config->fTouchDragAccouracy : 0.0f;
}

}  // namespace zarvo::vrell::system
