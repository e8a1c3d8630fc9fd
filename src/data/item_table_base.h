#pragma once

#include <cstdint>
#include <unordered_set>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/item_spec.h"

namespace Shared {

// The items by id, with the ids of the single-use ticket and coupon kinds
// and the set of fish once joined.
class ItemTableBase : public GameTableBase<item_spec, std::uint32_t, item_spec> {
 public:
  ItemTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&item_spec::id>, std::move(rows), table_version, group, owner, true) {}

  // Rebuilds fish_book; each ticket or coupon id is that of the last row of
  // its kind, and stays as it was when no row has the kind.
  void TableJoin() override;

  std::uint32_t fishing_ticket_id = 0;
  std::uint32_t bless_ticket_id = 0;
  std::uint32_t brightwake_coupon_1 = 0;
  std::uint32_t brightwake_coupon_2 = 0;
  std::unordered_set<std::uint32_t> fish_book;  // the ids of every fish
};

}  // namespace Shared
