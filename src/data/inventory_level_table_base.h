#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/inventory_level_spec.h"

namespace Shared {

// The bag levels by level, with the highest level once joined.
class InventoryLevelTableBase : public GameTableBase<inventory_level_spec, std::uint8_t, inventory_level_spec> {
 public:
  InventoryLevelTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group,
                          GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&inventory_level_spec::level>, std::move(rows), table_version, group, owner, true) {}

  // max_level becomes the highest level of the rows, 1 at least; min_level is
  // always 1.
  void TableJoin() override;

  // The level above current_level, or null at the top (a level past 255
  // has no row).
  const inventory_level_spec* NextLevel(std::uint32_t current_level) const;

  std::uint32_t max_level = 0;
  std::uint32_t min_level = 0;
};

}  // namespace Shared
