#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/player_init_spec.h"

namespace Shared {

// A new player's initial gifts, by id. The client never builds this table.
class PlayerInitTableBase : public GameTableBase<player_init_spec, std::uint16_t, player_init_spec> {
 public:
  PlayerInitTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&player_init_spec::id>, std::move(rows), table_version, group, owner, false) {}

  void TableJoin() override {}
};

}  // namespace Shared
