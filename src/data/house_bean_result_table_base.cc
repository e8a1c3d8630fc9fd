#include "src/data/house_bean_result_table_base.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>

#include "platform/engine/engine.h"

namespace Shared {

void House_Bean_ResultTableBase::TableJoin() {
  _info.clear();
  _total_ratio.clear();
  for (const house_bean_result_spec& row : List()) {
    std::vector<ResultGroup>& groups = _info[row.bean_id];
    const auto group = std::ranges::find(groups, row.result_id, &ResultGroup::result_id);
    if (group == groups.end()) {
      groups.push_back(ResultGroup{row.result_id, {&row}});
    } else {
      group->rows.push_back(&row);
    }
    // Wraps as the servers' 32-bit sum does.
    std::int32_t& total = _total_ratio[row.bean_id][row.result_id];
    total = static_cast<std::int32_t>(static_cast<std::uint32_t>(total) + static_cast<std::uint32_t>(row.ratio));
  }
}

HouseBeanHarvest House_Bean_ResultTableBase::TryGetResults(std::uint32_t been_id) const {
  const auto seed = _info.find(been_id);
  if (seed == _info.end()) {
    throw std::runtime_error("House_Been_ResultTableBase.TryGetResults. not found been_id:" + std::to_string(been_id));
  }
  const std::vector<ResultGroup>& groups = seed->second;

  const std::int64_t ticks = engine::Engine::Current().clock().UtcNow().Ticks();
  std::mt19937 random(static_cast<std::uint32_t>(ticks & 0xFFFF));
  const auto draw = [&random](std::int32_t end) {
    return end <= 0 ? 0 : std::uniform_int_distribution<std::int32_t>(0, end - 1)(random);
  };

  const ResultGroup& group = groups[static_cast<std::size_t>(draw(static_cast<std::int32_t>(groups.size())))];
  std::int64_t weight = draw(_total_ratio.at(been_id).at(group.result_id));
  for (const house_bean_result_spec* row : group.rows) {
    if (weight < row->ratio) {
      if (row->result_type == eGiftType::None) break;
      return {row->result_type, row->result_id, row->result_count};
    }
    weight -= row->ratio;
  }
  throw std::runtime_error("House_Been_ResultTableBase.TryGetResults.not found result. been_id:" +
                           std::to_string(been_id));
}

}  // namespace Shared
