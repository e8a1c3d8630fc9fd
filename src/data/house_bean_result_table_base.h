#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "src/data/game_table_base.h"
#include "src/net/messages/house_bean_result_spec.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// What one harvest gives, in the shape of the farm plot's result fields.
struct HouseBeanHarvest {
  eGiftType result_type = eGiftType::None;
  std::uint32_t result_id = 0;
  std::int64_t result_count = 0;
};

// The weighted harvest outcomes by index, grouped by seed and result once
// joined, with the harvest roll over those groups.
class House_Bean_ResultTableBase : public GameTableBase<house_bean_result_spec, std::int32_t, house_bean_result_spec> {
 public:
  // The rows of one seed that give the same result_id, in table order.
  struct ResultGroup {
    std::uint32_t result_id = 0;
    std::vector<const house_bean_result_spec*> rows;
  };

  House_Bean_ResultTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group,
                             GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&house_bean_result_spec::index>, std::move(rows), table_version, group, owner, true) {}

  // Rebuilds _info and the group weights from the rows.
  void TableJoin() override;

  // Draws one harvest of the seed been_id from the current UTC time: a result
  // group uniformly (its weight plays no part), then a row of that group by
  // ratio. Calls whose UTC ticks agree in their low 16 bits draw alike.
  // Throws std::runtime_error when no row names the seed, or when the drawn
  // row is none or gives nothing (result_type None).
  HouseBeanHarvest TryGetResults(std::uint32_t been_id) const;

  // bean_id -> its result groups, in the order their result_id first occurs.
  std::unordered_map<std::uint32_t, std::vector<ResultGroup>> _info;

 private:
  // bean_id -> result_id -> the sum of the group's ratios.
  std::unordered_map<std::uint32_t, std::unordered_map<std::uint32_t, std::int32_t>> _total_ratio;
};

}  // namespace Shared
