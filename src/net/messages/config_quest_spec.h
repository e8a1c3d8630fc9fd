/*
 * Describes the row of quest settings and the table that wraps it. It mixes small integers, two
 * dates and an optional string, and Fields() lists them all the same way, leaving the handling of
 * each type to the MessagePack code.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/engine/date_time.h"
#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// The quest-man limits, the partner bank's quest settings and the period in
// which the NFT identity card can be requested.
struct config_quest_spec {
  static constexpr std::string_view kTypeName = "config_quest_spec";

  std::int16_t qman_min = 0;
  std::int16_t qman_max = 0;
  std::int16_t qman_max_position = 0;
  // The two dates have no initializer here, so before decoding they hold whatever
  // engine::DateTime's default constructor sets. Nothing here checks that the start comes before
  // the end.
  engine::DateTime nft_domincard_start_date;
  engine::DateTime nft_domincard_end_date;
  // May be absent, which is not the same as an empty group name.
  std::optional<std::string> vq_quest_group;
  std::int32_t max_vq_quest = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("qman_min", &config_quest_spec::qman_min),
                                  Field("qman_max", &config_quest_spec::qman_max),
                                  Field("qman_max_position", &config_quest_spec::qman_max_position),
                                  Field("nft_domincard_start_date", &config_quest_spec::nft_domincard_start_date),
                                  Field("nft_domincard_end_date", &config_quest_spec::nft_domincard_end_date),
                                  Field("vq_quest_group", &config_quest_spec::vq_quest_group),
                                  Field("max_vq_quest", &config_quest_spec::max_vq_quest)};
  }
};

struct ConfigQuestTableInfo : GameTableInfo_Spec<config_quest_spec> {
  static constexpr std::string_view kTypeName = "ConfigQuestTableInfo";
};

}  // namespace Shared
