/*
 * Indexes the synthesis rows by fish combination, then narrows a combination by tool points.
 * TryGetResults reads only infos, so TableJoin must have run first.
 */
#include "src/data/fish_synthetic_result_table_base.h"

#include <algorithm>

namespace Shared {
namespace {

// Rows and queries both build keys here, so they pad alike: {7, 9} becomes {7, 9, 0, 0}, and a
// fifth fish is dropped.
FishSyntheticResultTableBase::FishKey KeyOf(std::span<const std::uint32_t> fish) {
  FishSyntheticResultTableBase::FishKey key{};
  std::copy_n(fish.begin(), std::min(fish.size(), key.size()), key.begin());
  return key;
}

}  // namespace

void FishSyntheticResultTableBase::TableJoin() {
  infos.clear();
  for (const fish_synthetic_result_spec& row : List()) {
    const std::span<const std::uint32_t> item = row.item ? std::span(*row.item) : std::span<const std::uint32_t>();
    infos[KeyOf(item)].push_back(&row);
  }
}

bool FishSyntheticResultTableBase::TryGetResults(std::span<const std::uint32_t> fish, std::int32_t tool_point,
                                                 Results& results) const {
  const auto candidates = infos.find(KeyOf(fish));
  if (candidates == infos.end()) return false;
  for (const fish_synthetic_result_spec* row : candidates->second) {
    // Both ends count: a range of 10 to 20 takes 10 and 20.
    if (row->tool_point_min <= tool_point && tool_point <= row->tool_point_max) results.push_back(row);
  }
  return true;
}

}  // namespace Shared
