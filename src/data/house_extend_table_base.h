/*
 * Makes the yard extension rows reachable by their deco_level through the shared table base.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/house_extend_spec.h"

namespace Shared {

// The yard extension steps, by decoration level.
class HouseExtendTableBase : public GameTableBase<house_extend_spec, std::uint8_t, house_extend_spec> {
 public:
  HouseExtendTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&house_extend_spec::deco_level>, std::move(rows), table_version, group, owner, true) {}

  // Nothing is derived from the rows, so a join has no state to rebuild.
  void TableJoin() override {}
};

}  // namespace Shared
