#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/collider.h"
#include "platform/engine/nav_mesh.h"
#include "platform/engine/object.h"
#include "platform/engine/renderer.h"
#include "platform/engine/vector3.h"
#include "src/core/command_mgr.h"
#include "src/net/messages/shared_enums.h"
#include "src/world/actor_ani.h"
#include "src/world/actor_form_ui.h"
#include "src/world/base_object_pool.h"
#include "src/world/char_ani_process.h"
#include "src/world/collision_model_base.h"
#include "src/world/equipment_form.h"
#include "src/world/world_ground_info.h"

namespace zarvo::vrell::World {

// The visible body of an actor: renderers, animation, trigger volume, the
// route buffer of the touch input, the nameplate and, for players, the rod.
// The client actor pushes positions and states into it; only the own
// avatar's trigger contacts become commands on the command bus.
class ActorForm : public BaseObjectPool {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.World.ActorForm";
  using CommandType = brenn::system::CommandType;

  void Init() override;
  // Renderers and collider off; the rod goes back to its pool and a pending
  // bubble close is dropped, so it cannot reach the next player's nameplate.
  void ReturnPool() override;
  // Renderers and collider on, no rod until the creator attaches one.
  void ReSetPool() override;

  // Hangs the rod under the mount point, placed and hidden.
  void SetEquipment(EquipmentForm& equipment);
  void SetPosition(float x, float y, float z) { curr_pos = {x, y, z}; }
  // Snaps the position to the walkable ground within 5 units when there is
  // some, else keeps it as given, and notes the ground under it.
  void InitPosition(float x, float y, float z);
  // One animation (emotes, reactions); nothing without an animation driver.
  void StartAni(ActorAni ani);
  // Records the state and plays its animation: MOVE walks, IDLE idles,
  // FISHING fishes with the rod shown; leaving FISHING hides the rod again.
  void StartAni(Shared::ACTOR_STATE state);
  // Whether the nameplate and the friend button may show: the own avatar's
  // always does; another within fdistW horizontally and fdistH vertically of
  // the own avatar, the friend button within fdistAddFriendW, limits included.
  void UpdateDistance();
  // Hides the nameplate (and drops a pending bubble close) when too far, else
  // shows it over the body, gliding while the actor walks.
  void UpdateUi();
  // Shows a chat message in the bubble for fTalkBoxLimt seconds; a new
  // message restarts the time.
  void UpdateUiString(const std::string& msg);
  void CloseBubble();
  void SetVisible(bool enable);
  // The own avatar's contact with another trigger volume, raised as a command
  // carrying the other's ids and kind and this form's position.
  void CollisionEvent(engine::Collider& other, EventType type);

  engine::Handle<CharAniProcess> actorCtrl;
  std::vector<engine::Handle<engine::Renderer>> renders;
  engine::Vector3 curr_pos;  // the actor's position as last pushed in
  Shared::ACTOR_STATE eState = Shared::ACTOR_STATE::NONE;
  engine::NavMeshPath path;
  const GameManager::WorldGroundInfo* curr_ground_info = nullptr;  // none off the ground
  engine::Handle<CollisionModelBase> collsion_model;  // template data
  engine::Handle<ActorFormUI> actor_form_ui;          // absent for quest-men
  bool _isDistanceOn = false;
  float fdistW = 15;
  float fdistH = 3;
  float fTalkBoxLimt = 5;
  bool _visibleAddFriend = false;
  float fdistAddFriendW = 7;
  std::map<CollFormType, CommandType> dic_entercomd_type;
  std::map<CollFormType, CommandType> dic_exitcomd_type;
  engine::Handle<EquipmentForm> equipment_form;
  engine::Handle<engine::Transform> equipment_tr;  // template data: the rod's mount

 private:
  void SetOperation(bool enable);
  void CancelBubbleClose();
  std::optional<std::uint64_t> close_bubble_call_;
};

}  // namespace zarvo::vrell::World
