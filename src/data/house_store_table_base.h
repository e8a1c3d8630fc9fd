#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/house_store_spec.h"

namespace Shared {

// The store prices of the house objects, by the id bought.
class House_StoreTableBase : public GameTableBase<house_store_spec, std::uint32_t, house_store_spec> {
 public:
  House_StoreTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&house_store_spec::buy_id>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
