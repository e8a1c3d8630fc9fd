#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/item_regen_spec.h"

namespace Shared {

// The item reappearance places by index. Shared with the servers; the login
// reply does not carry it.
class ItemRegenTableBase : public GameTableBase<item_regen_spec, std::int32_t, item_regen_spec> {
 public:
  ItemRegenTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&item_regen_spec::index>, std::move(rows), table_version, group, owner, false) {}

  void TableJoin() override {}
};

}  // namespace Shared
