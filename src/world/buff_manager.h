#pragma once

#include <cstdint>

#include "src/data/game_table_manager_base.h"
#include "src/net/messages/shared_records.h"

namespace Shared {

// The bonuses added on top of an actor's base abilities. A missing table or
// row adds nothing.
class BuffManager {
 public:
  // The level's weights from the avatar level table.
  static void AvatarLevelBuff(const GameTableManagerBase& game_table_mgr, std::uint16_t level, ActorStat& actor_stat);
  // The province buff (buff row Province), granted by the ID card.
  static void ProvinceTicketBuff(const GameTableManagerBase& game_table_mgr, ActorStat& actor_stat);
};

}  // namespace Shared
