#pragma once

#include "src/net/action_result_base.h"

// Replies and notifications of the town, houses and yards.
// A message's own fields go here: the members, then a Fields() that lists
// them in wire order ahead of the base fields, e.g.
//   static constexpr auto Fields() {
//     return std::tuple_cat(std::tuple{MessagePack::Field("id", &X::id)}, ActionResultBase::Fields());
//   }
namespace Shared {

struct Town_InfoNoti final : NotiOf<"Town_InfoNoti", eProtocolType::Town_InfoNoti> {
  using NotiOf::NotiOf;
};
struct HouseBlock_Noti final : NotiOf<"HouseBlock_Noti", eProtocolType::House_Block_Noti> {
  using NotiOf::NotiOf;
};
struct HouseInvite_Noti final : NotiOf<"HouseInvite_Noti", eProtocolType::House_Invite_Noti> {
  using NotiOf::NotiOf;
};
struct Town_BuyAck final : ReplyOf<"Town_BuyAck", eProtocolType::Town_BuyAck> {
  using ReplyOf::ReplyOf;
};
struct Town_AddFavoritesAck final : ReplyOf<"Town_AddFavoritesAck", eProtocolType::Town_AddFavoritesAck> {
  using ReplyOf::ReplyOf;
};
struct Town_DelFavoritesAck final : ReplyOf<"Town_DelFavoritesAck", eProtocolType::Town_DelFavoritesAck> {
  using ReplyOf::ReplyOf;
};
struct Town_InfoAck final : ReplyOf<"Town_InfoAck", eProtocolType::Town_InfoAck> {
  using ReplyOf::ReplyOf;
};
struct Town_MoreInfoAck final : ReplyOf<"Town_MoreInfoAck", eProtocolType::Town_MoreInfoAck> {
  using ReplyOf::ReplyOf;
};
struct Town_RecommendListAck final : ReplyOf<"Town_RecommendListAck", eProtocolType::Town_RecommendListAck> {
  using ReplyOf::ReplyOf;
};
struct Town_AreaSellInfoAck final : ReplyOf<"Town_AreaSellInfoAck", eProtocolType::Town_AreaSellInfoAck> {
  using ReplyOf::ReplyOf;
};
struct House_InviteAck final : ReplyOf<"House_InviteAck", eProtocolType::House_InviteAck> {
  using ReplyOf::ReplyOf;
};
struct House_InviteListAck final : ReplyOf<"House_InviteListAck", eProtocolType::House_InviteListAck> {
  using ReplyOf::ReplyOf;
};
struct House_InviteRefuseAck final : ReplyOf<"House_InviteRefuseAck", eProtocolType::House_InviteRefuseAck> {
  using ReplyOf::ReplyOf;
};
struct House_UserBlockAddAck final : ReplyOf<"House_UserBlockAddAck", eProtocolType::House_UserblockAddAck> {
  using ReplyOf::ReplyOf;
};
struct House_UserBlockDelAck final : ReplyOf<"House_UserBlockDelAck", eProtocolType::House_UserblockDelAck> {
  using ReplyOf::ReplyOf;
};
struct House_UserBlockListAck final : ReplyOf<"House_UserBlockListAck", eProtocolType::House_UserblockListAck> {
  using ReplyOf::ReplyOf;
};
struct House_PlantSeedsAck final : ReplyOf<"House_PlantSeedsAck", eProtocolType::House_PlantSeedsAck> {
  using ReplyOf::ReplyOf;
};
struct House_PlantHarvestAck final : ReplyOf<"House_PlantHarvestAck", eProtocolType::House_PlantHarvestAck> {
  using ReplyOf::ReplyOf;
};
struct House_HeartGiftAck final : ReplyOf<"House_HeartGiftAck", eProtocolType::House_HeartGiftAck> {
  using ReplyOf::ReplyOf;
};
struct House_RankingAck final : ReplyOf<"House_RankingAck", eProtocolType::House_RankingAck> {
  using ReplyOf::ReplyOf;
};
struct House_BuyAck final : ReplyOf<"House_BuyAck", eProtocolType::House_BuyAck> {
  using ReplyOf::ReplyOf;
};
struct House_ExtensionAck final : ReplyOf<"House_ExtensionAck", eProtocolType::House_ExtensionAck> {
  using ReplyOf::ReplyOf;
};
struct House_SkinAck final : ReplyOf<"House_SkinAck", eProtocolType::House_SkinAck> {
  using ReplyOf::ReplyOf;
};
struct House_InteriorAck final : ReplyOf<"House_InteriorAck", eProtocolType::House_InteriorAck> {
  using ReplyOf::ReplyOf;
};
struct House_SellAck final : ReplyOf<"House_SellAck", eProtocolType::House_SellAck> {
  using ReplyOf::ReplyOf;
};
struct House_InvenAllAck final : ReplyOf<"House_InvenAllAck", eProtocolType::House_InvenAllAck> {
  using ReplyOf::ReplyOf;
};
struct House_All_InfoAck final : ReplyOf<"House_All_InfoAck", eProtocolType::Hosue_All_InfoAck> {
  using ReplyOf::ReplyOf;
};

}  // namespace Shared
