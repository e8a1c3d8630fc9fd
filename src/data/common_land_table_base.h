#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "src/data/game_table_base.h"
#include "src/net/messages/common_land_spec.h"

namespace Shared {

// The strips of common land by their position in the received list: their
// ids may repeat, so every strip is kept.
class CommonLandTableBase : public GameTableBase<common_land_spec, std::int64_t, common_land_spec> {
 public:
  CommonLandTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByPosition, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}

 private:
  static MapType MapByPosition(const std::vector<common_land_spec>& rows) {
    MapType map;
    map.reserve(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) map.emplace(static_cast<std::int64_t>(k), &rows[k]);
    return map;
  }
};

}  // namespace Shared
