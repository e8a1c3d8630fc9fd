/*
 * Adds the level and province bonuses to an ActorStat through one shared helper. Each function
 * looks up its row and leaves the stats untouched if the table or row is absent. The bonuses
 * accumulate, so the base values must be set anew before a second run, or they would count twice.
 */
#include "src/world/buff_manager.h"

#include "src/data/avatar_level_table_base.h"
#include "src/data/buff_table_base.h"

namespace Shared {

namespace {

// Float weights are added to the double values as they are; nothing truncates.
void AddBonus(ActorStat& actor_stat, float energy, float speed, float fishing) {
  // Only the maximum grows; curr_energy is not refilled here.
  actor_stat.max_energy += energy;
  actor_stat.base_speed += speed;
  actor_stat.curr_fishing += fishing;
}

}  // namespace

void BuffManager::AvatarLevelBuff(const GameTableManagerBase& game_table_mgr, std::uint16_t level,
                                  ActorStat& actor_stat) {
  const auto table = game_table_mgr.Get<AvatarLevelTableBase>();
  const avatar_level_spec* row = table ? table->TryGet(level) : nullptr;
  if (row == nullptr) return;
  AddBonus(actor_stat, row->weight_energy, row->weight_speed, row->weight_fishing);
}

void BuffManager::ProvinceTicketBuff(const GameTableManagerBase& game_table_mgr, ActorStat& actor_stat) {
  const auto table = game_table_mgr.Get<BuffTableBase>();
  const buff_spec* row = table ? table->TryGet(eBuffType::Province) : nullptr;
  if (row == nullptr) return;
  AddBonus(actor_stat, row->energy_up, row->speed_up, row->fishing_up);
}

}  // namespace Shared
