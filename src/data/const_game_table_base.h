#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/const_game_spec.h"

namespace Shared {

// The game-wide constants; one row. The client never builds this table.
class ConstGameTableBase : public GameConstTableBase<const_game_spec> {
 public:
  ConstGameTableBase(Row row, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameConstTableBase(std::move(row), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
