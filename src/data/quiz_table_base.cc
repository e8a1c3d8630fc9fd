/*
 * Finds quiz questions through one number made from group and step, and counts the questions of a
 * group by scanning the rows.
 */
#include "src/data/quiz_table_base.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Shared {

// Group 12 and number 3 give 1200003. From group 21475 on the product exceeds the signed range and
// wraps.
std::int32_t QuizTableBase::HashKey(std::int32_t group_id, std::int16_t continue_num) {
  // Unsigned, so that overflow wraps instead of being undefined.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(group_id) * 100000u +
                                   static_cast<std::uint32_t>(std::int32_t{continue_num}));
}

std::int32_t QuizTableBase::GetQuizCount(std::int32_t group_id) const {
  return static_cast<std::int32_t>(std::ranges::count(List(), group_id, &quiz_spec::qg_id));
}

QuizTableBase::MapType QuizTableBase::MapByHashKey(const std::vector<quiz_spec>& rows) {
  MapType map;
  map.reserve(rows.size());
  for (const quiz_spec& row : rows) {
    // A taken key is refused whatever its source, so two different steps whose keys meet after
    // wrapping throw as well.
    if (!map.emplace(HashKey(row.qg_id, row.quest_continue_num), &row).second) {
      throw std::invalid_argument("quiz_spec: the question " + std::to_string(row.quest_continue_num) + " of group " +
                                  std::to_string(row.qg_id) + " occurs twice");
    }
  }
  return map;
}

}  // namespace Shared
