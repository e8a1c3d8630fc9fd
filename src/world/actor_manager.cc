/*
 * Works out an actor's stats from the avatar skill table, its level and its buffs. SetActorStat
 * and ResetActorStat share CalcActorStat and differ in one point: the reset also fills curr_energy
 * up to max_energy. The current values are copied after the calculation, so they start from the
 * newly computed ones.
 */
#include "src/world/actor_manager.h"

#include "src/data/avatar_skill_table_base.h"
#include "src/world/buff_manager.h"

namespace Shared {

void ActorManager::SetActorStat(const GameTableManagerBase& game_table_mgr, std::uint16_t level,
                                ActorStat& actor_stat) {
  CalcActorStat(game_table_mgr, level, actor_stat);
  actor_stat.curr_speed = actor_stat.base_speed;
}

void ActorManager::ResetActorStat(const GameTableManagerBase& game_table_mgr, std::uint16_t level,
                                  ActorStat& actor_stat) {
  CalcActorStat(game_table_mgr, level, actor_stat);
  actor_stat.curr_energy = actor_stat.max_energy;
  actor_stat.curr_speed = actor_stat.base_speed;
}

void ActorManager::CalcActorStat(const GameTableManagerBase& game_table_mgr, std::uint16_t level,
                                 ActorStat& actor_stat) {
  // A missing table or row leaves the matching fields at the values they already had.
  if (const auto skills = game_table_mgr.Get<AvatarSkillTableBase>()) {
    if (const avatar_skill_spec* energy = skills->TryGet(eAvatarSkillType::Energy)) {
      actor_stat.max_energy = static_cast<double>(energy->value_1);
      actor_stat.consume_energy = energy->value_2;
      actor_stat.recover_energy = energy->value_3;
      actor_stat.recover_energy_home = energy->value_4;
    }
    if (const avatar_skill_spec* speed = skills->TryGet(eAvatarSkillType::Speed)) {
      actor_stat.base_speed = static_cast<double>(speed->value_1);
    }
    if (const avatar_skill_spec* fishing = skills->TryGet(eAvatarSkillType::Fishing)) {
      actor_stat.curr_fishing = static_cast<double>(fishing->value_1);
    }
  }
  actor_stat.level = level;
  // Buffs come after the table values, which are plain assignments and would overwrite a buff made
  // earlier on the same field.
  BuffManager::AvatarLevelBuff(game_table_mgr, level, actor_stat);
  if (actor_stat.province_ticket) BuffManager::ProvinceTicketBuff(game_table_mgr, actor_stat);
}

}  // namespace Shared
