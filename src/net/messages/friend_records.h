#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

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

  Friend_Info() = default;
  explicit Friend_Info(std::int64_t usn_value) : usn(usn_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{
        Field("usn", &Friend_Info::usn),           Field("lv", &Friend_Info::lv),
        Field("town_pos", &Friend_Info::town_pos), Field("date_logout", &Friend_Info::date_logout),
        Field("state", &Friend_Info::state),       Field("reg_date", &Friend_Info::reg_date),
        Field("nick", &Friend_Info::nick),         Field("avatar_id", &Friend_Info::avatar_id)};
  }
};

// The values of a friend that change over time, as the renewal poll reports them.
struct Friend_Renewal_Info {
  static constexpr std::string_view kTypeName = "Friend_Renewal_Info";

  std::int64_t usn = 0;
  std::uint8_t lv = 0;
  std::uint32_t avatar_id = 0;
  std::uint8_t state = 0;  // 1 online, 0 offline
  engine::DateTime date_logout;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Friend_Renewal_Info;
    return MessagePack::FieldList{Field("usn", &T::usn), Field("lv", &T::lv), Field("avatar_id", &T::avatar_id),
                      Field("state", &T::state), Field("date_logout", &T::date_logout)};
  }

  // Copies the changing values into the friend's record.
  void ApplyTo(Friend_Info& info) const {
    info.lv = lv;
    info.state = state;
    info.avatar_id = avatar_id;
    info.date_logout = date_logout;
  }
};

// One stored one-to-one chat message.
struct Friend_DbWriteChatData {
  static constexpr std::string_view kTypeName = "Friend_DbWriteChatData";

  std::int64_t send_usn = 0;  // the author
  std::optional<std::string> msg;
  engine::DateTime reg_date;  // when the chat server stored it

  Friend_DbWriteChatData() = default;
  Friend_DbWriteChatData(std::int64_t send_usn_value, std::optional<std::string> msg_value,
                         engine::DateTime reg_date_value)
      : send_usn(send_usn_value), msg(std::move(msg_value)), reg_date(reg_date_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Friend_DbWriteChatData;
    return MessagePack::FieldList{Field("send_usn", &T::send_usn), Field("msg", &T::msg), Field("reg_date", &T::reg_date)};
  }
};

}  // namespace Shared
