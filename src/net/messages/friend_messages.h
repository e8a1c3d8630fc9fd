/*
 * Defines the messages for friend requests, friend notifications and one-to-one chat, each bound
 * at compile time to a type name and a protocol number through its base template. Where a message
 * lists fields of its own, HTTP requests append those of ReliableRequestBase, hub requests those
 * of SignalrRequestBase, and replies and notifications those of ActionResultBase. A friend action
 * can thus take several forms: a request and a reply for the player who acts, and a relay from
 * which the notification for the other player is built. The structs only carry data and check none
 * of it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "src/net/action_result_base.h"
#include "src/net/field.h"
#include "src/net/messages/friend_records.h"
#include "src/net/messages/town_records.h"
#include "src/net/request_base.h"

// Friends and the one-to-one chat: the login server's friend requests and
// their replies, the world hub's friend notifications with the relays the
// servers build them from, and the chat hub's stored friend messages.
namespace Shared {

// ---- Requests to the login server

// A friend request whose only field is a user number: the player's own,
// except for Friend_TownReq, which names the other player.
template <MessagePack::FixedName Name, eProtocolType Number>
struct FriendUsnReq : HttpRequestOf<Name, Number> {
  std::int64_t usn = 0;

  FriendUsnReq() = default;
  // The requests derived from this template inherit the constructor, so Friend_InfoReq(42) sets
  // usn to 42. explicit keeps a bare user number from converting into a request by accident.
  explicit FriendUsnReq(std::int64_t usn_value) : usn(usn_value) {}

  // Serves the derived requests too: they declare no Fields() of their own, and a pointer to this
  // base member works on objects of the derived types.
  static constexpr auto Fields() {
    // This Fields() hides an inherited one, so the base's list has to be joined in by name;
    // leaving it out would still compile and lose the base's fields. Own fields come first and the
    // base's after them, an order the other messages here keep.
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("usn", &FriendUsnReq::usn)}, ReliableRequestBase::Fields());
  }
};

// The using-declaration brings in the constructor that takes a user number, and the implicit
// default constructor remains because no other one is declared. The template arguments give each
// sibling its own base type, so the requests stay distinct although they hold the same single
// field.
struct Friend_InfoReq final : FriendUsnReq<"Friend_InfoReq", eProtocolType::Friend_InfoReq> {
  using FriendUsnReq::FriendUsnReq;
};
struct Friend_Renewal_InfoReq final : FriendUsnReq<"Friend_Renewal_InfoReq", eProtocolType::Friend_Renewal_InfoReq> {
  using FriendUsnReq::FriendUsnReq;
};
struct Friend_ConnectReq final : FriendUsnReq<"Friend_ConnectReq", eProtocolType::Friend_ConnectReq> {
  using FriendUsnReq::FriendUsnReq;
};
// The other player's plot.
struct Friend_TownReq final : FriendUsnReq<"Friend_TownReq", eProtocolType::Friend_TownReq> {
  using FriendUsnReq::FriendUsnReq;
};

// Finds players by nickname, the text as typed.
struct Friend_NickSearchReq final : HttpRequestOf<"Friend_NickSearchReq", eProtocolType::Friend_NickSearchReq> {
  std::int64_t usn = 0;
  std::optional<std::string> nick;

  Friend_NickSearchReq() = default;
  // nick is filled even when the text is empty: Friend_NickSearchReq(7, "") holds a present, empty
  // string, while a default-built request holds no string at all.
  Friend_NickSearchReq(std::int64_t usn_value, std::string nick_value) : usn(usn_value), nick(std::move(nick_value)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("usn", &Friend_NickSearchReq::usn), Field("nick", &Friend_NickSearchReq::nick)},
        ReliableRequestBase::Fields());
  }
};

// Both users are plain 64-bit numbers, so only the argument order gives the direction: (7, 9) is 7
// asking 9, and (9, 7) compiles just as well and asks the other way round.
struct Friend_RequestReq final : HttpRequestOf<"Friend_RequestReq", eProtocolType::Friend_RequestReq> {
  std::int64_t usn = 0;
  std::int64_t friend_usn = 0;  // the player asked

  Friend_RequestReq() = default;
  Friend_RequestReq(std::int64_t usn_value, std::int64_t friend_usn_value)
      : usn(usn_value), friend_usn(friend_usn_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("usn", &Friend_RequestReq::usn), Field("friend_usn", &Friend_RequestReq::friend_usn)},
        ReliableRequestBase::Fields());
  }
};

// Accepts the request of `request_usn`.
struct Friend_ConfirmReq final : HttpRequestOf<"Friend_ConfirmReq", eProtocolType::Friend_ConfirmReq> {
  std::int64_t usn = 0;
  std::int64_t request_usn = 0;

  Friend_ConfirmReq() = default;
  // The roles are turned round compared with Friend_RequestReq: when 7 has asked 9, it is 9 who
  // confirms, and the request is built as (9, 7).
  Friend_ConfirmReq(std::int64_t usn_value, std::int64_t request_usn_value)
      : usn(usn_value), request_usn(request_usn_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("usn", &Friend_ConfirmReq::usn), Field("request_usn", &Friend_ConfirmReq::request_usn)},
        ReliableRequestBase::Fields());
  }
};

// Ends a pending request: type 0 withdraws an own sent one, 1 refuses a received one.
struct Friend_RecReqDelReq final : HttpRequestOf<"Friend_RecReqDelReq", eProtocolType::Friend_RecReqDelReq> {
  std::int64_t usn = 0;
  std::int64_t request_usn = 0;
  // The default is a meaningful value, not a neutral one: a request whose type was never set is a
  // withdrawal.
  std::uint8_t type = 0;

  Friend_RecReqDelReq() = default;
  Friend_RecReqDelReq(std::int64_t usn_value, std::int64_t request_usn_value, std::uint8_t type_value)
      : usn(usn_value), request_usn(request_usn_value), type(type_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Friend_RecReqDelReq;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("usn", &T::usn), Field("request_usn", &T::request_usn), Field("type", &T::type)},
        ReliableRequestBase::Fields());
  }
};

// Ends an existing friendship, whereas Friend_RecReqDelReq ends a request that was not yet
// accepted. A friendship has no sent or received side, so no type is needed.
struct Friend_DelReq final : HttpRequestOf<"Friend_DelReq", eProtocolType::Friend_DelReq> {
  std::int64_t usn = 0;
  std::int64_t friend_usn = 0;  // the friend removed

  Friend_DelReq() = default;
  Friend_DelReq(std::int64_t usn_value, std::int64_t friend_usn_value) : usn(usn_value), friend_usn(friend_usn_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("usn", &Friend_DelReq::usn), Field("friend_usn", &Friend_DelReq::friend_usn)},
                          ReliableRequestBase::Fields());
  }
};

// The stored chat between the player and one friend.
struct Friend_ChatListReq final : HttpRequestOf<"Friend_ChatListReq", eProtocolType::Friend_ChatListReq> {
  // Beyond the two user numbers the request adds no field for a page or a starting time, so it
  // cannot name a part of the history.
  std::int64_t usn = 0;
  std::int64_t friend_usn = 0;

  Friend_ChatListReq() = default;
  Friend_ChatListReq(std::int64_t usn_value, std::int64_t friend_usn_value)
      : usn(usn_value), friend_usn(friend_usn_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("usn", &Friend_ChatListReq::usn), Field("friend_usn", &Friend_ChatListReq::friend_usn)},
        ReliableRequestBase::Fields());
  }
};

// ---- Replies of the login server

// The three lists: friends, requests sent, requests received.
struct Friend_InfoAck final : ReplyOf<"Friend_InfoAck", eProtocolType::Friend_InfoAck> {
  using ReplyOf::ReplyOf;

  // The three lists start present and empty, so a sender can append through the optional at once,
  // and a list left alone is empty, not absent. The type still allows an absent list, so a reader
  // should test each one before using it.
  std::optional<std::vector<Friend_Info>> list = std::vector<Friend_Info>{};
  std::optional<std::vector<Friend_Info>> request_list = std::vector<Friend_Info>{};
  std::optional<std::vector<Friend_Info>> receive_list = std::vector<Friend_Info>{};

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("list", &Friend_InfoAck::list),
                                     Field("request_list", &Friend_InfoAck::request_list),
                                     Field("receive_list", &Friend_InfoAck::receive_list)},
                          ActionResultBase::Fields());
  }
};

// The players found.
struct Friend_NickSearchAck final : ReplyOf<"Friend_NickSearchAck", eProtocolType::Friend_NickSearchAck> {
  using ReplyOf::ReplyOf;

  // Starts as an empty list, which lets a search without hits be answered by leaving it untouched.
  std::optional<std::vector<Friend_Info>> list = std::vector<Friend_Info>{};

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("list", &Friend_NickSearchAck::list)},
                          ActionResultBase::Fields());
  }
};

// Adds no fields, so what the base carries is the whole answer.
struct Friend_ConnectAck final : ReplyOf<"Friend_ConnectAck", eProtocolType::Friend_ConnectAck> {
  using ReplyOf::ReplyOf;
};

// The player asked; its reg_date starts the request's expiry.
struct Friend_RequestAck final : ReplyOf<"Friend_RequestAck", eProtocolType::Friend_RequestAck> {
  using ReplyOf::ReplyOf;

  // Starts absent, unlike info in Friend_ConfirmAck. A sender has to assign a whole Friend_Info
  // before setting its members, and a reader has to test for one before reading reg_date.
  std::optional<Friend_Info> info;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("info", &Friend_RequestAck::info)}, ActionResultBase::Fields());
  }
};

// Its number is Friend_InfoAck's; the union key tells the two apart.
struct Friend_Renewal_InfoAck final : ReplyOf<"Friend_Renewal_InfoAck", eProtocolType::Friend_Renewal_InfoAck> {
  using ReplyOf::ReplyOf;

  // Shares the field name "list" with Friend_InfoAck but holds Friend_Renewal_Info elements, so
  // choosing the type by number alone could read the wrong element type. With equal numbers, a
  // switch cannot have a case for both constants either.
  std::optional<std::vector<Friend_Renewal_Info>> list = std::vector<Friend_Renewal_Info>{};

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("list", &Friend_Renewal_InfoAck::list)},
                          ActionResultBase::Fields());
  }
};

// All zeros mean no plot.
struct Friend_TownAck final : ReplyOf<"Friend_TownAck", eProtocolType::Friend_TownAck> {
  using ReplyOf::ReplyOf;

  // There are two ways to carry no position: an absent value, as in a default-built reply, and a
  // present one made of zeros. Test the optional first and the coordinates second.
  std::optional<Town_Position> pos;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("pos", &Friend_TownAck::pos)}, ActionResultBase::Fields());
  }
};

struct Friend_ConfirmAck final : ReplyOf<"Friend_ConfirmAck", eProtocolType::Friend_ConfirmAck> {
  using ReplyOf::ReplyOf;

  // Starts with a default Friend_Info in place, so its members can be set directly. Being present
  // therefore does not prove that a friend was filled in.
  std::optional<Friend_Info> info = Friend_Info{};  // the new friend
  std::int64_t request_usn = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("info", &Friend_ConfirmAck::info), Field("request_usn", &Friend_ConfirmAck::request_usn)},
        ActionResultBase::Fields());
  }
};

// Carries both user numbers, so the reply can be applied without keeping the request: with usn 7
// and friend_usn 9, it is 9 who leaves the friend list of 7.
struct Friend_DelAck final : ReplyOf<"Friend_DelAck", eProtocolType::Friend_DelAck> {
  using ReplyOf::ReplyOf;

  std::int64_t usn = 0;
  std::int64_t friend_usn = 0;  // the removed friend

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("usn", &Friend_DelAck::usn), Field("friend_usn", &Friend_DelAck::friend_usn)},
                          ActionResultBase::Fields());
  }
};

// Holds the same three values as Friend_RecReqDelReq, so the receiver can choose the list to
// change from the reply itself: for type 0 the requests sent, for type 1 those received.
struct Friend_RecReqDelAck final : ReplyOf<"Friend_RecReqDelAck", eProtocolType::Friend_RecReqDelAck> {
  using ReplyOf::ReplyOf;

  std::int64_t usn = 0;
  std::int64_t request_usn = 0;
  std::uint8_t type = 0;  // as in the request

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Friend_RecReqDelAck;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("usn", &T::usn), Field("request_usn", &T::request_usn), Field("type", &T::type)},
        ActionResultBase::Fields());
  }
};

// The stored messages of one friend, in any order; none means no history.
struct Friend_ChatListAck final : ReplyOf<"Friend_ChatListAck", eProtocolType::Friend_ChatListAck> {
  using ReplyOf::ReplyOf;

  // Starts absent, unlike the lists of Friend_InfoAck, so a sender has to assign a vector before
  // adding messages. A reader has to accept an absent list and sort the messages itself if it
  // shows them by time.
  std::optional<std::vector<Friend_DbWriteChatData>> list;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("list", &Friend_ChatListAck::list)},
                          ActionResultBase::Fields());
  }
};

// ---- Relays and the world hub's friend notifications

// A relay carries the user to be told (`usn`, never copied) and the payload
// the notification is built from.
struct Friend_ReceiveNotiReq final : HubRequestOf<"Friend_ReceiveNotiReq", eProtocolType::Freidn_Receive_NotiReq> {
  std::int64_t usn = 0;
  std::optional<Friend_Info> req_info;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("usn", &Friend_ReceiveNotiReq::usn), Field("req_info", &Friend_ReceiveNotiReq::req_info)},
        SignalrRequestBase::Fields());
  }
};

// A friend request arrived from `req_info`.
struct Friend_ReceiveNoti final : NotiOf<"Friend_ReceiveNoti", eProtocolType::Freidn_Receive_Noti> {
  using NotiOf::NotiOf;
  // Declaring the relay constructor suppresses the implicit default one, and inheriting the
  // constructors of NotiOf does not bring one in, so it is requested here.
  Friend_ReceiveNoti() = default;
  // Takes over req_info alone. The base part is default-constructed, so nothing from the relay's
  // own base fields is passed on. The relay is read through a const reference and stays usable,
  // and an absent req_info stays absent.
  explicit Friend_ReceiveNoti(const Friend_ReceiveNotiReq& relay) : req_info(relay.req_info) {}

  std::optional<Friend_Info> req_info;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("req_info", &Friend_ReceiveNoti::req_info)},
                          ActionResultBase::Fields());
  }
};

// The type name and the protocol constant are spelled differently, Friend_AddNotiReq against
// Freidn_Add_NotiReq, so one cannot be derived from the other; search for both when tracing this
// message.
struct Friend_AddNotiReq final : HubRequestOf<"Friend_AddNotiReq", eProtocolType::Freidn_Add_NotiReq> {
  std::int64_t usn = 0;
  std::optional<Friend_Info> info;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("usn", &Friend_AddNotiReq::usn), Field("info", &Friend_AddNotiReq::info)},
                          SignalrRequestBase::Fields());
  }
};

// A sent request was accepted by `info`.
struct Friend_AddNoti final : NotiOf<"Friend_AddNoti", eProtocolType::Freidn_Add_Noti> {
  using NotiOf::NotiOf;
  Friend_AddNoti() = default;
  // A relay with usn 7 and the record of 9 becomes a notification holding the record of 9 alone.
  // The recipient has to be read from the relay, because the notification no longer names him.
  explicit Friend_AddNoti(const Friend_AddNotiReq& relay) : info(relay.info) {}

  std::optional<Friend_Info> info;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("info", &Friend_AddNoti::info)}, ActionResultBase::Fields());
  }
};

// Carries a user number where the receive and add relays carry a Friend_Info: to drop an entry
// from a list, del_usn is enough to find it.
struct Friend_DelNotiReq final : HubRequestOf<"Friend_DelNotiReq", eProtocolType::Friend_Del_NotiReq> {
  std::int64_t usn = 0;
  std::int64_t del_usn = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("usn", &Friend_DelNotiReq::usn), Field("del_usn", &Friend_DelNotiReq::del_usn)},
                          SignalrRequestBase::Fields());
  }
};

// A friend removed the player.
struct Friend_DelNoti final : NotiOf<"Friend_DelNoti", eProtocolType::Friend_Del_Noti> {
  using NotiOf::NotiOf;
  Friend_DelNoti() = default;
  explicit Friend_DelNoti(const Friend_DelNotiReq& relay) : del_usn(relay.del_usn) {}

  std::int64_t del_usn = 0;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("del_usn", &Friend_DelNoti::del_usn)},
                          ActionResultBase::Fields());
  }
};

// Needs type besides del_usn, because the number alone does not say whether the entry stands among
// the sent or the received requests.
struct Friend_RecReqDelNotiReq final
    : HubRequestOf<"Friend_RecReqDelNotiReq", eProtocolType::Friend_RecReqDel_NotiReq> {
  std::int64_t usn = 0;
  std::int64_t del_usn = 0;
  std::uint8_t type = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Friend_RecReqDelNotiReq;
    return MessagePack::Concat(MessagePack::FieldList{Field("usn", &T::usn), Field("del_usn", &T::del_usn), Field("type", &T::type)},
                          SignalrRequestBase::Fields());
  }
};

// A pending request between the two players ended: type 0 it leaves the sent
// list, 1 the received list.
struct Friend_RecReqDelNoti final : NotiOf<"Friend_RecReqDelNoti", eProtocolType::Friend_RecReqDel_Noti> {
  using NotiOf::NotiOf;
  Friend_RecReqDelNoti() = default;
  // type is copied as it stands, with no exchange of 0 and 1 between the two sides. One player's
  // sent request is the other's received one, so the relay must already hold the value meant for
  // the player who is told.
  explicit Friend_RecReqDelNoti(const Friend_RecReqDelNotiReq& relay) : del_usn(relay.del_usn), type(relay.type) {}

  std::int64_t del_usn = 0;
  // 0 already names the sent list, so a default-built notification is not neutral and type has to
  // be set on purpose.
  std::uint8_t type = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("del_usn", &Friend_RecReqDelNoti::del_usn), Field("type", &Friend_RecReqDelNoti::type)},
        ActionResultBase::Fields());
  }
};

// ---- The chat hub's one-to-one messages

// Stored by the chat hub and echoed to both sides as Chat_DbWriteMsgNoti.
struct Chat_DbWriteMsgReq final : HubRequestOf<"Chat_DbWriteMsgReq", eProtocolType::Chat_DbWriteMsgReq> {
  std::int64_t send_id = 0;
  std::optional<std::string> msg;
  std::int64_t receive_id = 0;

  Chat_DbWriteMsgReq() = default;
  // The two user numbers stand on either side of the text and have the same type: (7, "hi", 9) is
  // a line from 7 to 9. The text is taken by value and moved, so a temporary string is not copied.
  Chat_DbWriteMsgReq(std::int64_t send_id_value, std::string msg_value, std::int64_t receive_id_value)
      : send_id(send_id_value), msg(std::move(msg_value)), receive_id(receive_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Chat_DbWriteMsgReq;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("send_id", &T::send_id), Field("msg", &T::msg), Field("receive_id", &T::receive_id)},
        SignalrRequestBase::Fields());
  }
};

// Has no constructor from the request, unlike the friend notifications built from relays:
// Chat_DbWriteMsgReq has no reg_date among its own fields, so whoever builds this must supply the
// time.
struct Chat_DbWriteMsgNoti final : NotiOf<"Chat_DbWriteMsgNoti", eProtocolType::Chat_DbWriteMsgNoti> {
  using NotiOf::NotiOf;
  Chat_DbWriteMsgNoti() = default;
  Chat_DbWriteMsgNoti(std::int64_t send_id_value, std::string msg_value, std::int64_t receive_id_value,
                      engine::DateTime reg_date_value)
      : send_id(send_id_value), msg(std::move(msg_value)), receive_id(receive_id_value), reg_date(reg_date_value) {}

  // Both sides get the same message, so a client compares send_id with its own number to find the
  // chat partner. For user 7, a line from 7 to 9 is his own echo and the partner is receive_id; a
  // line from 9 to 7 is incoming and the partner is send_id.
  std::int64_t send_id = 0;
  std::optional<std::string> msg;
  std::int64_t receive_id = 0;
  engine::DateTime reg_date;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Chat_DbWriteMsgNoti;
    return MessagePack::Concat(MessagePack::FieldList{Field("send_id", &T::send_id), Field("msg", &T::msg),
                                     Field("receive_id", &T::receive_id), Field("reg_date", &T::reg_date)},
                          ActionResultBase::Fields());
  }
};

// A private line; part of the shared message set, unused by this client.
struct Chat_PrivateMsgReq final : HubRequestOf<"Chat_PrivateMsgReq", eProtocolType::Chat_PrivateMsgReq> {
  // No constructor takes the values, so a sender sets the members one by one; name and msg stay
  // absent until assigned.
  std::int64_t user_id = 0;
  std::optional<std::string> name;
  std::optional<std::string> msg;
  std::int64_t target_user_id = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Chat_PrivateMsgReq;
    return MessagePack::Concat(MessagePack::FieldList{Field("user_id", &T::user_id), Field("name", &T::name), Field("msg", &T::msg),
                                     Field("target_user_id", &T::target_user_id)},
                          SignalrRequestBase::Fields());
  }
};

// Leaves out target_user_id: a receiver learns from user_id who wrote the line, but the message's
// own fields do not say to whom it was addressed.
struct Chat_PrivateMsgNoti final : NotiOf<"Chat_PrivateMsgNoti", eProtocolType::Chat_PrivateMsgNoti> {
  using NotiOf::NotiOf;

  std::int64_t user_id = 0;
  std::optional<std::string> name;
  std::optional<std::string> msg;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Chat_PrivateMsgNoti;
    return MessagePack::Concat(MessagePack::FieldList{Field("user_id", &T::user_id), Field("name", &T::name), Field("msg", &T::msg)},
                          ActionResultBase::Fields());
  }
};

}  // namespace Shared
