#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Shared {

// Groups the rows of a weighted-draw table by the field Group: per group the
// sum of the rows' Weight fields into max_per and the rows themselves, in
// list order, into related_item. Both maps are rebuilt, so joining again
// gives the same result. Weights are summed as they are, zero and negative
// ones included, wrapping as 32-bit signed addition does on the servers.
template <auto Group, auto Weight, class TSpec, class TKey>
void GroupByWeight(const std::vector<TSpec>& rows, std::unordered_map<TKey, std::int32_t>& max_per,
                   std::unordered_map<TKey, std::vector<const TSpec*>>& related_item) {
  max_per.clear();
  related_item.clear();
  for (const TSpec& row : rows) {
    std::int32_t& sum = max_per[row.*Group];
    sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) + static_cast<std::uint32_t>(row.*Weight));
    related_item[row.*Group].push_back(&row);
  }
}

}  // namespace Shared
