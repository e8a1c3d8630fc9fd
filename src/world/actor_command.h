#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/date_time.h"
#include "platform/engine/vector3.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// The actor model's vector. Movement normalises with engine::NumericNormalize,
// which turns a zero vector into NaN components: the walking rules test for
// that to tell that the actor already stands on its target.
using Vector3 = engine::Vector3;

// The kinds of command that FSMControl writes into an actor.
enum class COMMAND_EVENT : std::int32_t {
  NONE = 0,
  COMMAND_IDLE = 1,
  COMMAND_MOVE = 2,
  COMMAND_FISHING = 3,
  COMMAND_TELEPORT = 4,
  COMMAND_LADDER = 5,
  MAX = 6,
};

// A timed path point; the servers fill it, the client only carries it.
struct PathInfo {
  Vector3 pos;
  engine::DateTime arrival_time;
  engine::DateTime start_time;
};

// An actor's one pending command. A new command overwrites it field by field;
// the state machine reads only actor_state, dest_pos_list and move_progress.
struct ActorCommand {
  Vector3 dir;
  Vector3 curr_pos;  // where the sender stood
  Vector3 dest_pos;  // the target of a single-point move
  ACTOR_STATE actor_state = ACTOR_STATE::NONE;  // NONE: no command pending
  float velocity = 0;
  engine::DateTime arrival_time;
  engine::DateTime start_time;
  std::int32_t move_progress = 0;  // index in dest_pos_list of the point headed for
  std::vector<Vector3> dest_pos_list;  // the start point first
  std::vector<PathInfo> path_list;
};

}  // namespace Shared
