#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/building_info_spec.h"

namespace Shared {

// The buildings and spots of the world, by id.
class BuildingInfoTableBase : public GameTableBase<building_info_spec, std::uint32_t, building_info_spec> {
 public:
  BuildingInfoTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&building_info_spec::id>, std::move(rows), table_version, group, owner, true) {}

  // Finds world_id; without a row of type None it keeps its value.
  void TableJoin() override;

  std::uint32_t world_id = 0;  // the id of the first building of type None
};

}  // namespace Shared
