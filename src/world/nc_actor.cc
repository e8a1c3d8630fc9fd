/*
 * Sets an item actor's starting values, and lets FollowPath work out the path, progress and
 * destination fields from a given corner list.
 */
#include "src/world/nc_actor.h"

#include "src/world/world_actor.h"

namespace Shared {

void NCActor::SetDestPosition(const std::vector<Vector3>& pos_list, std::int32_t progress) {
  FollowPath(pos_list, progress, dest_pos_list, dest_pos_progress, dest_pos);
}

void NCActor::Init() {
  command = ActorCommand();
  dest_pos_list.clear();
  dir = Vector3::zero();
  curr_pos = Vector3::zero();
  dest_pos = Vector3::zero();
  speed = 6;
}

}  // namespace Shared
