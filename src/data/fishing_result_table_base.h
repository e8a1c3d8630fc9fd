#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "src/data/game_table_base.h"
#include "src/net/messages/fishing_result_spec.h"

namespace Shared {

// The possible catches, by id, and once joined the ids of each group the
// servers draw a catch from; a server table.
class FishingResultTableBase : public GameTableBase<fishing_result_spec, std::uint32_t, fishing_result_spec> {
 public:
  using PatternHook = std::pair<std::int32_t, std::uint32_t>;                      // fishing_no, hook_id
  using PatternHookSpot = std::tuple<std::int32_t, std::uint32_t, std::uint32_t>;  // ... and spot_id

  FishingResultTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&fishing_result_spec::id>, std::move(rows), table_version, group, owner, false) {}

  // Rebuilds both indexes from the rows.
  void TableJoin() override;

  // The result ids of each pattern and hook, and of each pattern, hook and
  // spot, in table order; empty until joined.
  std::map<PatternHook, std::vector<std::uint32_t>> dic_ratio_list;
  std::map<PatternHookSpot, std::vector<std::uint32_t>> dic_ratio_list_of_spot;
};

}  // namespace Shared
