/*
 * Describes a house buff row and the table of such rows, with Fields() tying the members to their
 * serialized names. A decoration level refers to these rows by number through the buff string of
 * house_level_spec.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// One house buff, keyed by no.
struct house_buff_spec {
  static constexpr std::string_view kTypeName = "house_buff_spec";

  std::int32_t no = 0;
  // A value such as "10;20" stands for the two integers 10 and 20. Splitting is left to the reader
  // of the row, and the string may be absent.
  std::optional<std::string> param;  // integers separated by ";"
  eHouseBuffCategory category = eHouseBuffCategory::None;
  eHouseBuffRewardType reward_type = eHouseBuffRewardType::None;
  // An ordinary field, not the row key, which is no.
  std::int32_t index = 0;
  std::int32_t count = 0;
  std::optional<std::string> comment;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("no", &house_buff_spec::no),
                                  Field("param", &house_buff_spec::param),
                                  Field("category", &house_buff_spec::category),
                                  Field("reward_type", &house_buff_spec::reward_type),
                                  Field("index", &house_buff_spec::index),
                                  Field("count", &house_buff_spec::count),
                                  Field("comment", &house_buff_spec::comment)};
  }
};

struct HouseBuffTableInfo : GameTableInfo_List<house_buff_spec> {
  static constexpr std::string_view kTypeName = "HouseBuffTableInfo";
};

}  // namespace Shared
