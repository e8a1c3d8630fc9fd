#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "src/net/action_result_base.h"
#include "src/net/messages/e_item_type.h"
#include "src/net/messages/economy_records.h"
#include "src/net/messages/gift_result.h"
#include "src/net/messages/shared_enums.h"
#include "src/net/request_base.h"

// Requests, replies and notifications of inventory, shops, rewards and NFT cards.
// A message's own fields go here: the members, then a Fields() that lists
// them in wire order ahead of the base fields, e.g.
//   static constexpr auto Fields() {
//     return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("id", &X::id)}, ActionResultBase::Fields());
//   }
namespace Shared {

// Buys or sells an item in a shop.
struct Shop_TradeReq final : HubRequestOf<"Shop_TradeReq", eProtocolType::Shop_TradeReq> {
  eTradeType trade_type = eTradeType::NONE;
  std::uint32_t item_id = 0;
  std::int64_t count = 0;

  Shop_TradeReq() = default;
  Shop_TradeReq(eTradeType trade_type_value, std::uint32_t item_id_value, std::int64_t count_value)
      : trade_type(trade_type_value), item_id(item_id_value), count(count_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Shop_TradeReq;
    return MessagePack::Concat(MessagePack::FieldList{Field("trade_type", &T::trade_type), Field("item_id", &T::item_id), Field("count", &T::count)},
        SignalrRequestBase::Fields());
  }
};

// The count the player now holds of the item; the client reckons the price.
struct Shop_TradeAck final : ReplyOf<"Shop_TradeAck", eProtocolType::Shop_TradeAck> {
  using ReplyOf::ReplyOf;

  Shop_TradeAck() = default;
  Shop_TradeAck(std::uint32_t item_id_value, std::int64_t remains_value, std::int64_t exp_value, std::uint8_t level_value)
      : item_id(item_id_value), remains(remains_value), exp(exp_value), level(level_value) {}

  std::uint32_t item_id = 0;
  std::int64_t remains = 0;
  std::int64_t exp = 0;     // the avatar's experience after the trade; 0 when unchanged
  std::uint8_t level = 0;   // its level after the trade; 0 when unchanged
  eItemType item_type = eItemType::None;
  std::optional<GoodsResult> buff_reward;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Shop_TradeAck;
    return MessagePack::Concat(MessagePack::FieldList{Field("item_id", &T::item_id), Field("remains", &T::remains),
                                     Field("exp", &T::exp), Field("level", &T::level),
                                     Field("item_type", &T::item_type), Field("buff_reward", &T::buff_reward)},
                          ActionResultBase::Fields());
  }
};
// Tells the player that an NFT of the kind has been issued.
struct NftComplete_Noti final : NotiOf<"NftComplete_Noti", eProtocolType::NftComplete_Noti> {
  using NotiOf::NotiOf;

  eNftType nft_type = eNftType::None;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("nft_type", &NftComplete_Noti::nft_type)},
                               ActionResultBase::Fields());
  }
};
// The servers' own announcement of an issued NFT; the client never sends it.
struct NftComplete_NotiReq final : HubRequestOf<"NftComplete_NotiReq", eProtocolType::NftComplete_NotiReq> {
  eNftType nft_type = eNftType::None;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("nft_type", &NftComplete_NotiReq::nft_type)},
                               SignalrRequestBase::Fields());
  }
};
// Tells the world hub of Rocks bought outside the game.
struct RocksBuy_NotiReq final : HubRequestOf<"RocksBuy_NotiReq", eProtocolType::RocksBuy_NotiReq> {
  std::int32_t rocks = 0;

  RocksBuy_NotiReq() = default;
  explicit RocksBuy_NotiReq(std::int32_t rocks_value) : rocks(rocks_value) {}

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("rocks", &RocksBuy_NotiReq::rocks)},
                               SignalrRequestBase::Fields());
  }
};
// The Rocks a purchase outside the game brought.
struct RocksBuy_Noti final : NotiOf<"RocksBuy_Noti", eProtocolType::RocksBuy_Noti> {
  using NotiOf::NotiOf;

  std::int32_t rocks = 0;

  RocksBuy_Noti() = default;
  explicit RocksBuy_Noti(std::int32_t rocks_value) : rocks(rocks_value) {}

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("rocks", &RocksBuy_Noti::rocks)},
                               ActionResultBase::Fields());
  }
};

// Raises the bag one level; the reply names the new level.
struct Inventory_LevelReq final : HubRequestOf<"Inventory_LevelReq", eProtocolType::Inventory_LevelReq> {};
struct Inventory_LevelAck final : ReplyOf<"Inventory_LevelAck", eProtocolType::Inventory_LevelAck> {
  using ReplyOf::ReplyOf;

  std::uint8_t next_level = 0;
  std::uint32_t size = 0;  // storage units

  Inventory_LevelAck() = default;
  Inventory_LevelAck(std::uint8_t level, std::uint32_t size_value) : next_level(level), size(size_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("next_level", &Inventory_LevelAck::next_level),
                                                      Field("size", &Inventory_LevelAck::size)},
                               ActionResultBase::Fields());
  }
};
// Asks for the identity card's NFT.
struct Nft_IDCard_MakeReq final : HttpRequestOf<"Nft_IDCard_MakeReq", eProtocolType::Nft_IDCard_MakeReq> {
  std::int64_t usn = 0;  // the requesting player's user number

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("usn", &Nft_IDCard_MakeReq::usn)},
                               ReliableRequestBase::Fields());
  }
};
struct Nft_IDCard_MakeAck final : ReplyOf<"Nft_IDCard_MakeAck", eProtocolType::Nft_IDCard_MakeAck> {
  using ReplyOf::ReplyOf;

  std::optional<std::string> state;    // the card's new nft_state, stored unchanged
  std::optional<std::string> keyword;  // shown to the player

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("state", &Nft_IDCard_MakeAck::state),
                                                      Field("keyword", &Nft_IDCard_MakeAck::keyword)},
                               ActionResultBase::Fields());
  }
};
// Asks whether the account holds an NFT, before it is withdrawn.
struct CheckNftProssessionReq final : HttpRequestOf<"CheckNftProssessionReq", eProtocolType::CheckNftProssessionReq> {
  std::int64_t usn = 0;

  CheckNftProssessionReq() = default;
  explicit CheckNftProssessionReq(std::int64_t usn_value) : usn(usn_value) {}

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("usn", &CheckNftProssessionReq::usn)},
                               ReliableRequestBase::Fields());
  }
};
struct CheckNftProssessionAck final : ReplyOf<"CheckNftProssessionAck", eProtocolType::CheckNftProssessionAck> {
  using ReplyOf::ReplyOf;

  bool prossession = false;  // the account holds an NFT

  static constexpr auto Fields() {
    return MessagePack::Concat(
        MessagePack::FieldList{MessagePack::Field("prossession", &CheckNftProssessionAck::prossession)},
        ActionResultBase::Fields());
  }
};
// Opens random boxes with what is used for them.
struct RandomBox_OpenReq final : HubRequestOf<"RandomBox_OpenReq", eProtocolType::RandomBox_OpenReq> {
  std::uint32_t used_id = 0;
  std::int32_t used_count = 0;

  RandomBox_OpenReq() = default;
  RandomBox_OpenReq(std::uint32_t used_id_value, std::int32_t used_count_value)
      : used_id(used_id_value), used_count(used_count_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("used_id", &RandomBox_OpenReq::used_id),
                                                      Field("used_count", &RandomBox_OpenReq::used_count)},
                               SignalrRequestBase::Fields());
  }
};
// What changed (`results`) and what to show (`ui_results`).
struct RandomBox_OpenAck final : ReplyOf<"RandomBox_OpenAck", eProtocolType::RandomBox_OpenAck> {
  using ReplyOf::ReplyOf;

  std::optional<GiftResults> results;
  std::optional<std::vector<RandomBox_Result>> ui_results;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("results", &RandomBox_OpenAck::results),
                                                      Field("ui_results", &RandomBox_OpenAck::ui_results)},
                               ActionResultBase::Fields());
  }
};
// Spins a roulette once.
struct Roulette_UseReq final : HubRequestOf<"Roulette_UseReq", eProtocolType::Roulette_UseReq> {
  std::uint32_t roulette_id = 0;

  Roulette_UseReq() = default;
  explicit Roulette_UseReq(std::uint32_t roulette_id_value) : roulette_id(roulette_id_value) {}

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("roulette_id", &Roulette_UseReq::roulette_id)},
                               SignalrRequestBase::Fields());
  }
};
// The spin's changes and prizes, with the roulette's use count.
struct Roulette_UseAck final : ReplyOf<"Roulette_UseAck", eProtocolType::Roulette_UseAck> {
  using ReplyOf::ReplyOf;

  std::optional<GiftResults> results;
  std::optional<std::vector<Roulette_Result>> ui_results;
  std::uint32_t roulette_id = 0;
  std::uint32_t count = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Roulette_UseAck;
    return MessagePack::Concat(MessagePack::FieldList{Field("results", &T::results), Field("ui_results", &T::ui_results),
                                                      Field("roulette_id", &T::roulette_id), Field("count", &T::count)},
                               ActionResultBase::Fields());
  }
};
// Signs the account into the world hub for a web-shop purchase alone.
struct Portal_Shop_LoginReq final : HubRequestOf<"Portal_Shop_LoginReq", eProtocolType::Portal_Shop_LoginReq> {
  std::optional<std::string> id;  // the sign-in id
  std::optional<std::string> session_key;
  std::optional<std::string> session_access_token;
  ePlatform platform = ePlatform::None;

  Portal_Shop_LoginReq() = default;
  Portal_Shop_LoginReq(std::optional<std::string> id_value, std::optional<std::string> session_key_value,
                       std::optional<std::string> session_access_token_value, ePlatform platform_value)
      : id(std::move(id_value)),
        session_key(std::move(session_key_value)),
        session_access_token(std::move(session_access_token_value)),
        platform(platform_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Portal_Shop_LoginReq;
    return MessagePack::Concat(MessagePack::FieldList{Field("id", &T::id), Field("session_key", &T::session_key),
                                                      Field("session_access_token", &T::session_access_token),
                                                      Field("platform", &T::platform)},
                               SignalrRequestBase::Fields());
  }
};
struct Portal_Shop_LoginAck final : ReplyOf<"Portal_Shop_LoginAck", eProtocolType::Portal_Shop_LoginAck> {
  using ReplyOf::ReplyOf;
};

// Books a web-shop purchase in the game.
struct Portal_TradeReq final : HubRequestOf<"Portal_TradeReq", eProtocolType::Portal_TradeReq> {
  eTradeType trade_type = eTradeType::NONE;
  std::uint32_t goods_id = 0;
  std::int64_t count = 0;

  Portal_TradeReq() = default;
  Portal_TradeReq(eTradeType trade_type_value, std::uint32_t goods_id_value, std::int64_t amount)
      : trade_type(trade_type_value), goods_id(goods_id_value), count(amount) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Portal_TradeReq;
    return MessagePack::Concat(MessagePack::FieldList{Field("trade_type", &T::trade_type),
                                                      Field("goods_id", &T::goods_id), Field("count", &T::count)},
                               SignalrRequestBase::Fields());
  }
};
struct Portal_TradeAck final : ReplyOf<"Portal_TradeAck", eProtocolType::Portal_TradeAck> {
  using ReplyOf::ReplyOf;

  std::uint32_t item_id = 0;  // the goods or item traded
  std::int64_t remains = 0;   // the player's holding after the trade

  Portal_TradeAck() = default;
  // The servers also pass the experience and level; the reply carries neither.
  Portal_TradeAck(std::uint32_t item_id_value, std::int64_t remains_value, std::int64_t /*experience*/,
                  std::int32_t /*level*/)
      : item_id(item_id_value), remains(remains_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("item_id", &Portal_TradeAck::item_id),
                                                      Field("remains", &Portal_TradeAck::remains)},
                               ActionResultBase::Fields());
  }
};
// An NFT item trade among the servers; the client never sends it. Unlike
// every other message its base fields come first.
struct Item_Trade_NftReq final : HubRequestOf<"Item_Trade_NftReq", eProtocolType::Item_Trade_NftReq> {
  std::optional<std::vector<ItemTrade>> items;

  static constexpr auto Fields() {
    return MessagePack::Concat(SignalrRequestBase::Fields(),
                               MessagePack::FieldList{MessagePack::Field("items", &Item_Trade_NftReq::items)});
  }
};
// The servers' answer to an NFT item trade; no reply envelope carries it.
struct Item_Trade_NftAck final : ReplyOf<"Item_Trade_NftAck", eProtocolType::Item_Trade_NftAck> {
  using ReplyOf::ReplyOf;

  std::optional<std::string> state;
  std::optional<GiftResults> results;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("state", &Item_Trade_NftAck::state), Field("results", &Item_Trade_NftAck::results)},
        ActionResultBase::Fields());
  }
};

}  // namespace Shared
