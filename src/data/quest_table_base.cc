/*
 * Builds the two-level index of quest steps and answers lookups from it. Until TableJoin has run,
 * TryGetStep finds nothing. The index points at the rows of List() instead of copying them, so it
 * must not outlive them.
 */
#include "src/data/quest_table_base.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Shared {

void QuestTableBase::TableJoin() {
  std::unordered_map<std::int32_t, StepMap> joined;
  for (const quest_spec& row : List()) {
    if (!joined[row.quest_group].emplace(row.quest_continue_num, &row).second) {
      throw std::invalid_argument("quest_spec: the step " + std::to_string(row.quest_continue_num) + " of group " +
                                  std::to_string(row.quest_group) + " occurs twice");
    }
  }
  // Reached only when no step was repeated.
  quest_info = std::move(joined);
}

const quest_spec* QuestTableBase::TryGetStep(std::int32_t group_id, std::int16_t continue_num) const {
  const auto group = quest_info.find(group_id);
  if (group == quest_info.end()) return nullptr;
  const auto step = group->second.find(continue_num);
  return step == group->second.end() ? nullptr : step->second;
}

}  // namespace Shared
