#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "src/data/game_table_base.h"
#include "src/net/messages/bless_box_spec.h"

namespace Shared {

// The gift rows of the blessing and lucky boxes by index, grouped by box once
// joined. A server table: no table set carries it to the client.
class BlessBoxTableBase : public GameTableBase<bless_box_spec, std::int32_t, bless_box_spec> {
 public:
  BlessBoxTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&bless_box_spec::index>, std::move(rows), table_version, group, owner, true) {}

  // Rebuilds bless_box_list from the rows.
  void TableJoin() override {
    bless_box_list.clear();
    for (const bless_box_spec& row : List()) bless_box_list[row.building_id].push_back(&row);
  }

  // building id -> that box's rows, in table order.
  std::unordered_map<std::uint32_t, std::vector<const bless_box_spec*>> bless_box_list;
};

}  // namespace Shared
