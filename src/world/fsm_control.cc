/*
 * Turns a request into the actor's single pending command, which the state nodes read when they
 * are stepped. Init must bind an actor before OnEvent is called. Each form checks its input before
 * it writes, so a refused request leaves the earlier command whole.
 */
#include "src/world/fsm_control.h"

#include <cstddef>
#include <vector>

namespace Shared {

namespace {

// The state each command kind asks for; NONE for a kind that is no command.
ACTOR_STATE AskedState(COMMAND_EVENT cmd) {
  // A kind without a case falls to NONE, which OnEvent refuses, so a new command kind needs its
  // own case here.
  switch (cmd) {
    case COMMAND_EVENT::COMMAND_IDLE:
      return ACTOR_STATE::IDLE;
    case COMMAND_EVENT::COMMAND_MOVE:
      return ACTOR_STATE::MOVE;
    case COMMAND_EVENT::COMMAND_FISHING:
      return ACTOR_STATE::FISHING;
    case COMMAND_EVENT::COMMAND_TELEPORT:
      return ACTOR_STATE::TELEPORT;
    case COMMAND_EVENT::COMMAND_LADDER:
      return ACTOR_STATE::LADDER;
    default:
      return ACTOR_STATE::NONE;
  }
}

}  // namespace

bool FSMControl::OnEvent(COMMAND_EVENT cmd, const Vector3& curr_pos, std::span<const float> dest_pos_x,
                         std::span<const float> dest_pos_y, std::span<const float> dest_pos_z,
                         engine::DateTime start_time, std::int32_t progress) {
  const ACTOR_STATE asked = AskedState(cmd);
  if (asked == ACTOR_STATE::NONE) return false;
  ActorCommand& command = world_actor->command;
  if (cmd == COMMAND_EVENT::COMMAND_MOVE) {
    // The lengths are compared before the old path is cleared: 3 x, 3 y and 2 z values return
    // false with the path kept. Three empty lists pass and leave an empty path.
    if (dest_pos_y.size() != dest_pos_x.size() || dest_pos_z.size() != dest_pos_x.size()) return false;
    command.dest_pos_list.clear();
    for (std::size_t i = 0; i < dest_pos_x.size(); ++i) {
      command.dest_pos_list.emplace_back(dest_pos_x[i], dest_pos_y[i], dest_pos_z[i]);
    }
  }
  // For kinds other than a move, the previous dest_pos_list is still in the command at this point.
  command.actor_state = asked;
  command.curr_pos = curr_pos;
  command.start_time = start_time;
  command.move_progress = progress;
  return true;
}

bool FSMControl::OnEvent(COMMAND_EVENT cmd, const Vector3& curr_pos, const Vector3& dest_pos,
                         engine::DateTime start_time) {
  if (cmd != COMMAND_EVENT::COMMAND_MOVE) return false;
  ActorCommand& command = world_actor->command;
  command.actor_state = ACTOR_STATE::MOVE;
  command.curr_pos = curr_pos;
  command.dest_pos = dest_pos;
  command.start_time = start_time;
  return true;
}

// Fills dest_pos_list and leaves the single dest_pos as it was, the reverse of the one-point form.
bool FSMControl::OnEvent(COMMAND_EVENT cmd, const Vector3& curr_pos, std::span<const Vector3> dest_pos,
                         engine::DateTime start_time) {
  if (cmd != COMMAND_EVENT::COMMAND_MOVE) return false;
  ActorCommand& command = world_actor->command;
  command.dest_pos_list = std::vector<Vector3>(dest_pos.begin(), dest_pos.end());  // may view the old list
  command.actor_state = ACTOR_STATE::MOVE;
  command.curr_pos = curr_pos;
  command.start_time = start_time;
  return true;
}

}  // namespace Shared
