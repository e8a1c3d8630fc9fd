#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/engine/date_time.h"
#include "src/net/field.h"
#include "src/net/messages/town_records.h"

// Records of the friend lists that other messages embed.
namespace Shared {

// A friend, or the other side of a friend request.
struct Friend_Info {
  static constexpr std::string_view kTypeName = "Friend_Info";

  std::int64_t usn = 0;
  std::uint8_t lv = 0;
  std::optional<Town_Position> town_pos;
  engine::DateTime date_logout;
  std::uint8_t state = 0;
  engine::DateTime reg_date;
  std::optional<std::string> nick;
  std::uint32_t avatar_id = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{
        Field("usn", &Friend_Info::usn),           Field("lv", &Friend_Info::lv),
        Field("town_pos", &Friend_Info::town_pos), Field("date_logout", &Friend_Info::date_logout),
        Field("state", &Friend_Info::state),       Field("reg_date", &Friend_Info::reg_date),
        Field("nick", &Friend_Info::nick),         Field("avatar_id", &Friend_Info::avatar_id)};
  }
};

}  // namespace Shared
