#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/rankingtypeto_fish_spec.h"

namespace Shared {

// The contest rankings' fish, by fish item id, and once joined the fish of
// each ranking type. The screens read List() in table order.
class RankingTypeToFishTableBase
    : public GameTableBase<rankingtypeto_fish_spec, std::int32_t, rankingtypeto_fish_spec> {
 public:
  RankingTypeToFishTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group,
                             GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&rankingtypeto_fish_spec::FishType>, std::move(rows), table_version, group, owner,
                      true) {}

  // Rebuilds rank_type_to_fish_type from the rows, so that a later
  // registration may join the same table again. A ranking type that occurs
  // twice throws std::invalid_argument and leaves the map as it was.
  void TableJoin() override;

  // RankingType -> FishType.
  std::unordered_map<std::int32_t, std::int32_t> rank_type_to_fish_type;
};

}  // namespace Shared
