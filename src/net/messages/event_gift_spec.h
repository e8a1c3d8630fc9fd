#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// One gift bundle of an event, keyed by id; a server table. The three lists
// run in parallel: entry k of each describes the k-th gift.
struct event_gift_spec {
  static constexpr std::string_view kTypeName = "event_gift_spec";

  std::uint32_t id = 0;
  std::optional<std::vector<eGiftType>> gift_type;
  std::optional<std::vector<std::uint32_t>> item_id;  // goods or item ids
  std::optional<std::vector<std::int32_t>> item_quantity;
  eEventType event_type = eEventType::None;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using S = event_gift_spec;
    return MessagePack::FieldList{Field("id", &S::id), Field("gift_type", &S::gift_type), Field("item_id", &S::item_id),
                                  Field("item_quantity", &S::item_quantity), Field("event_type", &S::event_type)};
  }
};

struct Event_GiftTableInfo : GameTableInfo_List<event_gift_spec> {
  static constexpr std::string_view kTypeName = "Event_GiftTableInfo";
};

}  // namespace Shared
