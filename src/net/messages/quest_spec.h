#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/e_quest_type1.h"
#include "src/net/messages/e_quest_type2.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// One quest step, keyed by quest_id. The servers name a step by its group and
// its number within the group (from 1), as the progress records do.
struct quest_spec {
  static constexpr std::string_view kTypeName = "quest_spec";

  std::int32_t quest_id = 0;
  std::optional<std::string> quest_title;  // text keys
  std::optional<std::string> quest_desc;
  std::int16_t quest_category = 0;  // an eQuestCategory (shared_enums.h)
  std::int32_t quest_group = 0;
  std::int16_t quest_continue_num = 0;
  std::int16_t quest_type_1 = 0;  // an eQuestType1
  std::int16_t quest_type_2 = 0;  // an eQuestType2; a trail step's trail spot number
  std::int32_t quest_type_3 = 0;
  std::int32_t quest_count = 0;  // the target the progress is shown against
  std::uint32_t reward_type_id = 0;
  std::int64_t reward_quantity = 0;
  std::int64_t reward_exp = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("quest_id", &quest_spec::quest_id),
                                  Field("quest_title", &quest_spec::quest_title),
                                  Field("quest_desc", &quest_spec::quest_desc),
                                  Field("quest_category", &quest_spec::quest_category),
                                  Field("quest_group", &quest_spec::quest_group),
                                  Field("quest_continue_num", &quest_spec::quest_continue_num),
                                  Field("quest_type_1", &quest_spec::quest_type_1),
                                  Field("quest_type_2", &quest_spec::quest_type_2),
                                  Field("quest_type_3", &quest_spec::quest_type_3),
                                  Field("quest_count", &quest_spec::quest_count),
                                  Field("reward_type_id", &quest_spec::reward_type_id),
                                  Field("reward_quantity", &quest_spec::reward_quantity),
                                  Field("reward_exp", &quest_spec::reward_exp)};
  }
};

struct QuestTableInfo : GameTableInfo_List<quest_spec> {
  static constexpr std::string_view kTypeName = "QuestTableInfo";
};

}  // namespace Shared
