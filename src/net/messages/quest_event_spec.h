/*
 * Describes one event-quest group as a table row, with its texts, period and reward, and the table
 * message built from such rows. Fields() ties the wire names to the members, and the table type
 * adds only its name to the list base.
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

// One event-quest group with its period, keyed by group_id.
struct quest_event_spec {
  static constexpr std::string_view kTypeName = "quest_event_spec";

  std::int32_t no = 0;
  // This is the key, not no above it; the quest messages also name an event group by group_id.
  std::int32_t group_id = 0;
  std::optional<std::string> event_image;
  std::optional<std::string> event_title;
  std::optional<std::string> event_desc;
  // Both ends are plain values with no presence flag, and nothing here checks that start_at comes
  // before end_at.
  engine::DateTime start_at;
  engine::DateTime end_at;
  std::uint32_t reward_type_id = 0;
  std::int64_t reward_quantity = 0;
  std::int64_t reward_exp = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    // Entries stand in wire order, so a new member stays off the wire until it is listed here.
    return MessagePack::FieldList{Field("no", &quest_event_spec::no),
                                  Field("group_id", &quest_event_spec::group_id),
                                  Field("event_image", &quest_event_spec::event_image),
                                  Field("event_title", &quest_event_spec::event_title),
                                  Field("event_desc", &quest_event_spec::event_desc),
                                  Field("start_at", &quest_event_spec::start_at),
                                  Field("end_at", &quest_event_spec::end_at),
                                  Field("reward_type_id", &quest_event_spec::reward_type_id),
                                  Field("reward_quantity", &quest_event_spec::reward_quantity),
                                  Field("reward_exp", &quest_event_spec::reward_exp)};
  }
};

struct QuestEventTableInfo : GameTableInfo_List<quest_event_spec> {
  static constexpr std::string_view kTypeName = "QuestEventTableInfo";
};

}  // namespace Shared
