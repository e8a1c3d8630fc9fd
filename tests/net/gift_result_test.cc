// The reward-result union and the reward bundle.

#include "src/net/messages/gift_result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "src/net/protocol_serializer.h"
#include "tests/net/oracle_support.h"
#include "tests/net/wire_test_support.h"

namespace {

using namespace Shared;
using wire_test::Bytes;
using wire_test::Hex;

using GiftList = std::vector<std::unique_ptr<GiftResultBase>>;

// Serializing through the base type selects the union form, an array of key and body. Naming the
// concrete class as the template argument would ask for that class's own form instead.
Bytes EncodeGift(std::unique_ptr<GiftResultBase> gift) {
  return ProtocolSerializer::Serialize<GiftResultBase>(gift).value();
}

TEST(GiftResultTest, ItemResultGolden) {
  // Reading the bytes: 92 is an array of two, 04 the key of ItemResult, 82 a map of two. Its
  // after_item is a nested map with id 0C and count 03, and add_count is 02.
  const Bytes golden =
      Hex("92 04 82 AA 61 66 74 65 72 5F 69 74 65 6D 82 A2 69 64 0C A5 63 6F 75 6E 74 03 A9 61 64 64 5F 63 6F 75 6E "
          "74 02");
  EXPECT_EQ(EncodeGift(std::make_unique<ItemResult>(ItemData(12, 3), 2)), golden);
  EXPECT_EQ(oracle::Describe(golden), R"([4,{"after_item":{"id":12,"count":3},"add_count":2}])");

  const auto back = ProtocolSerializer::Deserialize<GiftResultBase>(golden);
  ASSERT_TRUE(back.ok());
  // Deserialize gives a pointer to the base, so the class picked by key 4 has to be checked before
  // its members can be read.
  const auto* item = dynamic_cast<const ItemResult*>(back.value().get());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->gift_type(), eGiftType::Item);
  EXPECT_EQ(item->after_item->id, 12u);
  EXPECT_EQ(item->after_item->count, 3);
  EXPECT_EQ(item->add_count, 2);
}

TEST(GiftResultTest, EveryMemberTravelsUnderItsKey) {
  // The union key and the gift type are separate numberings and must not be derived from each
  // other: ItemResult travels under key 4, while eGiftType::Item is written as 2 where it is a
  // field value, as in the item trade request's golden bytes.
  struct Case {
    std::unique_ptr<GiftResultBase> gift;
    std::uint8_t key;
    eGiftType type;
    // Expected number of entries in the body's map, so a member added to or dropped from a field
    // list shows up here.
    std::size_t entries;
  };
  Case cases[] = {
      {std::make_unique<UnitResult>(UnitData(3, 1, 50, 2), -1), 0, eGiftType::Unit, 2},
      {std::make_unique<GoodsResult>(GoodsData(4001, 90, engine::DateTime(2024, 1, 1)), -10), 1, eGiftType::Goods, 2},
      {std::make_unique<UnitItemResult>(UnitItemData(9, 1, 2, 3)), 2, eGiftType::UnitItem, 1},
      {std::make_unique<AvatarExpResult>(AvatarData(0, 1, 1200, 5, 0, 0, 0, 0, 0), 200, 1), 3, eGiftType::AvatarExp, 4},
      {std::make_unique<ItemResult>(ItemData(7, 1), 1), 4, eGiftType::Item, 2},
      {std::make_unique<InventoryResult>(20, 30, 10), 5, eGiftType::Inventory, 3},
      {std::make_unique<HouseObjectResult>(House_ObjectData{1, 2, 3, 90, 700}, 1), 6, eGiftType::HouseObject, 2},
  };
  for (Case& c : cases) {
    // Taken before the move below: afterwards c.gift is null, and typeid of a dereferenced null
    // pointer throws std::bad_typeid.
    const std::type_index type = typeid(*c.gift);
    const Bytes bytes = EncodeGift(std::move(c.gift));
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0x92);
    // Keys 0 to 6 are below 128, so each fits in the single byte after the array header.
    EXPECT_EQ(bytes[1], c.key);
    EXPECT_EQ(oracle::Keys(bytes).size(), c.entries) << int{c.key};
    const auto back = ProtocolSerializer::Deserialize<GiftResultBase>(bytes);
    ASSERT_TRUE(back.ok());
    // A decode can succeed and still hold null, as with an unknown key, so this has to stop the
    // test before the typeid below.
    ASSERT_NE(back.value(), nullptr);
    EXPECT_EQ(std::type_index(typeid(*back.value())), type);
    EXPECT_EQ(back.value()->gift_type(), c.type);
    // Encoding the decoded object again must give identical bytes; a member lost or altered while
    // reading would differ here even though class and type match.
    EXPECT_EQ(ProtocolSerializer::Serialize<GiftResultBase>(back.value()).value(), bytes);
  }
  // AvatarExpResult takes the experience and level after the change from the avatar.
  const AvatarExpResult exp(AvatarData(0, 1, 1200, 5, 0, 0, 0, 0, 0), 200, 1);
  EXPECT_EQ(exp.after_exp, 1200);
  EXPECT_EQ(exp.after_level, 5);
}

// Unknown keys give empty entries without stopping the list.
TEST(GiftResultTest, UnknownKeysInTheMiddleOfAList) {
  GiftList first;
  first.push_back(std::make_unique<ItemResult>(ItemData(12, 3), 2));
  // A map of two whose first key is "results", holding an array of four (94). The entries appended
  // below must add up to exactly four, or the key that follows would be read as an entry.
  Bytes bytes = Hex("82 A7 72 65 73 75 6C 74 73 94");
  const Bytes item = EncodeGift(std::make_unique<ItemResult>(ItemData(12, 3), 2));
  bytes.insert(bytes.end(), item.begin(), item.end());
  // Key 7 is one past the last known key and -1 lies below the first. Both bodies must be skipped
  // whole, including the nested maps of the first, for the goods entry after them to be found.
  const Bytes unknown =
      Hex("92 07 82 A1 61 91 81 A1 62 C0 A1 63 80 92 FF 80");  // [7, {a: [{b: nil}], c: {}}], [-1, {}]
  bytes.insert(bytes.end(), unknown.begin(), unknown.end());
  const Bytes goods = EncodeGift(std::make_unique<GoodsResult>(GoodsData(4000, 5, engine::DateTime()), 5));
  bytes.insert(bytes.end(), goods.begin(), goods.end());
  // The second key, after_influence, holds a map with one entry of the same name. CA starts a
  // 32-bit float, and 3F 80 00 00 is 1.0.
  const Bytes tail =
      Hex("AF 61 66 74 65 72 5F 69 6E 66 6C 75 65 6E 63 65 81 AF 61 66 74 65 72 5F 69 6E 66 6C 75 65 "
          "6E 63 65 CA 3F 80 00 00");
  bytes.insert(bytes.end(), tail.begin(), tail.end());

  const auto decoded = wire_test::DecodeWith<GiftResults>(bytes);
  ASSERT_TRUE(decoded.ok) << decoded.error.message;
  EXPECT_EQ(decoded.consumed, bytes.size());
  const GiftList& results = *decoded.value.results;
  // Unknown entries keep their places as null pointers, so positions match the wire and code
  // walking the list has to expect null.
  ASSERT_EQ(results.size(), 4u);
  EXPECT_NE(dynamic_cast<const ItemResult*>(results[0].get()), nullptr);
  EXPECT_EQ(results[1], nullptr);
  EXPECT_EQ(results[2], nullptr);
  EXPECT_NE(dynamic_cast<const GoodsResult*>(results[3].get()), nullptr);
  EXPECT_EQ(decoded.value.after_influence->after_influence, 1.0f);
}

TEST(GiftResultTest, MalformedUnionFailsTheWholeDecode) {
  // One element, three elements, and a map instead of an array. The second carries a known key and
  // a readable body, yet the wrong length alone is enough to refuse it.
  for (const char* bad : {"91 04", "93 04 80 00", "80"}) {
    const auto decoded = ProtocolSerializer::Deserialize<GiftResultBase>(Hex(bad));
    ASSERT_FALSE(decoded.ok()) << bad;
    EXPECT_EQ(decoded.error().message, "Invalid Union data was detected. Type:global::Shared.GiftResultBase") << bad;
  }
  // Inside a bundle as well: no partial bundle is delivered.
  EXPECT_FALSE(wire_test::DecodeWith<GiftResults>(Hex("81 A7 72 65 73 75 6C 74 73 91 91 04")).ok);
}

// Claims the type of ItemResult without being one, so encoding it shows that the key is chosen by
// class and not by gift_type().
struct NotAMember final : GiftResultBase {
  eGiftType gift_type() const override { return eGiftType::Item; }
};

TEST(GiftResultTest, BundleListsAndAbsentEntries) {
  // A new bundle has an empty list; a decoded one without the key has none.
  EXPECT_TRUE(GiftResults{}.results && GiftResults{}.results->empty());
  // An empty map is a valid bundle, so a receiver has to check that the list exists before walking
  // it.
  const auto bare = wire_test::DecodeWith<GiftResults>(Hex("80"));
  ASSERT_TRUE(bare.ok);
  EXPECT_FALSE(bare.value.results);

  // An absent entry, and a value of a class outside the table, are nil.
  GiftList list;
  list.push_back(nullptr);
  list.push_back(std::make_unique<NotAMember>());
  const GiftResults bundle(std::move(list), std::nullopt);
  // Both entries become C0 and the array still counts two (92), so neither is dropped. The missing
  // influence is written as nil under its key.
  EXPECT_EQ(ProtocolSerializer::Serialize<GiftResults>(bundle).value(),
            Hex("82 A7 72 65 73 75 6C 74 73 92 C0 C0 AF 61 66 74 65 72 5F 69 6E 66 6C 75 65 6E 63 65 C0"));
}

}  // namespace
