#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/ebike_spot_spec.h"

namespace Shared {

// The e-bike spots, by world object id: TryGet(obj_id) of an e-bike
// notification gives where the rider sits and where he gets off.
class EBikeSpotTableBase : public GameTableBase<ebike_spot_spec, std::uint32_t, ebike_spot_spec> {
 public:
  EBikeSpotTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&ebike_spot_spec::id>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
