#pragma once

#include <cstdint>
#include <span>

#include "platform/engine/date_time.h"
#include "src/world/world_actor.h"

namespace Shared {

// Writes commands into an actor; its state machine carries them out on the
// following steps. A command overwrites the pending one: there is no queue.
class FSMControl {
 public:
  void Init(WorldActor& actor) { world_actor = &actor; }

  // The form every notification handler uses. COMMAND_MOVE replaces the
  // command's path with the points (dest_pos_x[i], dest_pos_y[i],
  // dest_pos_z[i]); the other kinds ignore the lists. False, with the command
  // untouched, for an unknown kind or for coordinate lists of unequal length.
  bool OnEvent(COMMAND_EVENT cmd, const Vector3& curr_pos, std::span<const float> dest_pos_x,
               std::span<const float> dest_pos_y, std::span<const float> dest_pos_z, engine::DateTime start_time,
               std::int32_t progress);
  // A move to one point; the path and the progress stay. False for any kind
  // but COMMAND_MOVE.
  bool OnEvent(COMMAND_EVENT cmd, const Vector3& curr_pos, const Vector3& dest_pos, engine::DateTime start_time);
  // A move along the points; the progress stays. False for any kind but
  // COMMAND_MOVE.
  bool OnEvent(COMMAND_EVENT cmd, const Vector3& curr_pos, std::span<const Vector3> dest_pos,
               engine::DateTime start_time);

  WorldActor* world_actor = nullptr;  // not owned
};

}  // namespace Shared
