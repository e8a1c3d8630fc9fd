/*
 * Holds the default rules for an avatar's path and energy. ConsumeEnergy and RecoverEnergy turn a
 * rate and a time step into a signed amount and pass it to the virtual UpdateEnergy, so an
 * override there sees both. These three need actor_stat, which Init creates.
 */
#include "src/world/world_actor.h"

namespace Shared {

void WorldActor::Init() {
  command = ActorCommand();
  // A new record rather than a reset of the old one, so whoever shares the old one keeps its
  // values.
  actor_stat = std::make_shared<ActorStat>();
  actor_stat->max_energy = 100;
  actor_stat->curr_energy = 100;
  actor_stat->consume_energy = 1;
  dest_pos_list.clear();
  dir = Vector3::zero();
  curr_pos = Vector3::zero();
  dest_pos = Vector3::zero();
  sync_time = 0;
}

void FollowPath(const std::vector<Vector3>& pos_list, std::int32_t progress, std::vector<Vector3>& dest_pos_list,
                std::int32_t& dest_pos_progress, Vector3& dest_pos) {
  dest_pos_progress = progress;
  dest_pos_list = pos_list;
  // The sign is tested before the cast, since -1 would turn into a huge unsigned index. The
  // progress itself is stored even when it fits no point.
  if (progress >= 0 && static_cast<std::size_t>(progress) < dest_pos_list.size()) {
    dest_pos = dest_pos_list[static_cast<std::size_t>(progress)];
  }
}

void WorldActor::SetDestPosition(const std::vector<Vector3>& pos_list, std::int32_t progress) {
  FollowPath(pos_list, progress, dest_pos_list, dest_pos_progress, dest_pos);
}

void WorldActor::UpdateEnergy(float value) {
  actor_stat->curr_energy += static_cast<double>(value);
  if (actor_stat->curr_energy > actor_stat->max_energy) actor_stat->curr_energy = actor_stat->max_energy;
}

void WorldActor::ConsumeEnergy(float dt) {
  if (actor_stat->invincible || actor_stat->room_type != eRoomtype::Field) return;
  UpdateEnergy(-(static_cast<float>(actor_stat->consume_energy) * dt));
}

void WorldActor::RecoverEnergy(float dt) {
  // The rate is per second: a rate of 4 over 0.5 seconds gives back 2.
  const bool at_home = actor_stat->room_type == eRoomtype::Home || actor_stat->room_type == eRoomtype::Hotel;
  const std::int64_t rate = at_home ? actor_stat->recover_energy_home : actor_stat->recover_energy;
  UpdateEnergy(static_cast<float>(rate) * dt);
}

}  // namespace Shared
