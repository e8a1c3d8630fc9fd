#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/config_unregister_spec.h"

namespace Shared {

// The keeping periods after a withdrawal; one row. The client never builds
// this table.
class ConfigUnregisterTableBase : public GameConstTableBase<config_unregister_spec> {
 public:
  ConfigUnregisterTableBase(Row row, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameConstTableBase(std::move(row), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
