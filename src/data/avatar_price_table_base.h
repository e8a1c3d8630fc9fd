#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/avatar_price_spec.h"

namespace Shared {

// The avatar prices, by avatar id; the selection screen lists them in table
// order.
class AvatarPriceTableBase : public GameTableBase<avatar_price_spec, std::uint32_t, avatar_price_spec> {
 public:
  AvatarPriceTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&avatar_price_spec::avatar_id>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
