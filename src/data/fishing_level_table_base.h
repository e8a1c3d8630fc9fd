/*
 * Holds the fishing level rows in a table indexed by id, with no further index to join.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/fishing_level_spec.h"

namespace Shared {

// The fishing levels, by id; a server table.
class FishingLevelTableBase : public GameTableBase<fishing_level_spec, std::uint32_t, fishing_level_spec> {
 public:
  // MapByKey throws std::invalid_argument on a repeated id, so two rows can't compete for one
  // level.
  FishingLevelTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&fishing_level_spec::id>, std::move(rows), table_version, group, owner, false) {}

  void TableJoin() override {}
};

}  // namespace Shared
