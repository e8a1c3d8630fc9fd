#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/nav_mesh_agent.h"
#include "platform/engine/object.h"
#include "src/world/actor_ani.h"
#include "src/world/actor_form.h"
#include "src/world/world_actor.h"

namespace zarvo::vrell::World {

// An avatar's actor with its visual: every placement, turn and state change
// of the shared actor also moves, turns and animates its pooled form. Energy
// changes count only for the local player, who reports each one on the
// command bus.
class WorldActorClient : public Shared::WorldActor {
 public:
  // The base Init, then the client's sync time of 30.
  void Init() override;
  void BeginMove() override;
  void EndMove() override;
  void BeginFishing() override;
  void EndFishing() override;
  void BeginLadder() override;
  void EndLadder() override;
  // Turns the visual about the vertical axis only; a direction without a
  // horizontal part keeps its facing.
  void SetDirection(const Shared::Vector3& direction) override;
  void InitPosition(const Shared::Vector3& position) override;
  void SetPosition(const Shared::Vector3& position) override;
  // Nothing for other players. For the local player: the base rule, copied
  // into the player data, then CMD_ENERGY_UPDATE with current and maximum
  // energy, even when nothing changed.
  void UpdateEnergy(float value) override;

  // Emotes, pick-ups and the fishing and e-bike poses.
  void StartAni(ActorAni ani);
  // A chat message in the speech bubble.
  void UpdateMsg(const std::string& msg);

  // Whether this is the local player's actor.
  bool IsLocalPlayer() const;

  engine::Handle<engine::GameObject> actor_object;
  engine::Handle<ActorForm> actor_form;     // borrowed from the pool
  engine::Handle<engine::NavMeshAgent> agent;  // kept, never driven

 private:
  void StartStateAni(Shared::ACTOR_STATE state);
};

}  // namespace zarvo::vrell::World
