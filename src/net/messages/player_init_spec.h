#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// One gift of a new player's initial values, keyed by id. No message carries
// this table; the client knows only the row.
struct player_init_spec {
  static constexpr std::string_view kTypeName = "player_init_spec";

  std::uint16_t id = 0;
  eGiftType gift_type = eGiftType::None;
  std::uint32_t gift_id = 0;
  std::uint32_t gift_sub_id = 0;
  eValueType gift_count_type = eValueType::None;  // how gift_count counts
  std::int32_t gift_count = 0;
  std::int32_t gift_expired_sec = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("id", &player_init_spec::id),
                                  Field("gift_type", &player_init_spec::gift_type),
                                  Field("gift_id", &player_init_spec::gift_id),
                                  Field("gift_sub_id", &player_init_spec::gift_sub_id),
                                  Field("gift_count_type", &player_init_spec::gift_count_type),
                                  Field("gift_count", &player_init_spec::gift_count),
                                  Field("gift_expired_sec", &player_init_spec::gift_expired_sec)};
  }
};

}  // namespace Shared
