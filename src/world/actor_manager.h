#pragma once

#include <cstdint>

#include "src/data/game_table_manager_base.h"
#include "src/net/messages/shared_records.h"

namespace Shared {

// The stat rules shared with the servers: an actor's maximum energy, energy
// rates, speed and fishing value from the avatar skill rows, the level's
// weights and the province buff. A missing table or row leaves the values it
// would have given as they were.
class ActorManager {
 public:
  // Recomputes the derived values and sets curr_speed to base_speed;
  // curr_energy keeps its value, even above the new maximum.
  static void SetActorStat(const GameTableManagerBase& game_table_mgr, std::uint16_t level, ActorStat& actor_stat);
  // The same, then a full refill: curr_energy = max_energy (level changes).
  static void ResetActorStat(const GameTableManagerBase& game_table_mgr, std::uint16_t level, ActorStat& actor_stat);

 private:
  static void CalcActorStat(const GameTableManagerBase& game_table_mgr, std::uint16_t level, ActorStat& actor_stat);
};

}  // namespace Shared
