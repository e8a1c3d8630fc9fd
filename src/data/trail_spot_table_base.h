#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/trail_spot_spec.h"

namespace Shared {

// The trail spots, by spot number: a trail step's spot is
// TryGet(quest_type_2).
class TrailSpotTableBase : public GameTableBase<trail_spot_spec, std::int32_t, trail_spot_spec> {
 public:
  TrailSpotTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&trail_spot_spec::no>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
