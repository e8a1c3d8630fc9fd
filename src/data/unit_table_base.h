#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/unit_spec.h"

namespace Shared {

// The units, by unit id; a server table.
class UnitTableBase : public GameTableBase<unit_spec, std::uint16_t, unit_spec> {
 public:
  UnitTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&unit_spec::unit_id>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
