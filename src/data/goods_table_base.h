#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "src/data/game_table_base.h"
#include "src/net/messages/goods_spec.h"

namespace Shared {

// The currencies by id.
class GoodsTableBase : public GameTableBase<goods_spec, std::uint32_t, goods_spec> {
 public:
  GoodsTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&goods_spec::id>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}

  // Shared with the servers' side of the table; the client leaves it empty.
  std::vector<std::uint32_t> default_resources;
};

}  // namespace Shared
