#pragma once

#include "src/net/action_result_base.h"

// Replies and notifications of inventory, shops, rewards and NFT cards.
// A message's own fields go here: the members, then a Fields() that lists
// them in wire order ahead of the base fields, e.g.
//   static constexpr auto Fields() {
//     return std::tuple_cat(std::tuple{MessagePack::Field("id", &X::id)}, ActionResultBase::Fields());
//   }
namespace Shared {

struct Shop_TradeAck final : ReplyOf<"Shop_TradeAck", eProtocolType::Shop_TradeAck> {
  using ReplyOf::ReplyOf;
};
struct NftComplete_Noti final : NotiOf<"NftComplete_Noti", eProtocolType::NftComplete_Noti> {
  using NotiOf::NotiOf;
};
struct RocksBuy_Noti final : NotiOf<"RocksBuy_Noti", eProtocolType::RocksBuy_Noti> {
  using NotiOf::NotiOf;
};
struct Inventory_LevelAck final : ReplyOf<"Inventory_LevelAck", eProtocolType::Inventory_LevelAck> {
  using ReplyOf::ReplyOf;
};
struct Nft_IDCard_MakeAck final : ReplyOf<"Nft_IDCard_MakeAck", eProtocolType::Nft_IDCard_MakeAck> {
  using ReplyOf::ReplyOf;
};
struct CheckNftProssessionAck final : ReplyOf<"CheckNftProssessionAck", eProtocolType::CheckNftProssessionAck> {
  using ReplyOf::ReplyOf;
};
struct RandomBox_OpenAck final : ReplyOf<"RandomBox_OpenAck", eProtocolType::RandomBox_OpenAck> {
  using ReplyOf::ReplyOf;
};
struct Roulette_UseAck final : ReplyOf<"Roulette_UseAck", eProtocolType::Roulette_UseAck> {
  using ReplyOf::ReplyOf;
};
struct Portal_Shop_LoginAck final : ReplyOf<"Portal_Shop_LoginAck", eProtocolType::Portal_Shop_LoginAck> {
  using ReplyOf::ReplyOf;
};
struct Portal_TradeAck final : ReplyOf<"Portal_TradeAck", eProtocolType::Portal_TradeAck> {
  using ReplyOf::ReplyOf;
};
struct Item_Trade_NftAck final : ReplyOf<"Item_Trade_NftAck", eProtocolType::Item_Trade_NftAck> {
  using ReplyOf::ReplyOf;
};

}  // namespace Shared
