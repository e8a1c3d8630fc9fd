#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/item_price_spec.h"

namespace Shared {

// The item prices by item id.
class ItemPriceTableBase : public GameTableBase<item_price_spec, std::uint32_t, item_price_spec> {
 public:
  ItemPriceTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&item_price_spec::item_id>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}

  // The item's price narrowed to the 32-bit type the shop counts in, or
  // fallback when the table does not price the item, so that a shop still
  // works against a table without its row.
  template <class T>
    requires std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t>
  T PriceOf(std::uint32_t item_id, T fallback) const {
    const item_price_spec* row = TryGet(item_id);
    return row ? static_cast<T>(row->price) : fallback;
  }
};

}  // namespace Shared
