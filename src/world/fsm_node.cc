/*
 * Helpers for the actor states: one consumes the pending command, the other turns a pending move
 * into a destination, heading and catch-up speed.
 */
#include "src/world/fsm_node.h"

#include <cmath>
#include <cstddef>

namespace Shared {

ACTOR_STATE FSMNode::TakeCommand() {
  const ACTOR_STATE asked = world_actor->command.actor_state;
  world_actor->ResetCommand();
  return asked;
}

bool FSMNode::StartPath() {
  WorldActor& actor = *world_actor;
  const std::vector<Vector3>& path = actor.command.dest_pos_list;
  const std::int32_t progress = actor.command.move_progress;
  // Progress indexes the segment's end, so it must be at least 1 for the p - 1 read below.
  if (path.size() < 2 || progress < 1 || static_cast<std::size_t>(progress) >= path.size()) return false;
  const auto p = static_cast<std::size_t>(progress);

  actor.SetDestPosition(path, progress);
  actor.sync_speed = 0;
  const Vector3& target = actor.dest_pos_list[p];
  const auto speed = static_cast<float>(actor.actor_stat->curr_speed);
  const float segment_time = Vector3::Distance(actor.dest_pos_list[p - 1], target) / speed;
  float needed = Vector3::Distance(actor.curr_pos, target) / segment_time;
  // A zero-length segment or a standing walker gives no catch-up.
  if (!std::isfinite(needed)) needed = speed;
  // A segment of 4 at speed 2 takes 2 s; an actor 6 away needs 3, giving 1 here. Nearer than the
  // segment's length gives a negative value.
  actor.sync_speed = needed - speed;

  const Vector3 direction = engine::NumericNormalize(target - actor.curr_pos);
  if (!std::isnan(direction.x)) {
    actor.SetDirection(direction);
  } else if (actor.dest_pos_list.size() >= 3 && p == 1) {
    // Already on the first target: face the one after it.
    actor.SetDirection(engine::NumericNormalize(actor.dest_pos_list[2] - actor.curr_pos));
  }
  return true;
}

}  // namespace Shared
