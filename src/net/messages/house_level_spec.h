/*
 * Describes a decoration level row and the table of such rows. A row combines the level's buffs,
 * given as a string of numbers, with its rewards, spread over three optional vectors.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// One decoration level of a house, keyed by level. The reward lists are
// parallel: entry i of each describes one reward.
struct house_level_spec {
  static constexpr std::string_view kTypeName = "house_level_spec";

  // Not the lookup key; rows are found by level.
  std::int32_t no = 0;
  std::int32_t level = 0;
  std::int32_t levelup_exp = 0;
  // For example, "3;7" gives the level the buffs whose no is 3 and 7.
  std::optional<std::string> buff;  // house_buff_spec numbers separated by ";"
  // Reward 0 is reward_id[0], reward_count[0] and gift_type[0] together. The three vectors are
  // separate optionals with separate lengths, so check that all are present and equally long
  // before indexing.
  std::optional<std::vector<std::uint32_t>> reward_id;
  std::optional<std::vector<std::int64_t>> reward_count;
  std::optional<std::vector<eGiftType>> gift_type;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("no", &house_level_spec::no),
                                  Field("level", &house_level_spec::level),
                                  Field("levelup_exp", &house_level_spec::levelup_exp),
                                  Field("buff", &house_level_spec::buff),
                                  Field("reward_id", &house_level_spec::reward_id),
                                  Field("reward_count", &house_level_spec::reward_count),
                                  Field("gift_type", &house_level_spec::gift_type)};
  }
};

struct HouseLevelTableInfo : GameTableInfo_List<house_level_spec> {
  static constexpr std::string_view kTypeName = "HouseLevelTableInfo";
};

}  // namespace Shared
