#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "src/data/game_table_base.h"
#include "src/data/group_by_weight.h"
#include "src/net/messages/roulette_reward_spec.h"

namespace Shared {

// The roulette prizes by index and, once joined, by roulette.
class Roulette_RewardTableBase : public GameTableBase<roulette_reward_spec, std::uint32_t, roulette_reward_spec> {
 public:
  Roulette_RewardTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group,
                           GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&roulette_reward_spec::index>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {
    GroupByWeight<&roulette_reward_spec::roulette_id, &roulette_reward_spec::ratio>(List(), max_per, related_item);
  }

  std::unordered_map<std::uint32_t, std::int32_t> max_per;  // roulette_id -> the sum of its prizes' ratio
  std::unordered_map<std::uint32_t, std::vector<const roulette_reward_spec*>> related_item;  // roulette_id -> prizes
};

}  // namespace Shared
