#include "src/net/messages/game_table_all.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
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
  GameTableAll::Fields().Apply(
      [&](const auto&, const auto&... field) { (each(field.name, (set.*field.member).has_value()), ...); });
}

TEST(GameTableAllTest, AnEmptySetIsWrittenWithEveryKeyInOrderAndNil) {
  const Bytes bytes = EncodeWith(GameTableAll{});
  Bytes expected = Hex("DE 00 2E");
  std::size_t keys = 0;
  GameTableAll::Fields().Apply([&](const auto&... field) {
    (
        [&] {
          const std::string_view name = field.name;
          if (name.size() <= 31) {
            expected.push_back(static_cast<std::uint8_t>(0xA0 | name.size()));
          } else {
            expected.push_back(0xD9);
            expected.push_back(static_cast<std::uint8_t>(name.size()));
          }
          expected.insert(expected.end(), name.begin(), name.end());
          expected.push_back(name == "major_table_version" ? 0x00 : 0xC0);
          ++keys;
        }(),
        ...);
  });
  EXPECT_EQ(keys, 46u);
  EXPECT_EQ(wire_test::ToHex(bytes), wire_test::ToHex(expected));
  // The one key longer than a fixstr holds.
  const std::string longest = "fish_synthetic_result_parts_table";
  const Bytes str8 = Hex("D9 21");
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), str8.begin(), str8.end()), bytes.end());
  EXPECT_EQ(longest.size(), 0x21u);
}

TEST(GameTableAllTest, ReadsAnyMapOfItsKeysAndSkipsTheRest) {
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
  const auto set = DecodeWith<GameTableAll>(only_config);
  ASSERT_TRUE(set.ok) << set.error.message;
  EXPECT_EQ(set.consumed, only_config.size());
  EXPECT_EQ(set.value.major_table_version, 5);
  ForEachEnvelope(set.value,
                  [](std::string_view name, bool present) { EXPECT_EQ(present, name == "config_table") << name; });
}

TEST(GameTableInfoUnionTest, WritesItsTwelveEnvelopesUnderTheirKeysAndOthersAsNil) {
  Union room = std::make_unique<Shared::RoomInfoTableInfo>();
  EXPECT_EQ(wire_test::ToHex(EncodeWith(room)).substr(0, 6), "92 0B ");
  EXPECT_EQ(EncodeWith(room), [&] {
    Bytes expected = Hex("92 0B");
    const Bytes body = EncodeWith(Shared::RoomInfoTableInfo{});
    expected.insert(expected.end(), body.begin(), body.end());
    return expected;
  }());
  Union quests = std::make_unique<Shared::QuestTableInfo>();
  EXPECT_EQ(EncodeWith(quests), Hex("C0"));
  EXPECT_EQ(EncodeWith(Union{}), Hex("C0"));
}

TEST(GameTableInfoUnionTest, ReadsItsKeysSkipsOthersAndRefusesAnotherArrayLength) {
  const Bytes body = EncodeWith(Shared::ConfigTownTableInfo{});
  Bytes known = Hex("92 05");
  known.insert(known.end(), body.begin(), body.end());
  const auto town = DecodeWith<Union>(known);
  ASSERT_TRUE(town.ok);
  EXPECT_NE(dynamic_cast<Shared::ConfigTownTableInfo*>(town.value.get()), nullptr);

  Bytes unknown = Hex("92 0C");
  unknown.insert(unknown.end(), body.begin(), body.end());
  const auto skipped = DecodeWith<Union>(unknown);
  ASSERT_TRUE(skipped.ok);
  EXPECT_EQ(skipped.value, nullptr);
  EXPECT_EQ(skipped.consumed, unknown.size());

  const auto refused = DecodeWith<Union>(Hex("91 05"));
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.error.message, "Invalid Union data was detected. Type:global::Shared.GameTableInfoBase");
}

}  // namespace
