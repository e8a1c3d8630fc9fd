/*
 * Indexes the level rows by their level field through the key mapper passed to the table base;
 * nothing further is derived from them, so the join step is empty.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/avatar_level_spec.h"

namespace Shared {

// The avatar level curve, by level.
class AvatarLevelTableBase : public GameTableBase<avatar_level_spec, std::uint16_t, avatar_level_spec> {
 public:
  AvatarLevelTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&avatar_level_spec::level>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
