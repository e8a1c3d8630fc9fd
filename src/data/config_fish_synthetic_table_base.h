/*
 * Binds config_fish_synthetic_spec to the shared constant-table base: the constructor moves its
 * row into the base and passes the other arguments on unchanged, and the join step does nothing.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/config_fish_synthetic_spec.h"

namespace Shared {

// The fish-synthesis settings; one row.
class ConfigFishSyntheticTableBase : public GameConstTableBase<config_fish_synthetic_spec> {
 public:
  ConfigFishSyntheticTableBase(Row row, std::int32_t table_version, eStaticTableGroup group,
                               GameTableManagerBase* owner)
      : GameConstTableBase(std::move(row), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
