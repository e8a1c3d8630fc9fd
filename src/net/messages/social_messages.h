#pragma once

#include "src/net/action_result_base.h"

// Replies and notifications of friends, chat, mail and blessings.
// A message's own fields go here: the members, then a Fields() that lists
// them in wire order ahead of the base fields, e.g.
//   static constexpr auto Fields() {
//     return std::tuple_cat(std::tuple{MessagePack::Field("id", &X::id)}, ActionResultBase::Fields());
//   }
namespace Shared {

struct Chat_MsgNoti final : NotiOf<"Chat_MsgNoti", eProtocolType::Chat_MsgNoti> {
  using NotiOf::NotiOf;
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
struct Friend_InfoAck final : ReplyOf<"Friend_InfoAck", eProtocolType::Friend_InfoAck> {
  using ReplyOf::ReplyOf;
};
struct Friend_NickSearchAck final : ReplyOf<"Friend_NickSearchAck", eProtocolType::Friend_NickSearchAck> {
  using ReplyOf::ReplyOf;
};
struct Friend_ConnectAck final : ReplyOf<"Friend_ConnectAck", eProtocolType::Friend_ConnectAck> {
  using ReplyOf::ReplyOf;
};
struct Friend_RequestAck final : ReplyOf<"Friend_RequestAck", eProtocolType::Friend_RequestAck> {
  using ReplyOf::ReplyOf;
};
struct Friend_ReceiveNoti final : NotiOf<"Friend_ReceiveNoti", eProtocolType::Freidn_Receive_Noti> {
  using NotiOf::NotiOf;
};
struct Friend_Renewal_InfoAck final : ReplyOf<"Friend_Renewal_InfoAck", eProtocolType::Friend_Renewal_InfoAck> {
  using ReplyOf::ReplyOf;
};
struct Friend_TownAck final : ReplyOf<"Friend_TownAck", eProtocolType::Friend_TownAck> {
  using ReplyOf::ReplyOf;
};
struct Friend_ConfirmAck final : ReplyOf<"Friend_ConfirmAck", eProtocolType::Friend_ConfirmAck> {
  using ReplyOf::ReplyOf;
};
struct Friend_AddNoti final : NotiOf<"Friend_AddNoti", eProtocolType::Freidn_Add_Noti> {
  using NotiOf::NotiOf;
};
struct Friend_DelAck final : ReplyOf<"Friend_DelAck", eProtocolType::Friend_DelAck> {
  using ReplyOf::ReplyOf;
};
struct Friend_RecReqDelAck final : ReplyOf<"Friend_RecReqDelAck", eProtocolType::Friend_RecReqDelAck> {
  using ReplyOf::ReplyOf;
};
struct Chat_PrivateMsgNoti final : NotiOf<"Chat_PrivateMsgNoti", eProtocolType::Chat_PrivateMsgNoti> {
  using NotiOf::NotiOf;
};
struct Chat_DbWriteMsgNoti final : NotiOf<"Chat_DbWriteMsgNoti", eProtocolType::Chat_DbWriteMsgNoti> {
  using NotiOf::NotiOf;
};
struct Friend_ChatListAck final : ReplyOf<"Friend_ChatListAck", eProtocolType::Friend_ChatListAck> {
  using ReplyOf::ReplyOf;
};
struct Friend_RecReqDelNoti final : NotiOf<"Friend_RecReqDelNoti", eProtocolType::Friend_RecReqDel_Noti> {
  using NotiOf::NotiOf;
};
struct Friend_DelNoti final : NotiOf<"Friend_DelNoti", eProtocolType::Friend_Del_Noti> {
  using NotiOf::NotiOf;
};

}  // namespace Shared
