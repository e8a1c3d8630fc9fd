#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "src/net/action_result_base.h"
#include "src/net/field.h"
#include "src/net/messages/gift_result.h"
#include "src/net/messages/social_records.h"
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
// A new mail, pushed by the world hub; its relay between the servers carries
// the same record.
struct MailNew_Noti final : NotiOf<"MailNew_Noti", eProtocolType::Mail_NewNoti> {
  using NotiOf::NotiOf;

  std::optional<MailList_Data> info = MailList_Data();

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("info", &MailNew_Noti::info)}, ActionResultBase::Fields());
  }
};
struct MailNew_NotiReq final : HubRequestOf<"MailNew_NotiReq", eProtocolType::Mail_NewNotiReq> {
  std::optional<MailList_Data> info = MailList_Data();

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("info", &MailNew_NotiReq::info)}, SignalrRequestBase::Fields());
  }
};

// A wish or a gift announced to every player. The relay requests between the
// servers report the number of their notification.
struct BlessWish {
  std::int64_t id = 0;
  std::optional<std::string> nick;
  std::optional<std::string> msg;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("id", &BlessWish::id), Field("nick", &BlessWish::nick), Field("msg", &BlessWish::msg)};
  }
};
struct BlessGift {
  std::int64_t id = 0;
  std::optional<std::string> nick;
  std::uint32_t item_id = 0;  // an item or goods id

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("id", &BlessGift::id), Field("nick", &BlessGift::nick),
                      Field("item_id", &BlessGift::item_id)};
  }
};
struct Bless_TempleMsgNoti final : NotiOf<"Bless_TempleMsgNoti", eProtocolType::Bless_TempleMsgNoti>, BlessWish {
  using NotiOf::NotiOf;
  static constexpr auto Fields() { return MessagePack::Concat(BlessWish::Fields(), ActionResultBase::Fields()); }
};
struct Bless_TempleMsgReq final : HubRequestOf<"Bless_TempleMsgReq", eProtocolType::Bless_TempleMsgNoti>, BlessWish {
  static constexpr auto Fields() { return MessagePack::Concat(BlessWish::Fields(), SignalrRequestBase::Fields()); }
};
struct Bless_GiftMsgNoti final : NotiOf<"Bless_GiftMsgNoti", eProtocolType::Bless_GiftMsgNoti>, BlessGift {
  using NotiOf::NotiOf;
  static constexpr auto Fields() { return MessagePack::Concat(BlessGift::Fields(), ActionResultBase::Fields()); }
};
struct Bless_GiftMsgReq final : HubRequestOf<"Bless_GiftMsgReq", eProtocolType::Bless_GiftMsgNoti>, BlessGift {
  static constexpr auto Fields() { return MessagePack::Concat(BlessGift::Fields(), SignalrRequestBase::Fields()); }
};

// Opens a temple, lucky or treasure box: a temple with the wish, the boxes
// with an empty text.
struct Bless_TempleReq final : HubRequestOf<"Bless_TempleReq", eProtocolType::Bless_TempleReq> {
  std::uint32_t building_id = 0;
  std::optional<std::string> msg = std::string();

  Bless_TempleReq() = default;
  Bless_TempleReq(std::uint32_t building_id_value, std::string msg_value)
      : building_id(building_id_value), msg(std::move(msg_value)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("building_id", &Bless_TempleReq::building_id), Field("msg", &Bless_TempleReq::msg)},
                          SignalrRequestBase::Fields());
  }
};
struct Bless_TempleAck final : ReplyOf<"Bless_TempleAck", eProtocolType::Bless_TempleAck> {
  using ReplyOf::ReplyOf;

  std::optional<std::vector<std::unique_ptr<GiftResultBase>>> gift_results;
  engine::DateTime bless_date;  // this use, for the box's record

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("gift_results", &Bless_TempleAck::gift_results), Field("bless_date", &Bless_TempleAck::bless_date)},
        ActionResultBase::Fields());
  }
};

// The mailbox: looked at, gifts taken, mail deleted as the server chooses.
struct Mail_OpenReq final : HubRequestOf<"Mail_OpenReq", eProtocolType::Mail_OpenReq> {};
struct Mail_OpenAck final : ReplyOf<"Mail_OpenAck", eProtocolType::Mail_OpenAck> {
  using ReplyOf::ReplyOf;

  bool is_new = false;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("is_new", &Mail_OpenAck::is_new)}, ActionResultBase::Fields());
  }
};
struct Mail_ConfirmReq final : HubRequestOf<"Mail_ConfirmReq", eProtocolType::Mail_ConfirmReq> {
  std::optional<std::vector<std::int64_t>> confirm_list = std::vector<std::int64_t>{};

  Mail_ConfirmReq() = default;
  explicit Mail_ConfirmReq(std::vector<std::int64_t> ids) : confirm_list(std::move(ids)) {}

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("confirm_list", &Mail_ConfirmReq::confirm_list)},
                          SignalrRequestBase::Fields());
  }
};
struct Mail_ConfirmAck final : ReplyOf<"Mail_ConfirmAck", eProtocolType::Mail_ConfirmAck> {
  using ReplyOf::ReplyOf;

  std::optional<std::vector<std::int64_t>> confirm_list;  // the mails whose gifts were taken
  std::optional<GiftResults> gift_results;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("confirm_list", &Mail_ConfirmAck::confirm_list),
                                     Field("gift_results", &Mail_ConfirmAck::gift_results)},
                          ActionResultBase::Fields());
  }
};
struct Mail_DelReq final : HubRequestOf<"Mail_DelReq", eProtocolType::Mail_DelReq> {};
struct Mail_DelAck final : ReplyOf<"Mail_DelAck", eProtocolType::Mail_DelAck> {
  using ReplyOf::ReplyOf;

  std::optional<std::vector<std::int64_t>> del_list;  // the mails the server deleted

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("del_list", &Mail_DelAck::del_list)}, ActionResultBase::Fields());
  }
};
}  // namespace Shared
