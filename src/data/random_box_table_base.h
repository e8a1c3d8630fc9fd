#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "src/data/game_table_base.h"
#include "src/data/group_by_weight.h"
#include "src/net/messages/randombox_spec.h"

namespace Shared {

// The random-box contents by index and, once joined, by box.
class RandomBoxTableBase : public GameTableBase<randombox_spec, std::uint32_t, randombox_spec> {
 public:
  RandomBoxTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&randombox_spec::index>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {
    GroupByWeight<&randombox_spec::box_id, &randombox_spec::item_ratio>(List(), max_per, related_item);
  }

  std::unordered_map<std::uint32_t, std::int32_t> max_per;  // box_id -> the sum of its rows' item_ratio
  std::unordered_map<std::uint32_t, std::vector<const randombox_spec*>> related_item;  // box_id -> its rows
};

}  // namespace Shared
