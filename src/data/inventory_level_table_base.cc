/*
 * Works out the level range from the rows and steps from one bag level to the next.
 */
#include "src/data/inventory_level_table_base.h"

#include <algorithm>
#include <limits>

namespace Shared {

void InventoryLevelTableBase::TableJoin() {
  min_level = 1;
  max_level = 1;
  for (const inventory_level_spec& row : List()) max_level = std::max<std::uint32_t>(max_level, row.level);
}

const inventory_level_spec* InventoryLevelTableBase::NextLevel(std::uint32_t current_level) const {
  // Without this bound the cast would turn 255 + 1 into level 0.
  if (current_level >= std::numeric_limits<std::uint8_t>::max()) return nullptr;
  return TryGet(static_cast<std::uint8_t>(current_level + 1));
}

}  // namespace Shared
