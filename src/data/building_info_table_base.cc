/*
 * Finds the first building row of type None at each join and keeps its id as world_id.
 */
#include "src/data/building_info_table_base.h"

#include <algorithm>

namespace Shared {

void BuildingInfoTableBase::TableJoin() {
  const auto& rows = List();
  const auto world =
      std::ranges::find_if(rows, [](const building_info_spec& row) { return row.type == eBuildingType::None; });
  if (world != rows.end()) world_id = world->id;
}

}  // namespace Shared
