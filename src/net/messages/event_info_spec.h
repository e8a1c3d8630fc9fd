#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// One dated event, keyed by id; the running contest is the first contest row
// whose period holds the present time.
struct event_info_spec {
  static constexpr std::string_view kTypeName = "event_info_spec";

  std::uint32_t id = 0;
  std::optional<std::vector<std::int32_t>> value;  // ids of the event's buildings
  eEventType event_type = eEventType::None;
  engine::DateTime start_at;  // UTC, both ends inclusive
  engine::DateTime end_at;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using S = event_info_spec;
    return MessagePack::FieldList{Field("id", &S::id), Field("value", &S::value), Field("event_type", &S::event_type),
                                  Field("start_at", &S::start_at), Field("end_at", &S::end_at)};
  }
};

struct EventInfoTableInfo : GameTableInfo_List<event_info_spec> {
  static constexpr std::string_view kTypeName = "EventInfoTableInfo";
};

}  // namespace Shared
