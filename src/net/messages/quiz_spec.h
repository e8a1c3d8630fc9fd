#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// One question of a quest-man's quiz: its group and number are the
// quest-man's current step. All texts are text keys; the first choice is the
// right answer.
struct quiz_spec {
  static constexpr std::string_view kTypeName = "quiz_spec";

  std::int32_t qg_id = 0;
  std::int16_t quest_continue_num = 0;
  std::optional<std::string> quiz_title_1;
  std::optional<std::string> quiz_multiplechoice_1;
  std::optional<std::string> quiz_multiplechoice_2;
  std::optional<std::string> quiz_multiplechoice_3;
  std::optional<std::string> quiz_multiplechoice_4;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("qg_id", &quiz_spec::qg_id),
                                  Field("quest_continue_num", &quiz_spec::quest_continue_num),
                                  Field("quiz_title_1", &quiz_spec::quiz_title_1),
                                  Field("quiz_multiplechoice_1", &quiz_spec::quiz_multiplechoice_1),
                                  Field("quiz_multiplechoice_2", &quiz_spec::quiz_multiplechoice_2),
                                  Field("quiz_multiplechoice_3", &quiz_spec::quiz_multiplechoice_3),
                                  Field("quiz_multiplechoice_4", &quiz_spec::quiz_multiplechoice_4)};
  }
};

struct QuizTableInfo : GameTableInfo_List<quiz_spec> {
  static constexpr std::string_view kTypeName = "QuizTableInfo";
};

}  // namespace Shared
