/*
 * Models the outcome of a grant or payment as a list of polymorphic records. A concrete result
 * gets its type name and gift type from GiftResultOf, adds its own data and lists it in Fields().
 * GiftResults owns the records through base pointers, and the UnionTable at the end maps each
 * concrete type to the key it travels under. A new kind of result therefore needs both a struct
 * and an entry in that table.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "src/net/codec.h"
#include "src/net/field.h"
#include "src/net/messages/server_records.h"
#include "src/net/messages/shared_enums.h"
#include "src/net/messages/shared_records.h"
#include "src/net/messages/town_records.h"

// The reward results: one record per thing a grant or a payment changed,
// telling its new state and the amount of the change. They travel as values
// of the GiftResultBase union, whose key names the member.
namespace Shared {

struct GiftResultBase {
  // GiftResults destroys its records through pointers to this base, so the destructor has to be
  // virtual for the members of the concrete result to be released.
  virtual ~GiftResultBase() = default;
  // Not on the wire: the union key tells the member.
  virtual eGiftType gift_type() const = 0;
};

// Takes the name and the gift type as template arguments, so a concrete result states both in its
// base clause and overrides nothing itself.
template <MessagePack::FixedName Name, eGiftType Type>
struct GiftResultOf : GiftResultBase {
  // The view stays valid for the whole program, because a template argument of class type has
  // static storage.
  static constexpr std::string_view kTypeName = Name.view();
  eGiftType gift_type() const override { return Type; }
};

struct UnitResult final : GiftResultOf<"UnitResult", eGiftType::Unit> {
  std::optional<UnitData> after_unit;
  std::int32_t add_living_unit_count = 0;

  UnitResult() = default;
  // Takes the unit by value and moves it in, so a caller that passes a temporary or a moved unit
  // avoids a copy. after_unit is always set on this path, while the default constructor leaves it
  // empty.
  UnitResult(UnitData unit, std::int32_t add_living_unit_count_value)
      : after_unit(std::move(unit)), add_living_unit_count(add_living_unit_count_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("after_unit", &UnitResult::after_unit),
                                  Field("add_living_unit_count", &UnitResult::add_living_unit_count)};
  }
};

// The balance before the change is the new count minus add_count. After a payment of 120 from 500,
// after_goods holds 380 and add_count is -120, and 380 - (-120) gives 500 again.
struct GoodsResult final : GiftResultOf<"GoodsResult", eGiftType::Goods> {
  std::optional<GoodsData> after_goods;  // the balance after the change
  std::int64_t add_count = 0;            // negative for a payment

  GoodsResult() = default;
  GoodsResult(GoodsData goods, std::int64_t add_count_value) : after_goods(goods), add_count(add_count_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("after_goods", &GoodsResult::after_goods),
                                  Field("add_count", &GoodsResult::add_count)};
  }
};

struct UnitItemResult final : GiftResultOf<"UnitItemResult", eGiftType::UnitItem> {
  // Holds the new state alone, with no amount beside it. The wire key is spelled unitItem too,
  // unlike the underscored keys of the other results.
  std::optional<UnitItemData> unitItem;

  UnitItemResult() = default;
  explicit UnitItemResult(UnitItemData unit_item) : unitItem(unit_item) {}

  static constexpr auto Fields() {
    return MessagePack::FieldList{MessagePack::Field("unitItem", &UnitItemResult::unitItem)};
  }
};

struct AvatarExpResult final : GiftResultOf<"AvatarExpResult", eGiftType::AvatarExp> {
  // The constructor copies this from the avatar and does not add add_exp to it, so apply the
  // change to the avatar before building the result.
  std::int64_t after_exp = 0;
  std::uint8_t after_level = 0;
  std::int64_t add_exp = 0;
  // Unsigned, so it can express a gain or no change but not a drop; add_exp is signed. With
  // after_level 7 and add_level 2, the avatar was at level 5 before.
  std::uint8_t add_level = 0;

  AvatarExpResult() = default;
  // The experience and level after the change are the avatar's.
  AvatarExpResult(const AvatarData& avatar, std::int64_t add_exp_value, std::uint8_t add_level_value)
      : after_exp(avatar.exp), after_level(avatar.level), add_exp(add_exp_value), add_level(add_level_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{
        Field("after_exp", &AvatarExpResult::after_exp), Field("after_level", &AvatarExpResult::after_level),
        Field("add_exp", &AvatarExpResult::add_exp), Field("add_level", &AvatarExpResult::add_level)};
  }
};

struct ItemResult final : GiftResultOf<"ItemResult", eGiftType::Item> {
  std::optional<ItemData> after_item;  // the stack after the change
  std::int64_t add_count = 0;

  ItemResult() = default;
  ItemResult(ItemData item, std::int64_t add_count_value) : after_item(item), add_count(add_count_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("after_item", &ItemResult::after_item),
                                  Field("add_count", &ItemResult::add_count)};
  }
};

struct InventoryResult final : GiftResultOf<"InventoryResult", eGiftType::Inventory> {
  std::uint32_t before_size = 0;
  std::uint32_t after_size = 0;
  std::uint16_t add_size = 0;

  InventoryResult() = default;
  // The three sizes are stored as given, for example 40, 50 and 10, and are not checked against
  // each other. The first two share a type, so swapping them compiles. add_size has 16 bits and
  // holds at most 65535.
  InventoryResult(std::uint32_t before_size_value, std::uint32_t after_size_value, std::uint16_t add_size_value)
      : before_size(before_size_value), after_size(after_size_value), add_size(add_size_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("before_size", &InventoryResult::before_size),
                                  Field("after_size", &InventoryResult::after_size),
                                  Field("add_size", &InventoryResult::add_size)};
  }
};

// Its two keys are the same as those of ItemResult, so the field names cannot tell the two apart;
// the union key does, 6 here and 4 there.
struct HouseObjectResult final : GiftResultOf<"HouseObjectResult", eGiftType::HouseObject> {
  std::optional<House_ObjectData> after_item;
  std::int64_t add_count = 0;

  HouseObjectResult() = default;
  HouseObjectResult(House_ObjectData item, std::int64_t add_count_value)
      : after_item(item), add_count(add_count_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("after_item", &HouseObjectResult::after_item),
                                  Field("add_count", &HouseObjectResult::add_count)};
  }
};

// A value that the server reports after a grant; the client only carries it.
struct AfterInfluence {
  static constexpr std::string_view kTypeName = "AfterInfluence";

  float after_influence = 0;

  AfterInfluence() = default;
  // Explicit, so a bare float does not turn into this record by accident where an optional
  // AfterInfluence is expected.
  explicit AfterInfluence(float value) : after_influence(value) {}

  static constexpr auto Fields() {
    return MessagePack::FieldList{MessagePack::Field("after_influence", &AfterInfluence::after_influence)};
  }
};

// A reward bundle; its results apply in list order.
struct GiftResults {
  static constexpr std::string_view kTypeName = "GiftResults";

  // Starts as an empty list and not as an empty optional, so a default bundle says "no results"
  // and not "no list". The unique pointers make a bundle movable but not copyable.
  std::optional<std::vector<std::unique_ptr<GiftResultBase>>> results = std::vector<std::unique_ptr<GiftResultBase>>{};
  std::optional<AfterInfluence> after_influence;

  GiftResults() = default;
  // Takes over the records: the caller has to move its vector in, and the list is then set even if
  // it has no entries.
  GiftResults(std::vector<std::unique_ptr<GiftResultBase>> results_value,
              std::optional<AfterInfluence> after_influence_value)
      : results(std::move(results_value)), after_influence(after_influence_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("results", &GiftResults::results),
                                  Field("after_influence", &GiftResults::after_influence)};
  }
};

}  // namespace Shared

namespace MessagePack {

// The keys are wire format shared with the servers.
template <>
struct UnionTable<Shared::GiftResultBase> {
  // The numbers in the list below are independent of eGiftType, and nothing here compares the two.
  // Give a new result the next free key, 7, and leave the existing ones as they are, since
  // renumbering would make a peer read one kind of record as another.
  static constexpr std::string_view kName = "GiftResultBase";
  using Members = std::tuple<UnionMember<0, Shared::UnitResult>, UnionMember<1, Shared::GoodsResult>,
                             UnionMember<2, Shared::UnitItemResult>, UnionMember<3, Shared::AvatarExpResult>,
                             UnionMember<4, Shared::ItemResult>, UnionMember<5, Shared::InventoryResult>,
                             UnionMember<6, Shared::HouseObjectResult>>;
};

}  // namespace MessagePack
