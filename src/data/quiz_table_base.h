#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "src/data/game_table_base.h"
#include "src/net/messages/quiz_spec.h"

namespace Shared {

// The quiz questions, by the HashKey of their group and number.
class QuizTableBase : public GameTableBase<quiz_spec, std::int32_t, quiz_spec> {
 public:
  QuizTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByHashKey, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}

  // group_id * 100000 + continue_num in wrapping 32-bit arithmetic; distinct
  // for every step while the product stays in range.
  static std::int32_t HashKey(std::int32_t group_id, std::int16_t continue_num);

  // The length of a group's quiz: the number of its questions.
  std::int32_t GetQuizCount(std::int32_t group_id) const;

 private:
  // A repeated group and number throws std::invalid_argument.
  static MapType MapByHashKey(const std::vector<quiz_spec>& rows);
};

}  // namespace Shared
