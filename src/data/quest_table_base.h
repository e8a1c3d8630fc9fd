#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/quest_spec.h"

namespace Shared {

// The quest steps by quest_id, and by group and number within the group once
// joined.
class QuestTableBase : public GameTableBase<quest_spec, std::int32_t, quest_spec> {
 public:
  using StepMap = std::unordered_map<std::int16_t, const quest_spec*>;

  QuestTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&quest_spec::quest_id>, std::move(rows), table_version, group, owner, true) {}

  // Rebuilds quest_info from the rows. A group and number that occur twice
  // throw std::invalid_argument and leave quest_info as it was.
  void TableJoin() override;

  // The row of a step, or null when its group or its number is missing.
  const quest_spec* TryGetStep(std::int32_t group_id, std::int16_t continue_num) const;

  // quest_group -> quest_continue_num -> row.
  std::unordered_map<std::int32_t, StepMap> quest_info;
};

}  // namespace Shared
