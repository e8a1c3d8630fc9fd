#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/config_house_spec.h"

namespace Shared {

// The house and yard settings; one row. The client never builds this table.
class ConfigHouseTableBase : public GameConstTableBase<config_house_spec> {
 public:
  ConfigHouseTableBase(Row row, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameConstTableBase(std::move(row), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
