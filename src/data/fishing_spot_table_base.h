#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/fishing_spot_spec.h"

namespace Shared {

// The fishing spots, by world object id: TryGet(obj_id) of a fishing
// notification gives where the player stands and where he leaves.
class FishingSpotTableBase : public GameTableBase<fishing_spot_spec, std::uint32_t, fishing_spot_spec> {
 public:
  FishingSpotTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&fishing_spot_spec::id>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
