#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/unit_level_spec.h"

namespace Shared {

// The unit level ranges, one per tier; a server table.
class UnitLevelTableBase : public GameTableBase<unit_level_spec, std::uint8_t, unit_level_spec> {
 public:
  UnitLevelTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&unit_level_spec::tier>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
