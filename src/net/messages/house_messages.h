/*
 * Defines the message types as plain structs whose static Fields() lists bind members to wire
 * names, with the type name and protocol number fixed as template arguments. A request travels
 * either over HTTP, with the ReliableRequestBase fields added, or over the hub, with those of
 * SignalrRequestBase; replies and notifications add those of ActionResultBase. Concat joins a
 * message's own fields with the base ones, and the order of its arguments is the order on the
 * wire. Reply structs often carry the request's fields again next to the outcome, so a change to a
 * request usually concerns its reply too.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/net/action_result_base.h"
#include "src/net/field.h"
#include "src/net/messages/fishing_records.h"
#include "src/net/messages/gift_result.h"
#include "src/net/messages/house_records.h"
#include "src/net/messages/shared_enums.h"
#include "src/net/messages/town_records.h"
#include "src/net/request_base.h"

// Requests, replies and notifications of the house: the whole house, its
// store, interior, extension and skins, hearts and rankings, farm,
// invitations and block list. The servers share them all; the client sends
// only House_BuyReq.
namespace Shared {

// The whole house.

// The whole house of `host_usn` as `usn` sees it.
struct House_All_InfoReq final : HttpRequestOf<"House_All_InfoReq", eProtocolType::Hosue_All_InfoReq> {
  // The player who asks, while host_usn is the owner of the house; both have the same type, so
  // take care not to swap them.
  std::int64_t usn = 0;
  std::int64_t host_usn = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    // The two own fields go ahead of the base fields. Leaving out the base list would drop
    // whatever ReliableRequestBase contributes to the request.
    return MessagePack::Concat(
        MessagePack::FieldList{Field("usn", &House_All_InfoReq::usn), Field("host_usn", &House_All_InfoReq::host_usn)},
        ReliableRequestBase::Fields());
  }
};

// Has no key in the reply union, so it travels in no reply envelope.
struct House_All_InfoAck final : ReplyOf<"House_All_InfoAck", eProtocolType::Hosue_All_InfoAck> {
  using ReplyOf::ReplyOf;

  std::uint8_t ground_extension = 0;
  // Carried as a raw byte string, unlike the typed bean_list, so its layout cannot be learned from
  // this struct and has to be decoded separately.
  std::optional<MessagePack::ByteString> yard_interior;
  // An absent list and an empty one are different states; test for a value before iterating.
  std::optional<std::vector<House_BeanData>> bean_list;
  engine::DateTime heart_gift_date;
  std::optional<std::string> nick;
  std::uint32_t avatar_id = 0;
  std::uint32_t yard_skin = 0;
  std::int32_t deco_level = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = House_All_InfoAck;
    // The alias T only shortens the member pointers. Eight own fields come first, then the base
    // fields.
    return MessagePack::Concat(
        MessagePack::FieldList{
            Field("ground_extension", &T::ground_extension), Field("yard_interior", &T::yard_interior),
            Field("bean_list", &T::bean_list), Field("heart_gift_date", &T::heart_gift_date), Field("nick", &T::nick),
            Field("avatar_id", &T::avatar_id), Field("yard_skin", &T::yard_skin), Field("deco_level", &T::deco_level)},
        ActionResultBase::Fields());
  }
};

struct House_InvenAllReq final : HubRequestOf<"House_InvenAllReq", eProtocolType::House_InvenAllReq> {
  // There is nothing to add to the base fields, so they are returned as they are, without Concat.
  static constexpr auto Fields() { return SignalrRequestBase::Fields(); }
};

struct House_InvenAllAck final : ReplyOf<"House_InvenAllAck", eProtocolType::House_InvenAllAck> {
  using ReplyOf::ReplyOf;

  // Has no value until set, so a reply without results can be told from one whose results are
  // empty.
  std::optional<GiftResults> results;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("results", &House_InvenAllAck::results)},
                               ActionResultBase::Fields());
  }
};

// The skins a new house was made with; nothing answers it.
struct HouseMake_NotiReq final : HubRequestOf<"HouseMake_NotiReq", eProtocolType::House_Make_NotiReq> {
  // All three ids are unsigned 32-bit values, so the compiler cannot catch a home skin stored as a
  // yard skin; the member name is the only guide.
  std::uint32_t home_default_skin_itemid = 0;
  std::uint32_t home_skin_itemid = 0;
  std::uint32_t yard_skin_itemid = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = HouseMake_NotiReq;
    return MessagePack::Concat(MessagePack::FieldList{Field("home_default_skin_itemid", &T::home_default_skin_itemid),
                                                      Field("home_skin_itemid", &T::home_skin_itemid),
                                                      Field("yard_skin_itemid", &T::yard_skin_itemid)},
                               SignalrRequestBase::Fields());
  }
};

// Store, interior, extension and skins.

// Buys `buy_count` objects of the store row `buy_id`.
struct House_BuyReq final : HubRequestOf<"House_BuyReq", eProtocolType::House_BuyReq> {
  // Names a row of the store, not the object that the row sells.
  std::uint32_t buy_id = 0;
  std::int64_t buy_count = 0;

  // Needed because the constructor below suppresses the implicit default one; without it the
  // request could not be created empty and filled in afterwards.
  House_BuyReq() = default;
  // The row comes first and the count second: House_BuyReq(12, 3) asks for three objects of row
  // 12. Both are integers, so swapped arguments can still compile.
  House_BuyReq(std::uint32_t buy_id_value, std::int64_t buy_count_value)
      : buy_id(buy_id_value), buy_count(buy_count_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("buy_id", &House_BuyReq::buy_id), Field("buy_count", &House_BuyReq::buy_count)},
        SignalrRequestBase::Fields());
  }
};

struct House_BuyAck final : ReplyOf<"House_BuyAck", eProtocolType::House_BuyAck> {
  using ReplyOf::ReplyOf;

  // The row and count have the same names and types as in House_BuyReq, so a receiver can tell
  // which purchase the reply speaks of without keeping the request.
  std::uint32_t buy_id = 0;
  std::int64_t buy_count = 0;
  std::optional<GiftResults> results;  // what the purchase changed

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("buy_id", &House_BuyAck::buy_id), Field("buy_count", &House_BuyAck::buy_count),
                               Field("results", &House_BuyAck::results)},
        ActionResultBase::Fields());
  }
};

// Shaped like House_BuyReq, with an id and a 64-bit count, but without a constructor that takes
// the values.
struct House_SellReq final : HubRequestOf<"House_SellReq", eProtocolType::House_SellReq> {
  std::uint32_t sell_id = 0;
  std::int64_t sell_count = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("sell_id", &House_SellReq::sell_id),
                                                      Field("sell_count", &House_SellReq::sell_count)},
                               SignalrRequestBase::Fields());
  }
};

struct House_SellAck final : ReplyOf<"House_SellAck", eProtocolType::House_SellAck> {
  using ReplyOf::ReplyOf;

  std::uint32_t sell_id = 0;
  std::int64_t sell_count = 0;
  // Separate from sell_id and sell_count: those tell what the sale was about, this holds the gift
  // results that came with it.
  std::optional<GiftResults> results;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("sell_id", &House_SellAck::sell_id),
                                                      Field("sell_count", &House_SellAck::sell_count),
                                                      Field("results", &House_SellAck::results)},
                               ActionResultBase::Fields());
  }
};

// Takes objects away from and places objects in one place, in one request.
struct House_InteriorReq final : HubRequestOf<"House_InteriorReq", eProtocolType::House_InteriorReq> {
  // One location covers both lists, so changes to the yard and to the home need a request each.
  eHouseLocation location = eHouseLocation::None;
  // Removals and additions use different element types, so an entry of one list cannot simply be
  // passed on to the other. Either list may be absent when there is nothing of that kind to do.
  std::optional<std::vector<HouseObjectLocation>> del_list;
  std::optional<std::vector<HouseAddInfo>> add_list;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("location", &House_InteriorReq::location),
                                                      Field("del_list", &House_InteriorReq::del_list),
                                                      Field("add_list", &House_InteriorReq::add_list)},
                               SignalrRequestBase::Fields());
  }
};

struct House_InteriorAck final : ReplyOf<"House_InteriorAck", eProtocolType::House_InteriorAck> {
  using ReplyOf::ReplyOf;

  // The first three members match House_InteriorReq in name, type and order, so the reply
  // describes the change by itself.
  eHouseLocation location = eHouseLocation::None;
  std::optional<std::vector<HouseObjectLocation>> del_list;
  std::optional<std::vector<HouseAddInfo>> add_list;
  std::optional<GiftResults> results;
  // Compare this with after_deco_level to see whether the change moved the level: 3 before and 4
  // after is a rise of one, and equal values mean no change. Both are signed, so the difference
  // can be taken directly.
  std::int32_t before_deco_level = 0;
  std::int32_t after_deco_level = 0;
  // Comes as a single value, unlike the level, which has a before and after pair.
  std::int32_t deco_exp = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = House_InteriorAck;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("location", &T::location), Field("del_list", &T::del_list),
                               Field("add_list", &T::add_list), Field("results", &T::results),
                               Field("before_deco_level", &T::before_deco_level),
                               Field("after_deco_level", &T::after_deco_level), Field("deco_exp", &T::deco_exp)},
        ActionResultBase::Fields());
  }
};

struct House_ExtensionReq final : HubRequestOf<"House_ExtensionReq", eProtocolType::House_ExtensionReq> {
  // Eight bits wide, as in House_ExtensionAck; widening one without the other would let the
  // request hold a level that the reply cannot.
  std::uint8_t buy_level = 0;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("buy_level", &House_ExtensionReq::buy_level)},
                               SignalrRequestBase::Fields());
  }
};

struct House_ExtensionAck final : ReplyOf<"House_ExtensionAck", eProtocolType::House_ExtensionAck> {
  using ReplyOf::ReplyOf;

  std::uint8_t buy_level = 0;
  // The price is typed as eGiftType, while the prices in house_extend_spec are typed as eCostType,
  // so do not take a value of one enum for a value of the other. There is room for one price here,
  // although a table row offers two.
  eGiftType price_type = eGiftType::None;
  std::uint32_t price_id = 0;
  std::int64_t price_count = 0;
  std::optional<GiftResults> results;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = House_ExtensionAck;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("buy_level", &T::buy_level), Field("price_type", &T::price_type),
                               Field("price_id", &T::price_id), Field("price_count", &T::price_count),
                               Field("results", &T::results)},
        ActionResultBase::Fields());
  }
};

struct House_SkinReq final : HubRequestOf<"House_SkinReq", eProtocolType::House_SkinReq> {
  // Selects the place whose skin is set. A request holds one location and one skin, so changing
  // the skin of two places takes two requests.
  eHouseLocation location = eHouseLocation::None;
  std::uint32_t skin_item_id = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("location", &House_SkinReq::location),
                                                      Field("skin_item_id", &House_SkinReq::skin_item_id)},
                               SignalrRequestBase::Fields());
  }
};

struct House_SkinAck final : ReplyOf<"House_SkinAck", eProtocolType::House_SkinAck> {
  using ReplyOf::ReplyOf;

  // Repeating the location matters here, since skin_item_id alone does not say which place the
  // reply is about.
  eHouseLocation location = eHouseLocation::None;
  std::uint32_t skin_item_id = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("location", &House_SkinAck::location),
                                                      Field("skin_item_id", &House_SkinAck::skin_item_id)},
                               ActionResultBase::Fields());
  }
};

// Hearts and rankings.

struct House_HeartGiftReq final : HttpRequestOf<"House_HeartGiftReq", eProtocolType::House_HeartGiftReq> {
  std::int64_t usn = 0;
  // The player who receives the heart; usn is the other party. The reply carries only the
  // recipient, not usn.
  std::int64_t recipient_usn = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("usn", &House_HeartGiftReq::usn),
                                                      Field("recipient_usn", &House_HeartGiftReq::recipient_usn)},
                               ReliableRequestBase::Fields());
  }
};

struct House_HeartGiftAck final : ReplyOf<"House_HeartGiftAck", eProtocolType::House_HeartGiftAck> {
  using ReplyOf::ReplyOf;

  std::int64_t recipient_usn = 0;
  // Has the same name and type as the field in House_All_InfoAck, so a copy kept from that reply
  // can be updated from this one.
  engine::DateTime heart_gift_date;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("recipient_usn", &House_HeartGiftAck::recipient_usn),
                                                      Field("heart_gift_date", &House_HeartGiftAck::heart_gift_date)},
                               ActionResultBase::Fields());
  }
};

struct House_RankingReq final : HttpRequestOf<"House_RankingReq", eProtocolType::House_RankingReq> {
  std::int64_t usn = 0;
  // Optional, so the request can be formed with usn alone.
  std::optional<std::string> nick;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("usn", &House_RankingReq::usn), Field("nick", &House_RankingReq::nick)},
        ReliableRequestBase::Fields());
  }
};

// The asking player's own row is a plain ranking row, without the avatar.
struct House_RankingAck final : ReplyOf<"House_RankingAck", eProtocolType::House_RankingAck> {
  using ReplyOf::ReplyOf;

  // The two rankings are separate lists with the same element type; each can be absent on its own.
  std::optional<std::vector<House_RankingInfo>> get_heart_ranking;
  std::optional<std::vector<House_RankingInfo>> gift_heart_ranking;
  // Belongs to get_heart_ranking; gift_heart_ranking has no matching own row. Because the type
  // differs from the list elements, this row cannot be appended to the list without conversion.
  std::optional<Fishing_RankingInfo> my_get_heart_ranking;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = House_RankingAck;
    return MessagePack::Concat(MessagePack::FieldList{Field("get_heart_ranking", &T::get_heart_ranking),
                                                      Field("gift_heart_ranking", &T::gift_heart_ranking),
                                                      Field("my_get_heart_ranking", &T::my_get_heart_ranking)},
                               ActionResultBase::Fields());
  }
};

// Farm.

struct House_PlantSeedsReq final : HubRequestOf<"House_PlantSeedsReq", eProtocolType::House_PlantSeedsReq> {
  // Planting takes a single index per request, while House_PlantHarvestReq takes a list of them.
  // The type is the same signed 16-bit integer in both, and farm_quantity in house_extend_spec
  // also uses it.
  std::int16_t index = 0;
  std::uint32_t seed_id = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("index", &House_PlantSeedsReq::index),
                                                      Field("seed_id", &House_PlantSeedsReq::seed_id)},
                               SignalrRequestBase::Fields());
  }
};

struct House_PlantSeedsAck final : ReplyOf<"House_PlantSeedsAck", eProtocolType::House_PlantSeedsAck> {
  using ReplyOf::ReplyOf;

  std::int16_t index = 0;
  std::uint32_t seed_id = 0;
  // Starts as Empty rather than None, unlike the other enums of this struct.
  ePlantSeedsState state = ePlantSeedsState::Empty;
  // The moment of planting, not of ripening; the growing time is kept apart, in the
  // house_bean_info_spec row of the seed.
  engine::DateTime plant_date;
  std::optional<GiftResults> results;
  // Type, id and count match the result fields of house_bean_result_spec in name and type, so an
  // outcome row can be carried over member by member. They are distinct from results, which holds
  // gift results.
  eGiftType result_type = eGiftType::None;
  std::uint32_t result_id = 0;
  std::int64_t result_count = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = House_PlantSeedsAck;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("index", &T::index), Field("seed_id", &T::seed_id), Field("state", &T::state),
                               Field("plant_date", &T::plant_date), Field("results", &T::results),
                               Field("result_type", &T::result_type), Field("result_id", &T::result_id),
                               Field("result_count", &T::result_count)},
        ActionResultBase::Fields());
  }
};

struct House_PlantHarvestReq final : HubRequestOf<"House_PlantHarvestReq", eProtocolType::House_PlantHarvestReq> {
  // A list {0, 2, 3} asks for three harvests in one request. The vector itself does not prevent
  // repeated indexes, so the sender decides what goes in.
  std::optional<std::vector<std::int16_t>> index_list;

  static constexpr auto Fields() {
    return MessagePack::Concat(
        MessagePack::FieldList{MessagePack::Field("index_list", &House_PlantHarvestReq::index_list)},
        SignalrRequestBase::Fields());
  }
};

struct House_PlantHarvestAck final : ReplyOf<"House_PlantHarvestAck", eProtocolType::House_PlantHarvestAck> {
  using ReplyOf::ReplyOf;

  // Holds one HarvestInfo per entry, whereas results is a single value for the whole reply.
  std::optional<std::vector<HarvestInfo>> data;
  std::optional<GiftResults> results;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("data", &House_PlantHarvestAck::data),
                                                      Field("results", &House_PlantHarvestAck::results)},
                               ActionResultBase::Fields());
  }
};

// Invitations.

struct House_InviteReq final : HttpRequestOf<"House_InviteReq", eProtocolType::House_InviteReq> {
  // The host who invites; the invited player is given by nickname in invite_name, not by number.
  std::int64_t myself_usn = 0;
  std::optional<std::string> myself_name;
  eHouseLocation location = eHouseLocation::None;
  std::optional<std::string> invite_name;

  // Kept so that the request can be built without values, since the constructor below removes the
  // implicit default one.
  House_InviteReq() = default;
  // The place comes before the host's nickname here, unlike on the wire.
  House_InviteReq(std::int64_t myself_usn_value, eHouseLocation location_value,
                  std::optional<std::string> myself_name_value, std::optional<std::string> invite_name_value)
      : myself_usn(myself_usn_value),
        myself_name(std::move(myself_name_value)),
        location(location_value),
        invite_name(std::move(invite_name_value)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = House_InviteReq;
    // Follows the declaration order, with the name before the location. For House_InviteReq(7,
    // place, "A", "B") the wire order is 7, "A", place, "B". Both names have the same type, so
    // swapping them at a call still compiles.
    return MessagePack::Concat(
        MessagePack::FieldList{Field("myself_usn", &T::myself_usn), Field("myself_name", &T::myself_name),
                               Field("location", &T::location), Field("invite_name", &T::invite_name)},
        ReliableRequestBase::Fields());
  }
};

// Adds no members, so the sender learns only what the common reply base carries.
struct House_InviteAck final : ReplyOf<"House_InviteAck", eProtocolType::House_InviteAck> {
  using ReplyOf::ReplyOf;
};

struct House_InviteListReq final : HttpRequestOf<"House_InviteListReq", eProtocolType::House_InviteListReq> {
  std::int64_t usn = 0;

  House_InviteListReq() = default;
  // Explicit, so that a bare integer is not silently turned into a request.
  explicit House_InviteListReq(std::int64_t usn_value) : usn(usn_value) {}

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("usn", &House_InviteListReq::usn)},
                               ReliableRequestBase::Fields());
  }
};

struct House_InviteListAck final : ReplyOf<"House_InviteListAck", eProtocolType::House_InviteListAck> {
  using ReplyOf::ReplyOf;

  // Starts as a present but empty vector, unlike bean_list or the rankings, which start absent. A
  // fresh reply therefore reads as zero invitations. It is still an optional that can lose its
  // value, so check it before use.
  std::optional<std::vector<House_InviteInfo>> list = std::vector<House_InviteInfo>{};

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("list", &House_InviteListAck::list)},
                               ActionResultBase::Fields());
  }
};

// An invitation is identified here by the pair of players, without a number of its own.
struct House_InviteRefuseReq final : HttpRequestOf<"House_InviteRefuseReq", eProtocolType::House_InviteRefuseReq> {
  std::int64_t usn = 0;
  std::int64_t host_usn = 0;

  House_InviteRefuseReq() = default;
  // The refusing player comes first, then the host: House_InviteRefuseReq(7, 9) lets player 7
  // refuse the invitation of host 9. Both parameters have the same type, so a swap goes unnoticed
  // by the compiler.
  House_InviteRefuseReq(std::int64_t usn_value, std::int64_t host_usn_value)
      : usn(usn_value), host_usn(host_usn_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("usn", &House_InviteRefuseReq::usn),
                                                      Field("host_usn", &House_InviteRefuseReq::host_usn)},
                               ReliableRequestBase::Fields());
  }
};

// Does not repeat host_usn, so a caller that needs to know which invitation was refused must
// remember the request.
struct House_InviteRefuseAck final : ReplyOf<"House_InviteRefuseAck", eProtocolType::House_InviteRefuseAck> {
  using ReplyOf::ReplyOf;
};

// Asks the hub to tell `invitee_usn` of an invitation.
struct HouseInvite_NotiReq final : HubRequestOf<"HouseInvite_NotiReq", eProtocolType::House_Invite_NotiReq> {
  // Tells the hub whom to notify; the other four members are the content of the notification.
  std::int64_t invitee_usn = 0;
  std::int64_t inviter_usn = 0;
  std::optional<std::string> inviter_name;
  eHouseLocation location = eHouseLocation::None;
  engine::DateTime invite_date;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = HouseInvite_NotiReq;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("invitee_usn", &T::invitee_usn), Field("inviter_usn", &T::inviter_usn),
                               Field("inviter_name", &T::inviter_name), Field("location", &T::location),
                               Field("invite_date", &T::invite_date)},
        SignalrRequestBase::Fields());
  }
};

// Carries the members of HouseInvite_NotiReq in the same order except invitee_usn, which the
// receiver does not need, being the invitee. A field added to the content has to be added to both
// structs.
struct HouseInvite_Noti final : NotiOf<"HouseInvite_Noti", eProtocolType::House_Invite_Noti> {
  using NotiOf::NotiOf;

  std::int64_t inviter_usn = 0;
  std::optional<std::string> inviter_name;
  eHouseLocation location = eHouseLocation::None;
  // Has no initializer here, so its starting value comes from the default constructor of
  // engine::DateTime.
  engine::DateTime invite_date;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = HouseInvite_Noti;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("inviter_usn", &T::inviter_usn), Field("inviter_name", &T::inviter_name),
                               Field("location", &T::location), Field("invite_date", &T::invite_date)},
        ActionResultBase::Fields());
  }
};

// Block list. The add and list replies write their base fields first.

struct House_UserBlockAddReq final : HttpRequestOf<"House_UserBlockAddReq", eProtocolType::House_UserBlockAddReq> {
  std::int64_t usn = 0;
  // Blocking goes by nickname, while House_UserBlockDelReq unblocks by number.
  std::optional<std::string> block_name;

  House_UserBlockAddReq() = default;
  // The name is taken by value and moved into the member, so a caller passing a temporary string
  // avoids a copy.
  House_UserBlockAddReq(std::int64_t usn_value, std::optional<std::string> block_name_value)
      : usn(usn_value), block_name(std::move(block_name_value)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("usn", &House_UserBlockAddReq::usn),
                                                      Field("block_name", &House_UserBlockAddReq::block_name)},
                               ReliableRequestBase::Fields());
  }
};

struct House_UserBlockAddAck final : ReplyOf<"House_UserBlockAddAck", eProtocolType::House_UserblockAddAck> {
  using ReplyOf::ReplyOf;

  // Has no value until set, so test it before reading the block entry, above all when the reply
  // reports a failure.
  std::optional<House_UserBlockData> info;

  static constexpr auto Fields() {
    // The arguments of Concat are in the opposite order from the delete reply. Turning them round
    // for uniformity would change the field order on the wire.
    return MessagePack::Concat(ActionResultBase::Fields(),
                               MessagePack::FieldList{MessagePack::Field("info", &House_UserBlockAddAck::info)});
  }
};

struct House_UserBlockDelReq final : HttpRequestOf<"House_UserBlockDelReq", eProtocolType::House_UserBlockDelReq> {
  std::int64_t usn = 0;
  std::int64_t del_usn = 0;

  House_UserBlockDelReq() = default;
  // The asking player comes first, then the player to unblock; House_UserBlockDelReq(7, 9) removes
  // 9 from the list of 7.
  House_UserBlockDelReq(std::int64_t usn_value, std::int64_t del_usn_value) : usn(usn_value), del_usn(del_usn_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("usn", &House_UserBlockDelReq::usn),
                                                      Field("del_usn", &House_UserBlockDelReq::del_usn)},
                               ReliableRequestBase::Fields());
  }
};

struct House_UserBlockDelAck final : ReplyOf<"House_UserBlockDelAck", eProtocolType::House_UserblockDelAck> {
  using ReplyOf::ReplyOf;

  // Lets the receiver drop the matching entry from a list it holds, without asking for the whole
  // list again.
  std::int64_t del_usn = 0;

  static constexpr auto Fields() {
    // Own field first, base fields after, unlike the add and list replies of the same group.
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("del_usn", &House_UserBlockDelAck::del_usn)},
                               ActionResultBase::Fields());
  }
};

struct House_UserBlockListReq final : HttpRequestOf<"House_UserBlockListReq", eProtocolType::House_UserBlockListReq> {
  std::int64_t usn = 0;

  House_UserBlockListReq() = default;
  // Explicit for the same reason as in House_InviteListReq: a plain number should not convert to a
  // request by accident.
  explicit House_UserBlockListReq(std::int64_t usn_value) : usn(usn_value) {}

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("usn", &House_UserBlockListReq::usn)},
                               ReliableRequestBase::Fields());
  }
};

struct House_UserBlockListAck final : ReplyOf<"House_UserBlockListAck", eProtocolType::House_UserblockListAck> {
  using ReplyOf::ReplyOf;

  // Begins as an empty vector rather than no value, so a new reply stands for a block list without
  // entries. The element type is the one that House_UserBlockAddAck returns singly, so an added
  // entry can be appended to this list.
  std::optional<std::vector<House_UserBlockData>> list = std::vector<House_UserBlockData>{};

  static constexpr auto Fields() {
    // Base fields first, as in the add reply; keep this order when adding fields.
    return MessagePack::Concat(ActionResultBase::Fields(),
                               MessagePack::FieldList{MessagePack::Field("list", &House_UserBlockListAck::list)});
  }
};

// Asks the hub for HouseBlock_Noti about `usn`.
struct HouseBlock_NotiReq final : HubRequestOf<"HouseBlock_NotiReq", eProtocolType::House_Block_NotiReq> {
  std::int64_t usn = 0;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("usn", &HouseBlock_NotiReq::usn)},
                               SignalrRequestBase::Fields());
  }
};

// Declares no members, so it does not say which player it concerns beyond what its base carries;
// usn appears only in HouseBlock_NotiReq.
struct HouseBlock_Noti final : NotiOf<"HouseBlock_Noti", eProtocolType::House_Block_Noti> {
  using NotiOf::NotiOf;
};

}  // namespace Shared
