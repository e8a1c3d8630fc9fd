#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/net/messages/shared_enums.h"
#include "src/net/messages/shared_records.h"
#include "src/world/actor_command.h"

namespace Shared {

// The engine-free state of one avatar of the shared world, the same on the
// client and the servers. The state machine (FSMActor) drives it through the
// virtual operations below; a presentation subclass overrides the hooks and
// the position, direction and energy writes to follow every change.
class WorldActor {
 public:
  WorldActor() = default;
  WorldActor(const WorldActor&) = delete;
  WorldActor& operator=(const WorldActor&) = delete;
  virtual ~WorldActor() = default;

  // A fresh command, path and record (full energy of 100, spending 1 per
  // second); the state stays as it is. The pawn then hands the actor the
  // caller's record.
  virtual void Init();

  // Entered and left by the state machine; empty here.
  virtual void BeginMove() {}
  virtual void EndMove() {}
  virtual void BeginAttack() {}
  virtual void EndAttack() {}
  virtual void BeginFishing() {}
  virtual void EndFishing() {}
  virtual void BeginLadder() {}
  virtual void EndLadder() {}

  virtual ACTOR_STATE GetState() const { return actor_state; }
  virtual void SetState(ACTOR_STATE state) { actor_state = state; }
  // Drops the pending command; its other fields, the path included, stay.
  virtual void ResetCommand() { command.actor_state = ACTOR_STATE::NONE; }
  virtual void SetDirection(const Vector3& direction) { dir = direction; }
  // Placing the actor, and each step of its movement.
  virtual void InitPosition(const Vector3& position) { curr_pos = position; }
  virtual void SetPosition(const Vector3& position) { curr_pos = position; }
  virtual void SetDestPosition(const Vector3& position) { dest_pos = position; }
  // Takes a copy of the path and heads for point `progress`. A progress that
  // is no index of the path keeps the old target.
  virtual void SetDestPosition(const std::vector<Vector3>& pos_list, std::int32_t progress);
  // Energy rises to max_energy at most and has no lower bound.
  virtual void UpdateEnergy(float value);
  // Walking costs energy only in the open field, and never an invincible actor.
  virtual void ConsumeEnergy(float dt);
  // Resting regains energy everywhere, faster at home or in a hotel.
  virtual void RecoverEnergy(float dt);

  std::int64_t id = 0;  // the player's user id
  ACTOR_STATE actor_state = ACTOR_STATE::NONE;
  ActorCommand command;
  // Shared with whoever supplied the record, so later stat changes reach it.
  std::shared_ptr<ActorStat> actor_stat;
  Vector3 dir;  // facing and walking direction, normally of length 1
  Vector3 curr_pos;
  Vector3 dest_pos;  // the path point walked to
  std::vector<Vector3> dest_pos_list;  // the actor's own copy of the path
  std::int32_t dest_pos_progress = 0;  // index of dest_pos in dest_pos_list
  // Sector cells, kept for the servers.
  std::int32_t sector_curr_pos_x = 0;
  std::int32_t sector_curr_pos_y = 0;
  std::int32_t sector_old_pos_x = 0;
  std::int32_t sector_old_pos_y = 0;
  std::uint32_t location_id = 0;  // the world object the actor is at (its fishing spot)
  float sync_time = 0;
  float sync_speed = 0;  // catch-up speed added on the first path segment
};

// Takes a copy of `pos_list` into `dest_pos_list` and heads for point
// `progress`; a progress that is no index of the path keeps the old target.
// The one rule of every actor that walks a path.
void FollowPath(const std::vector<Vector3>& pos_list, std::int32_t progress, std::vector<Vector3>& dest_pos_list,
                std::int32_t& dest_pos_progress, Vector3& dest_pos);

}  // namespace Shared
