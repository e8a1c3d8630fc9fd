#pragma once

#include "src/net/action_result_base.h"

// Replies and notifications of the shared world.
// A message's own fields go here: the members, then a Fields() that lists
// them in wire order ahead of the base fields, e.g.
//   static constexpr auto Fields() {
//     return std::tuple_cat(std::tuple{MessagePack::Field("id", &X::id)}, ActionResultBase::Fields());
//   }
namespace Shared {

struct Player_EnterNoti final : NotiOf<"Player_EnterNoti", eProtocolType::Player_MoveNoti> {
  using NotiOf::NotiOf;
};
struct Player_MoveNoti final : NotiOf<"Player_MoveNoti", eProtocolType::Player_MoveNoti> {
  using NotiOf::NotiOf;
};
struct Player_LeaveNoti final : NotiOf<"Player_LeaveNoti", eProtocolType::Player_LeaveNoti> {
  using NotiOf::NotiOf;
};
struct Player_RemoveNoti final : NotiOf<"Player_RemoveNoti", eProtocolType::Player_MoveNoti> {
  using NotiOf::NotiOf;
};
struct Player_EnterListNoti final : NotiOf<"Player_EnterListNoti", eProtocolType::Player_LoginNoti> {
  using NotiOf::NotiOf;
};
struct Player_RemoveListNoti final : NotiOf<"Player_RemoveListNoti", eProtocolType::Player_LoginNoti> {
  using NotiOf::NotiOf;
};
struct Sector_EnterNoti final : NotiOf<"Sector_EnterNoti", eProtocolType::Sector_Noti> {
  using NotiOf::NotiOf;
};
struct Item_PickupAck final : ReplyOf<"Item_PickupAck", eProtocolType::Item_PickupAck> {
  using ReplyOf::ReplyOf;
};
struct Item_RegenNoti final : NotiOf<"Item_RegenNoti", eProtocolType::Item_Noti> {
  using NotiOf::NotiOf;
};
struct Room_EnterRoomAck final : ReplyOf<"Room_EnterRoomAck", eProtocolType::Room_EnterRoomAck> {
  using ReplyOf::ReplyOf;
};
struct Item_PickupNoti final : NotiOf<"Item_PickupNoti", eProtocolType::Item_PickupNoti> {
  using NotiOf::NotiOf;
};
struct Avatar_SelectAck final : ReplyOf<"Avatar_SelectAck", eProtocolType::Avatar_SelectAck> {
  using ReplyOf::ReplyOf;
};
struct Player_MoveAck final : ReplyOf<"Player_MoveAck", eProtocolType::Player_MoveAck> {
  using ReplyOf::ReplyOf;
};
struct Sector_LeaveNoti final : NotiOf<"Sector_LeaveNoti", eProtocolType::Sector_LeaveNoti> {
  using NotiOf::NotiOf;
};
struct Item_RemoveNoti final : NotiOf<"Item_RemoveNoti", eProtocolType::Item_Remove_Noti> {
  using NotiOf::NotiOf;
};
struct Item_LeaveListNoti final : NotiOf<"Item_LeaveListNoti", eProtocolType::Item_RemoveListNoti> {
  using NotiOf::NotiOf;
};
struct Player_ReturnHomeNoti final : NotiOf<"Player_ReturnHomeNoti", eProtocolType::Player_ReturnHomeNoti> {
  using NotiOf::NotiOf;
};
struct Player_AniNoti final : NotiOf<"Player_AniNoti", eProtocolType::Player_AniNoti> {
  using NotiOf::NotiOf;
};
struct Player_BuffNoti final : NotiOf<"Player_BuffNoti", eProtocolType::Player_BuffNoti> {
  using NotiOf::NotiOf;
};
struct Avatar_SelectNoti final : NotiOf<"Avatar_SelectNoti", eProtocolType::Avatar_SelectNoti> {
  using NotiOf::NotiOf;
};
struct Room_MoveAreaAck final : ReplyOf<"Room_MoveAreaAck", eProtocolType::Room_MoveAreaAck> {
  using ReplyOf::ReplyOf;
};
struct Item_EnterListNoti final : NotiOf<"Item_EnterListNoti", eProtocolType::Item_ListNoti> {
  using NotiOf::NotiOf;
};
struct Player_GetInfoAck final : ReplyOf<"Player_GetInfoAck", eProtocolType::Player_GetInfoAck> {
  using ReplyOf::ReplyOf;
};

}  // namespace Shared
