#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// One gift a blessing or lucky box may give, keyed by index. The servers
// choose among a box's rows; the client never reads them.
struct bless_box_spec {
  static constexpr std::string_view kTypeName = "bless_box_spec";

  std::int32_t index = 0;
  std::uint8_t area_no = 0;
  std::uint32_t building_id = 0;  // the box
  std::uint32_t room_id = 0;
  eGiftType gift_type = eGiftType::None;
  std::uint32_t item_id = 0;  // an item or goods id
  std::int32_t item_quantity = 0;
  std::uint16_t item_ratio = 0;
  std::uint16_t item_broadcast = 0;
  std::int64_t max_quantity = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using S = bless_box_spec;
    return MessagePack::FieldList{Field("index", &S::index),
                      Field("area_no", &S::area_no),
                      Field("building_id", &S::building_id),
                      Field("room_id", &S::room_id),
                      Field("gift_type", &S::gift_type),
                      Field("item_id", &S::item_id),
                      Field("item_quantity", &S::item_quantity),
                      Field("item_ratio", &S::item_ratio),
                      Field("item_broadcast", &S::item_broadcast),
                      Field("max_quantity", &S::max_quantity)};
  }
};

}  // namespace Shared
