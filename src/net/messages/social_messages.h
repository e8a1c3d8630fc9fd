#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "src/net/action_result_base.h"
#include "src/net/field.h"
#include "src/net/messages/friend_messages.h"
#include "src/net/request_base.h"

// Requests, replies and notifications of friends, chat, mail and blessings.
// A message's own fields go here: the members, then a Fields() that lists
// them in wire order ahead of the base fields, e.g.
//   static constexpr auto Fields() {
//     return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("id", &X::id)}, ActionResultBase::Fields());
//   }
namespace Shared {

// A world chat line and where its sender stood: the request and its relay
// carry the same fields, ahead of their own bases' fields.
struct ChatMsgLine {
  std::int64_t user_id = 0;
  std::optional<std::string> name;  // the sender's nickname
  std::optional<std::string> msg;
  float pos_x = 0;
  float pos_y = 0;
  float pos_z = 0;

  ChatMsgLine() = default;
  ChatMsgLine(std::int64_t user_id_value, std::optional<std::string> name_value, std::optional<std::string> msg_value,
              float pos_x_value, float pos_y_value, float pos_z_value)
      : user_id(user_id_value),
        name(std::move(name_value)),
        msg(std::move(msg_value)),
        pos_x(pos_x_value),
        pos_y(pos_y_value),
        pos_z(pos_z_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = ChatMsgLine;
    return MessagePack::FieldList{Field("user_id", &T::user_id), Field("name", &T::name),   Field("msg", &T::msg),
                                  Field("pos_x", &T::pos_x),     Field("pos_y", &T::pos_y), Field("pos_z", &T::pos_z)};
  }
};

// The sender shows its own line only when the chat hub relays it back as
// Chat_MsgNoti.
struct Chat_MsgReq final : HubRequestOf<"Chat_MsgReq", eProtocolType::Chat_MsgReq>, ChatMsgLine {
  using ChatMsgLine::ChatMsgLine;
  Chat_MsgReq() = default;

  static constexpr auto Fields() { return MessagePack::Concat(ChatMsgLine::Fields(), SignalrRequestBase::Fields()); }
};

// A relayed world chat line, or a system notice when user_id is -1.
struct Chat_MsgNoti final : NotiOf<"Chat_MsgNoti", eProtocolType::Chat_MsgNoti>, ChatMsgLine {
  using NotiOf::NotiOf;
  using ChatMsgLine::ChatMsgLine;
  Chat_MsgNoti() = default;

  static constexpr auto Fields() { return MessagePack::Concat(ChatMsgLine::Fields(), ActionResultBase::Fields()); }
};
struct MailNew_Noti final : NotiOf<"MailNew_Noti", eProtocolType::Mail_NewNoti> {
  using NotiOf::NotiOf;
};
struct Bless_TempleMsgNoti final : NotiOf<"Bless_TempleMsgNoti", eProtocolType::Bless_TempleMsgNoti> {
  using NotiOf::NotiOf;
};
struct Bless_GiftMsgNoti final : NotiOf<"Bless_GiftMsgNoti", eProtocolType::Bless_GiftMsgNoti> {
  using NotiOf::NotiOf;
};
struct Mail_OpenAck final : ReplyOf<"Mail_OpenAck", eProtocolType::Mail_OpenAck> {
  using ReplyOf::ReplyOf;
};
struct Mail_ConfirmAck final : ReplyOf<"Mail_ConfirmAck", eProtocolType::Mail_ConfirmAck> {
  using ReplyOf::ReplyOf;
};
struct Bless_TempleAck final : ReplyOf<"Bless_TempleAck", eProtocolType::Bless_TempleAck> {
  using ReplyOf::ReplyOf;
};
struct Mail_DelAck final : ReplyOf<"Mail_DelAck", eProtocolType::Mail_DelAck> {
  using ReplyOf::ReplyOf;
};
}  // namespace Shared
