#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/ebike_result_spec.h"

namespace Shared {

// The rewards of e-bike rides, by id; the servers draw from them.
class EBikeResultTableBase : public GameTableBase<ebike_result_spec, std::uint32_t, ebike_result_spec> {
 public:
  EBikeResultTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&ebike_result_spec::id>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
