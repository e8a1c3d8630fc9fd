/*
 * Binds config_spec to the shared constant-table base, which receives the moved row and the other
 * constructor arguments unchanged; joining does nothing here.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/config_spec.h"

namespace Shared {

// The game-wide limits; one row.
class ConfigTableBase : public GameConstTableBase<config_spec> {
 public:
  ConfigTableBase(Row row, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameConstTableBase(std::move(row), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
