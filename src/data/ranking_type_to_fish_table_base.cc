/*
 * Derives the fish of each ranking type from the table rows. The map is filled locally and moved
 * into place last, so an exception cannot leave it half built.
 */
#include "src/data/ranking_type_to_fish_table_base.h"

#include <stdexcept>
#include <string>

namespace Shared {

void RankingTypeToFishTableBase::TableJoin() {
  std::unordered_map<std::int32_t, std::int32_t> joined;
  joined.reserve(List().size());
  for (const rankingtypeto_fish_spec& row : List()) {
    if (!joined.emplace(row.RankingType, row.FishType).second) {
      throw std::invalid_argument("rankingtypeto_fish_spec: the ranking type " + std::to_string(row.RankingType) +
                                  " occurs twice");
    }
  }
  rank_type_to_fish_type = std::move(joined);
}

}  // namespace Shared
