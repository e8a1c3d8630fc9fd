#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/config_town_spec.h"

namespace Shared {

// The tile-grid size of each town area; one row.
class ConfigTownTableBase : public GameConstTableBase<config_town_spec> {
 public:
  ConfigTownTableBase(Row row, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameConstTableBase(std::move(row), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
