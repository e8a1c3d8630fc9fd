/*
 * Pins the MessagePack form of the game table set and of the union of its envelopes. An expected
 * byte string is built by hand or from a plain encoding of the body, then compared with what the
 * wire_test helpers encode or decode. The set is a map that tolerates missing and unknown keys,
 * while the union is a two-element array of key and body whose length must match. An unknown union
 * key is no error and gives a null pointer; another array length fails the decode.
 */
#include "src/net/messages/game_table_all.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "src/net/messages/game_table_info_union.h"
#include "tests/net/wire_test_support.h"

namespace {

using Shared::GameTableAll;
using Shared::GameTableInfoBase;
using wire_test::Bytes;
using wire_test::DecodeWith;
using wire_test::EncodeWith;
using wire_test::Hex;

using Union = std::unique_ptr<GameTableInfoBase>;

// Every envelope member of the set, by pointer.
template <class F>
void ForEachEnvelope(const GameTableAll& set, F&& each) {
  // Apply hands over the field descriptors as separate arguments. The unnamed first one is
  // major_table_version, a plain integer without has_value(), so it has to stay first in Fields();
  // the fold then calls each once per remaining field with its key and whether it is present.
  GameTableAll::Fields().Apply(
      [&](const auto&, const auto&... field) { (each(field.name, (set.*field.member).has_value()), ...); });
}

// The keys in the order the servers write them, spelled out here rather than
// read from the set's own field table, so two keys swapped there show.
// clang-format off
constexpr std::string_view kKeys[] = {
    "major_table_version",   "config_table",           "goods_table",          "const_game_table",
    "config_battle_table",   "item_table",             "item_price_table",     "avatar_skill_table",
    "avatar_level_table",    "avatar_table",           "building_info_table",  "room_info_table",
    "town_valid_info_table", "config_town_table",      "common_land_table",    "quest_table",
    "quiz_table",            "quest_man_table",        "config_quest_table",   "picture_address_table",
    "quest_event_table",     "trail_spot_table",       "buff_table",           "inventory_level_table",
    "avatar_price_table",    "fishing_spot_table",     "rankingtypeto_fish_table", "fish_synthetic_table",
    "config_fish_synthetic_table", "ebike_spot_table", "ebike_result_table",   "event_info_table",
    "fish_synthetic_result_table", "randombox_table",  "roulette_info_table",  "roulette_reward_table",
    "config_house_table",    "house_object_table",     "house_store_table",    "house_bean_info_table",
    "house_extend_table",    "fish_synthetic_result_parts_table", "house_bean_result_table", "house_interior_table",
    "house_level_table",     "house_buff_table"};
// clang-format on

TEST(GameTableAllTest, AnEmptySetIsWrittenWithEveryKeyInOrderAndNil) {
  // 46 is 0x2E, the count in the map 16 header DE 00 2E below. A table added to the set needs a
  // new key in kKeys, this number and that header together.
  static_assert(std::size(kKeys) == 46);
  Bytes expected = Hex("DE 00 2E");
  for (const std::string_view name : kKeys) {
    // A fixstr up to 31 bytes, a str8 beyond (fish_synthetic_result_parts_table).
    if (name.size() <= 31) {
      // The length sits in the low five bits of the tag: config_table has 12 characters, so its
      // tag is 0xA0 | 12 = 0xAC.
      expected.push_back(static_cast<std::uint8_t>(0xA0 | name.size()));
    } else {
      expected.push_back(0xD9);
      // The 33 characters of the long key give D9 21.
      expected.push_back(static_cast<std::uint8_t>(name.size()));
    }
    expected.insert(expected.end(), name.begin(), name.end());
    // The version is a number and is written as 0 when unset; an envelope that is absent is
    // written as nil, so its key still travels.
    expected.push_back(name == "major_table_version" ? 0x00 : 0xC0);
  }
  EXPECT_EQ(wire_test::ToHex(EncodeWith(GameTableAll{})), wire_test::ToHex(expected));
}

TEST(GameTableAllTest, ReadsAnyMapOfItsKeysAndSkipsTheRest) {
  // 0x80 is a map with no entries: decoding succeeds and leaves the version at 0 and the envelopes
  // absent.
  const auto empty = DecodeWith<GameTableAll>(Hex("80"));
  ASSERT_TRUE(empty.ok);
  EXPECT_EQ(empty.value.major_table_version, 0);
  ForEachEnvelope(empty.value, [](std::string_view name, bool present) { EXPECT_FALSE(present) << name; });

  // An unknown member holding a map of arrays, then the configuration table's
  // new envelope, then the version.
  const Bytes only_config = Hex(
      "83 A4 6E 65 77 73 81 A1 61 92 91 01 90"
      " AC 63 6F 6E 66 69 67 5F 74 61 62 6C 65 83 A4 73 70 65 63 C0 AD 74 61 62 6C 65 5F 76 65 72 73 69 6F 6E 00"
      " A5 67 72 6F 75 70 01"
      " B3 6D 61 6A 6F 72 5F 74 61 62 6C 65 5F 76 65 72 73 69 6F 6E 05");
  // The three entries read {news: {a: [[1], []]}, config_table: {spec: nil, table_version: 0,
  // group: 1}, major_table_version: 5}. The unknown one comes first, so a skip that stopped short
  // inside its nested arrays would misread the keys after it.
  const auto set = DecodeWith<GameTableAll>(only_config);
  ASSERT_TRUE(set.ok) << set.error.message;
  // Full consumption shows that the skipped value was walked to its very end.
  EXPECT_EQ(set.consumed, only_config.size());
  EXPECT_EQ(set.value.major_table_version, 5);
  ForEachEnvelope(set.value,
                  [](std::string_view name, bool present) { EXPECT_EQ(present, name == "config_table") << name; });
}

TEST(GameTableInfoUnionTest, WritesItsTwelveEnvelopesUnderTheirKeysAndOthersAsNil) {
  Union room = std::make_unique<Shared::RoomInfoTableInfo>();
  // ToHex puts a space after each byte, so six characters cover two bytes: an array of two and key
  // 11.
  EXPECT_EQ(wire_test::ToHex(EncodeWith(room)).substr(0, 6), "92 0B ");
  // The body after the key is the same as the envelope encoded on its own; the union adds nothing
  // but the two bytes in front.
  EXPECT_EQ(EncodeWith(room), [&] {
    Bytes expected = Hex("92 0B");
    const Bytes body = EncodeWith(Shared::RoomInfoTableInfo{});
    expected.insert(expected.end(), body.begin(), body.end());
    return expected;
  }());
  Union quests = std::make_unique<Shared::QuestTableInfo>();
  // QuestTableInfo shares the base class but has no key in this union, so it is written just like
  // an empty pointer, without an error.
  EXPECT_EQ(EncodeWith(quests), Hex("C0"));
  EXPECT_EQ(EncodeWith(Union{}), Hex("C0"));
}

TEST(GameTableInfoUnionTest, ReadsItsKeysSkipsOthersAndRefusesAnotherArrayLength) {
  const Bytes body = EncodeWith(Shared::ConfigTownTableInfo{});
  // Key 5 selects the class to create; the dynamic_cast below checks that choice, as the base
  // pointer alone would not show it.
  Bytes known = Hex("92 05");
  known.insert(known.end(), body.begin(), body.end());
  const auto town = DecodeWith<Union>(known);
  ASSERT_TRUE(town.ok);
  EXPECT_NE(dynamic_cast<Shared::ConfigTownTableInfo*>(town.value.get()), nullptr);

  // The same body under key 12, which has no class. The reader must still step over the body, or
  // the value that follows in a longer stream would start in the wrong place.
  Bytes unknown = Hex("92 0C");
  unknown.insert(unknown.end(), body.begin(), body.end());
  const auto skipped = DecodeWith<Union>(unknown);
  ASSERT_TRUE(skipped.ok);
  EXPECT_EQ(skipped.value, nullptr);
  EXPECT_EQ(skipped.consumed, unknown.size());

  // 0x91 announces one element, a key without a body. Even with a known key this is refused,
  // unlike the unknown key above.
  const auto refused = DecodeWith<Union>(Hex("91 05"));
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.error.message, "Invalid Union data was detected. Type:global::Shared.GameTableInfoBase");
}

}  // namespace
