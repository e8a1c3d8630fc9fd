#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/buff_spec.h"

namespace Shared {

// The buffs, by buff type (not by row number): the province buff is
// TryGet(eBuffType::Province).
class BuffTableBase : public GameTableBase<buff_spec, eBuffType, buff_spec> {
 public:
  BuffTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&buff_spec::type>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
