#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/house_interior_spec.h"

namespace Shared {

// The interior skins of the yard and the home, by id.
class HouseInteriorTableBase : public GameTableBase<house_interior_spec, std::uint32_t, house_interior_spec> {
 public:
  HouseInteriorTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&house_interior_spec::id>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
