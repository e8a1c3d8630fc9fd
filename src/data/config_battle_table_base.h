#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/config_battle_spec.h"

namespace Shared {

// The battle tuning values; one row. The client never builds this table.
class ConfigBattleTableBase : public GameConstTableBase<config_battle_spec> {
 public:
  ConfigBattleTableBase(Row row, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameConstTableBase(std::move(row), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
