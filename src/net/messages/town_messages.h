/*
 * Defines the typed messages for looking up, buying and bookmarking town parcels, and for the
 * sold-parcel push. Each type binds a name and a protocol number through its base and offers a
 * static Fields() that puts its own members ahead of the base's. The base list has to match the
 * base class: HTTP requests append ReliableRequestBase, the hub request SignalrRequestBase, and
 * replies and notifications ActionResultBase. The types hold data only. Adding, removing or moving
 * a field shifts what follows it, so both ends must agree on the order.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "src/net/action_result_base.h"
#include "src/net/field.h"
#include "src/net/messages/house_messages.h"
#include "src/net/messages/shared_enums.h"
#include "src/net/messages/town_records.h"
#include "src/net/request_base.h"

// Requests, replies and notifications of the town; the house ones are in
// house_messages.h.
// A message's own fields go here: the members, then a Fields() that lists
// them in wire order ahead of the base fields, e.g.
//   static constexpr auto Fields() {
//     return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("id", &X::id)}, ActionResultBase::Fields());
//   }
namespace Shared {

// The player's favourite parcels, asked once per world entry.
struct Town_InfoReq final : HttpRequestOf<"Town_InfoReq", eProtocolType::Town_InfoReq> {
  std::int64_t usn = 0;

  // Declared because the constructor below would otherwise suppress the implicit default one.
  Town_InfoReq() = default;
  // Explicit, so a bare number never turns into a request by implicit conversion.
  explicit Town_InfoReq(std::int64_t usn_value) : usn(usn_value) {}

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("usn", &Town_InfoReq::usn)},
                               ReliableRequestBase::Fields());
  }
};

// Asks for the sold parcels of one area.
struct Town_AreaSellInfoReq final : HttpRequestOf<"Town_AreaSellInfoReq", eProtocolType::Town_AreaSellInfoReq> {
  // Travels as a signed 32-bit integer, since it is a shared enumeration, whereas the other town
  // messages hold their area as an unsigned 16-bit number. Left untouched it asks for area A,
  // because 0 is a real area here and not a "none" value.
  eTownArea req_area = eTownArea::A;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("req_area", &Town_AreaSellInfoReq::req_area)},
                               ReliableRequestBase::Fields());
  }
};

// A request about one parcel, named by its area, x and y.
template <MessagePack::FixedName Name, eProtocolType Number>
struct TownParcelReq : HttpRequestOf<Name, Number> {
  std::uint16_t area = 0;
  std::uint16_t x = 0;
  std::uint16_t y = 0;

  TownParcelReq() = default;
  // All three parameters have the same type, so swapped arguments compile without complaint; the
  // order is area, x, y. An eTownArea needs an explicit cast to be passed as the area.
  TownParcelReq(std::uint16_t area_value, std::uint16_t x_value, std::uint16_t y_value)
      : area(area_value), x(x_value), y(y_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    // For example, TownParcelReq(2, 10, 7) lists area 2, x 10 and y 7, in that order, and then the
    // fields of ReliableRequestBase.
    return MessagePack::Concat(MessagePack::FieldList{Field("area", &TownParcelReq::area),
                                                      Field("x", &TownParcelReq::x), Field("y", &TownParcelReq::y)},
                               ReliableRequestBase::Fields());
  }
};

// The owner of a sold parcel.
struct Town_MoreInfoReq final : TownParcelReq<"Town_MoreInfoReq", eProtocolType::Town_MoreInfoReq> {
  using TownParcelReq::TownParcelReq;
};
struct Town_AddFavoritesReq final : TownParcelReq<"Town_AddFavoritesReq", eProtocolType::Town_AddFavoritesReq> {
  using TownParcelReq::TownParcelReq;
};
struct Town_DelFavoritesReq final : TownParcelReq<"Town_DelFavoritesReq", eProtocolType::Town_DelFavoritesReq> {
  using TownParcelReq::TownParcelReq;
};

// Buys a parcel for the player `usn`.
struct Town_BuyReq final : HttpRequestOf<"Town_BuyReq", eProtocolType::Town_BuyReq> {
  // The parcel is spelled out here instead of coming from TownParcelReq, whose Fields() already
  // ends with the base fields; appending `usn` to that list would place it after them.
  std::uint16_t area = 0;
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::int64_t usn = 0;

  Town_BuyReq() = default;
  Town_BuyReq(std::uint16_t area_value, std::uint16_t x_value, std::uint16_t y_value, std::int64_t usn_value)
      : area(area_value), x(x_value), y(y_value), usn(usn_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    // `usn` follows the parcel but still precedes the base fields, giving area, x, y, usn.
    return MessagePack::Concat(MessagePack::FieldList{Field("area", &Town_BuyReq::area), Field("x", &Town_BuyReq::x),
                                                      Field("y", &Town_BuyReq::y), Field("usn", &Town_BuyReq::usn)},
                               ReliableRequestBase::Fields());
  }
};

// The parcels the server recommends in an area.
struct Town_RecommendListReq final : HttpRequestOf<"Town_RecommendListReq", eProtocolType::Town_RecommendListReq> {
  std::uint16_t area = 0;

  Town_RecommendListReq() = default;
  explicit Town_RecommendListReq(std::uint16_t area_value) : area(area_value) {}

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("area", &Town_RecommendListReq::area)},
                               ReliableRequestBase::Fields());
  }
};

// Sent once per world entry on the world hub, at the end of the load, with
// an empty parcel; nothing answers it.
struct Town_InfoNotiReq final : HubRequestOf<"Town_InfoNotiReq", eProtocolType::Town_InfoNotiReq> {
  // Starts as a present, default-built record, not as none, so a request sent untouched still
  // carries a Town_Data.
  std::optional<Town_Data> info = Town_Data{};

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("info", &Town_InfoNotiReq::info)},
                               SignalrRequestBase::Fields());
  }
};

// A parcel just sold, pushed by the world hub.
struct Town_InfoNoti final : NotiOf<"Town_InfoNoti", eProtocolType::Town_InfoNoti> {
  using NotiOf::NotiOf;

  // The default is a present record, but the type still allows none, so a reader has to test it
  // before use.
  std::optional<Town_Data> info = Town_Data{};

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("info", &Town_InfoNoti::info)},
                               ActionResultBase::Fields());
  }
};

struct Town_BuyAck final : ReplyOf<"Town_BuyAck", eProtocolType::Town_BuyAck> {
  using ReplyOf::ReplyOf;

  // Starts as none, unlike the `info` of Town_InfoNoti, so a reply that was never filled in holds
  // no parcel; test it before dereferencing.
  std::optional<Town_Data> town_data;  // the player's parcel now
  std::uint32_t home_skin_itemid = 0;
  std::uint32_t yard_skin_itemid = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("town_data", &Town_BuyAck::town_data),
                                                      Field("home_skin_itemid", &Town_BuyAck::home_skin_itemid),
                                                      Field("yard_skin_itemid", &Town_BuyAck::yard_skin_itemid)},
                               ActionResultBase::Fields());
  }
};
struct Town_AddFavoritesAck final : ReplyOf<"Town_AddFavoritesAck", eProtocolType::Town_AddFavoritesAck> {
  using ReplyOf::ReplyOf;

  // The parcel is one nested Town_Position here, while Town_DelFavoritesAck lists area, x and y as
  // separate fields; the two replies cannot share decoding code.
  std::optional<Town_Position> data;  // the parcel now a favourite

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("data", &Town_AddFavoritesAck::data)},
                               ActionResultBase::Fields());
  }
};
struct Town_DelFavoritesAck final : ReplyOf<"Town_DelFavoritesAck", eProtocolType::Town_DelFavoritesAck> {
  using ReplyOf::ReplyOf;

  // Zero is only the starting value and does not mark a missing parcel, so these three cannot tell
  // whether the reply was filled in.
  std::uint16_t area = 0;
  std::uint16_t x = 0;
  std::uint16_t y = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("area", &Town_DelFavoritesAck::area), Field("x", &Town_DelFavoritesAck::x),
                               Field("y", &Town_DelFavoritesAck::y)},
        ActionResultBase::Fields());
  }
};
struct Town_InfoAck final : ReplyOf<"Town_InfoAck", eProtocolType::Town_InfoAck> {
  using ReplyOf::ReplyOf;

  // None and a present but empty list are different values: only none means "keep what is stored",
  // so code that merges the two would change the outcome.
  std::optional<std::vector<Town_Position>> favorites;  // none leaves the stored ones

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("favorites", &Town_InfoAck::favorites)},
                               ActionResultBase::Fields());
  }
};
struct Town_MoreInfoAck final : ReplyOf<"Town_MoreInfoAck", eProtocolType::Town_MoreInfoAck> {
  using ReplyOf::ReplyOf;

  // The reply names its own parcel, so a reader can match it to a parcel without keeping the
  // request.
  std::uint16_t area = 0;
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint32_t char_type = 0;  // the owner's avatar
  // May be none, which is distinct from an empty string.
  std::optional<std::string> nick;

  static constexpr auto Fields() {
    using MessagePack::Field;
    // The parcel comes first in the same area, x, y order as in TownParcelReq, followed by the
    // owner's two fields.
    return MessagePack::Concat(
        MessagePack::FieldList{Field("area", &Town_MoreInfoAck::area), Field("x", &Town_MoreInfoAck::x),
                               Field("y", &Town_MoreInfoAck::y), Field("char_type", &Town_MoreInfoAck::char_type),
                               Field("nick", &Town_MoreInfoAck::nick)},
        ActionResultBase::Fields());
  }
};
struct Town_RecommendListAck final : ReplyOf<"Town_RecommendListAck", eProtocolType::Town_RecommendListAck> {
  using ReplyOf::ReplyOf;

  // Starts as none, so check that the list is present before looping over it; present and empty is
  // also possible.
  std::optional<std::vector<Town_RecommendData>> list;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("list", &Town_RecommendListAck::list)},
                               ActionResultBase::Fields());
  }
};
struct Town_AreaSellInfoAck final : ReplyOf<"Town_AreaSellInfoAck", eProtocolType::Town_AreaSellInfoAck> {
  using ReplyOf::ReplyOf;

  // Holds full Town_Data records, not just the positions that Town_InfoAck lists. It can be none
  // as well as empty, and nothing in the reply's own fields repeats the requested area.
  std::optional<std::vector<Town_Data>> sold_town;

  static constexpr auto Fields() {
    return MessagePack::Concat(
        MessagePack::FieldList{MessagePack::Field("sold_town", &Town_AreaSellInfoAck::sold_town)},
        ActionResultBase::Fields());
  }
};

}  // namespace Shared
