/*
 * Walks the actor along dest_pos_list point by point until the points run out or a command ends
 * the walk. DoMove runs only when no command this state handles is pending. move_last_dist is
 * reset whenever the target changes, because a growing distance is how a passed point is noticed.
 */
#include "src/world/fsm_move.h"

#include <cmath>
#include <cstddef>

namespace Shared {

void FSMMove::BeginState() {
  world_actor->BeginMove();
  move_last_dist = kNoStepYet;
}

void FSMMove::EndState() { world_actor->EndMove(); }

ACTOR_STATE FSMMove::DoState(float dt) {
  switch (world_actor->command.actor_state) {
    case ACTOR_STATE::MOVE:
      // A new path restarts the walk without leaving the state.
      if (StartPath()) {
        world_actor->ResetCommand();
        move_last_dist = kNoStepYet;
        return ACTOR_STATE::MOVE;
      }
      world_actor->ResetCommand();
      return ACTOR_STATE::IDLE;
    case ACTOR_STATE::IDLE:
    case ACTOR_STATE::FISHING:
    case ACTOR_STATE::TELEPORT:
    case ACTOR_STATE::LADDER:
      return TakeCommand();
    default:
      return DoMove(dt);
  }
}

ACTOR_STATE FSMMove::DoMove(float dt) {
  WorldActor& actor = *world_actor;
  // Only the first segment carries the catch-up.
  const float catch_up = actor.dest_pos_progress == 1 ? actor.sync_speed : 0.0f;
  // With dt 0.02, speed 5 and sync_speed 1, the step is 0.12 while progress is 1 and 0.10
  // afterwards.
  const auto length = static_cast<float>(static_cast<double>(dt) * (actor.actor_stat->curr_speed + catch_up));
  const Vector3 candidate = actor.curr_pos + actor.dir * length;
  const float distance = Vector3::Distance(candidate, actor.dest_pos);
  // If the last step ended 0.3 from the point and the candidate lies 0.4 from it, the point was
  // passed and the walk snaps back onto it.
  if (distance > move_arrival_dist && distance <= move_last_dist) {
    move_last_dist = distance;
    actor.SetPosition(candidate);
    actor.ConsumeEnergy(dt);
    return ACTOR_STATE::MOVE;
  }

  // Reached, or passed: snap onto the point and head for the next one.
  actor.SetPosition(actor.dest_pos);
  ++actor.dest_pos_progress;
  // With 3 points, progress going from 1 to 2 picks the last one, and going from 2 to 3 ends the
  // walk.
  if (actor.dest_pos_progress < 0 || static_cast<std::size_t>(actor.dest_pos_progress) >= actor.dest_pos_list.size()) {
    return ACTOR_STATE::IDLE;
  }
  actor.dest_pos = actor.dest_pos_list[static_cast<std::size_t>(actor.dest_pos_progress)];
  const Vector3 direction = engine::NumericNormalize(actor.dest_pos - actor.curr_pos);
  // When no direction can be computed, the actor keeps its old one instead of taking on NaN.
  if (!std::isnan(direction.x)) actor.SetDirection(direction);
  move_last_dist = kNoStepYet;
  actor.ConsumeEnergy(dt);
  return ACTOR_STATE::MOVE;
}

}  // namespace Shared
