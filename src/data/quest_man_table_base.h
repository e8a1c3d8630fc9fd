/*
 * Indexes the quest-man rows by their no through the shared table base and adds no lookup of its
 * own.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/quest_man_spec.h"

namespace Shared {

// The quest-man kinds, by quest-man number.
class QuestManTableBase : public GameTableBase<quest_man_spec, std::int32_t, quest_man_spec> {
 public:
  QuestManTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&quest_man_spec::no>, std::move(rows), table_version, group, owner, true) {}

  // Nothing is derived from the rows, so there is nothing to join.
  void TableJoin() override {}
};

}  // namespace Shared
