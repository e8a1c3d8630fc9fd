/*
 * Indexes the avatar rows by their id field through the key mapper given to the table base; no
 * second lookup is built, so the join step is empty.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/avatar_spec.h"

namespace Shared {

// The avatars, by id.
class AvatarTableBase : public GameTableBase<avatar_spec, std::uint32_t, avatar_spec> {
 public:
  AvatarTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&avatar_spec::id>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
