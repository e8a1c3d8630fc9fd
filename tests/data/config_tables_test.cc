/*
 * Checks the wire form of configuration and unit data and the tables built from it. Typed tests
 * cover the two kinds of envelope, one with a list of rows and one with a single row. Row tests
 * pack a distinct value for each column with msgpack-cxx, decode it, compare the members and
 * encode the row again for a byte comparison. The table tests then cover lookup by key, refusal of
 * repeated keys, registration by base type, and the banned-word pattern that the joins of all such
 * tables share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <msgpack.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/date_time.h"
#include "platform/msgpack/reader.h"
#include "src/data/bad_words_table_base.h"
#include "src/data/config_battle_table_base.h"
#include "src/data/config_fish_synthetic_table_base.h"
#include "src/data/config_house_table_base.h"
#include "src/data/config_quest_table_base.h"
#include "src/data/config_table_base.h"
#include "src/data/config_town_table_base.h"
#include "src/data/config_unregister_table_base.h"
#include "src/data/const_game_table_base.h"
#include "src/data/game_table_manager_base.h"
#include "src/data/picture_address_table_base.h"
#include "src/data/player_init_table_base.h"
#include "src/data/unit_grade_table_base.h"
#include "src/data/unit_level_table_base.h"
#include "src/data/unit_table_base.h"
#include "src/net/codec.h"
#include "tests/data/table_test_support.h"

namespace Shared {
namespace {

using table_test::Bytes;
using table_test::Encode;
using table_test::MakeTable;
using table_test::Packer;
using table_test::ToBytes;

// Bytes written by msgpack-cxx, an independent writer.
Bytes Packed(const std::function<void(Packer&)>& write) {
  // The packer writes straight into the buffer, so both live here and the result is copied out as
  // Bytes before they go.
  msgpack::sbuffer buffer;
  Packer packer(buffer);
  write(packer);
  return ToBytes(buffer);
}

// The value and the number of bytes read.
template <class T>
std::pair<T, std::size_t> Decode(const Bytes& bytes) {
  // The count is the input size minus what the reader has left, which shows whether it stopped at
  // the end of the value: for the bytes C0 80 read as an absent envelope it is 1. A failed read is
  // reported with EXPECT, because gtest's ASSERT macros work only in functions returning void, so
  // the caller still gets a value back.
  pack::Reader reader(bytes);
  T value{};
  EXPECT_TRUE(MessagePack::Formatter<T>::Deserialize(reader, value)) << reader.error().message;
  return {std::move(value), bytes.size() - reader.remaining()};
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// --- the two kinds of envelope

struct ListKind {
  using Info = PictureAddressTableInfo;
  // ListKind and SpecKind offer the same members, so one typed test serves both. Both keys have
  // four letters, which is why the two kinds share the same expected envelope size.
  static constexpr const char* kKey = "rows";
  static constexpr const char* kOtherKey = "spec";
  static bool Has(const Info& info) { return info.rows.has_value(); }
  // One row of index 9, as the envelope's first value.
  static void PackData(Packer& p) {
    // Writes the value alone. The caller packs the key first, either the right one or one that the
    // reader should skip.
    p.pack_array(1);
    p.pack_map(1);
    p.pack("index");
    p.pack(9);
  }
  static std::int32_t DataKey(const Info& info) { return info.rows->at(0).index; }
};

// Here the value is the row's map itself, without an array around it. PackData and DataKey must
// agree on the same column and on the number 9.
struct SpecKind {
  using Info = ConfigTableInfo;
  static constexpr const char* kKey = "spec";
  static constexpr const char* kOtherKey = "rows";
  static bool Has(const Info& info) { return info.spec.has_value(); }
  // A row whose friends_list_max is 9.
  static void PackData(Packer& p) {
    p.pack_map(1);
    p.pack("friends_list_max");
    p.pack(9);
  }
  static std::int32_t DataKey(const Info& info) { return info.spec->friends_list_max; }
};

template <class Kind>
class TableInfoWireTest : public ::testing::Test {};
using Kinds = ::testing::Types<ListKind, SpecKind>;
// Each test below runs twice, with TypeParam being ListKind and then SpecKind.
TYPED_TEST_SUITE(TableInfoWireTest, Kinds);

TYPED_TEST(TableInfoWireTest, NewEnvelopeIsTheTwentyNineByteMapAndAbsentOneIsNil) {
  using Info = typename TypeParam::Info;
  using namespace std::string_literals;
  // The s suffix makes these std::string literals, which keep the zero byte after table_version;
  // as a plain C string the text would end there. The sizes are 1 for the map header, 5 for the
  // data key, 1 for nil, 14 for table_version, 1 for its zero, 6 for group and 1 for its value,
  // together 29.
  const std::string text = "\x83\xA4"s + TypeParam::kKey +
                           "\xC0\xAD"
                           "table_version"
                           "\x00\xA5"
                           "group"
                           "\x01"s;
  const Bytes expected(text.begin(), text.end());
  ASSERT_EQ(expected.size(), 29u);
  EXPECT_EQ(Encode(Info{}), expected);

  EXPECT_EQ(Encode(std::optional<Info>{}), Bytes{0xC0});
  // The byte 80 after the nil is there to be left unread. Reading an absent envelope consumes one
  // byte and does not go on to the empty map.
  const auto [absent, read] = Decode<std::optional<Info>>(Bytes{0xC0, 0x80});
  EXPECT_FALSE(absent.has_value());
  EXPECT_EQ(read, 1u);
}

TYPED_TEST(TableInfoWireTest, MissingEntriesReadAsZeroNotAsTheConstructorDefaults) {
  // 80 is a map without entries. A newly made envelope writes group 1, as the test above shows, so
  // the 0 expected here has to come from the read itself and not from the constructor.
  const auto [info, read] = Decode<typename TypeParam::Info>(Bytes{0x80});
  EXPECT_EQ(read, 1u);
  EXPECT_FALSE(TypeParam::Has(info));
  EXPECT_EQ(info.table_version, 0);
  EXPECT_EQ(static_cast<std::int32_t>(info.group), 0);
}

TYPED_TEST(TableInfoWireTest, SkipsTheOtherKindsKeyAndAKeyOfAnotherCase) {
  // Keys are matched by exact spelling. The data packed under the wrong key is well formed for
  // this kind, so if the key were accepted the value would turn up in the info.
  for (const std::string key : {TypeParam::kOtherKey, std::string(TypeParam::kKey) == "rows" ? "Rows" : "Spec"}) {
    const auto [info, read] = Decode<typename TypeParam::Info>(Packed([&](Packer& p) {
      p.pack_map(1);
      p.pack(key);
      TypeParam::PackData(p);
    }));
    EXPECT_FALSE(TypeParam::Has(info)) << key;
  }
}

TYPED_TEST(TableInfoWireTest, ReadsEntriesInAnyOrder) {
  using Info = typename TypeParam::Info;
  // A map16 header, entries out of order, a nested unknown value and a
  // repeated version.
  const Bytes body = Packed([](Packer& p) {
    // Five entries without a map header: group, table_version, nested, the data key, and
    // table_version again. The value of nested is a map holding an array of an empty map and a
    // one-element array, so skipping it takes several levels.
    p.pack("group");
    p.pack(7);
    p.pack("table_version");
    p.pack(1);
    p.pack("nested");
    p.pack_map(1);
    p.pack("a");
    p.pack_array(2);
    p.pack_map(0);
    p.pack_array(1);
    p.pack(1);
    p.pack(TypeParam::kKey);
    TypeParam::PackData(p);
    p.pack("table_version");
    p.pack(-300);
  });
  // The header is written by hand because msgpack-cxx would choose the one-byte form 85 for five
  // entries. DE is followed by the count in two bytes, high byte first.
  const Bytes input = Concat({{0xDE, 0x00, 0x05}, body, {0xC0}});

  pack::Reader reader(input);
  Info info;
  ASSERT_TRUE(MessagePack::Formatter<Info>::Deserialize(reader, info)) << reader.error().message;
  EXPECT_EQ(reader.remaining(), 1u);  // the byte after the map is not read
  ASSERT_TRUE(TypeParam::Has(info));
  EXPECT_EQ(TypeParam::DataKey(info), 9);
  // The later of the two versions wins, so -300 replaces the 1 read before it.
  EXPECT_EQ(info.table_version, -300);
  EXPECT_EQ(static_cast<std::int32_t>(info.group), 7);

  // A group without a name is written back unchanged, after the data.
  const Bytes written = Encode(info);
  // Group is the last entry written, and a number this small takes one byte, so the 7 is the final
  // byte of the envelope.
  EXPECT_EQ(written.back(), 0x07);
  EXPECT_EQ(Decode<Info>(written).first.table_version, -300);
}

TYPED_TEST(TableInfoWireTest, WrongValueTypeFailsTheRead) {
  using Info = typename TypeParam::Info;
  // Three ways to fail: a text where the version number belongs, a number where the rows or the
  // row belong, and a header that announces three entries while the input ends after the first
  // key.
  for (const Bytes& bytes : {Packed([](Packer& p) {
                               p.pack_map(1);
                               p.pack("table_version");
                               p.pack("7");
                             }),
                             Packed([](Packer& p) {
                               p.pack_map(1);
                               p.pack(TypeParam::kKey);
                               p.pack(1);
                             }),
                             Bytes{0x83, 0xA5, 'g', 'r', 'o', 'u', 'p'}}) {
    // Reads directly, since the Decode helper would count a failed read as a test failure.
    pack::Reader reader(bytes);
    Info info;
    EXPECT_FALSE(MessagePack::Formatter<Info>::Deserialize(reader, info));
  }
}

TEST(ListTableInfoWireTest, EmptyRowListStaysAnEmptyList) {
  const auto [info, read] = Decode<PictureAddressTableInfo>(Bytes{0x81, 0xA4, 'r', 'o', 'w', 's', 0x90});
  ASSERT_TRUE(info.rows.has_value());
  EXPECT_TRUE(info.rows->empty());
  const Bytes written = Encode(info);
  // The map header takes one byte and the key five, so index 6 is the first byte of the value. 90
  // is an empty array, where an absent list would be written as C0.
  EXPECT_EQ(written[6], 0x90);
}

// --- rows: every key lands in its own member, and the row is written back
// byte for byte as an independent writer writes it in wire order.

template <class T>
struct FieldCase {
  // The macros below make this from the member's name, so key and member are spelled the same.
  const char* key;
  // Writes the field's distinct value for position n.
  std::function<void(Packer&, int n)> pack;
  // Must accept exactly what pack writes for the same n; the two are called with equal positions.
  std::function<bool(const T&, int n)> holds;
};

// n is a day of January 2024, so a date column has to stand within the first 31 positions of its
// row.
engine::DateTime DateOf(int n) { return engine::DateTime(2024, 1, n, 0, 0, 0, 0, engine::DateTimeKind::Utc); }

std::chrono::system_clock::time_point TimePointOf(int n) {
  // Must name the same moment as DateOf(n), because a date is packed from here and compared with
  // the other. n = 1 gives the base second, and each further n adds 86400 seconds, one day.
  return std::chrono::system_clock::time_point(std::chrono::seconds(1704067200 + (n - 1) * 86400));
}

// The column's position is its value, so two members swapped in the reader show up as wrong
// numbers. std::cmp_equal compares signed and unsigned members with the int n by value, without
// the conversion that == would apply.
#define INT_FIELD(T, name)                                                                                   \
  FieldCase<T> {                                                                                             \
#name, [](Packer & p, int n) { p.pack(n); }, [](const T& r, int n) { return std::cmp_equal(r.name, n); } \
  }
// Packs the bare position, whether or not the enum has a name for it, and compares the number
// behind the member.
#define ENUM_FIELD(T, name)                                                                                      \
  FieldCase<T> {                                                                                                 \
#name, [](Packer & p, int n) { p.pack(n); }, [](const T& r, int n) { return static_cast<int>(r.name) == n; } \
  }
// Adding a half gives a number that a float holds exactly, so == is enough: position 20 travels as
// 20.5. pack_float fixes the 32-bit form, which the byte comparison in ExpectRow relies on.
#define FLOAT_FIELD(T, name)                                                   \
  FieldCase<T> {                                                               \
#name, [](Packer& p, int n) { p.pack_float(static_cast<float>(n) + 0.5f); }, \
        [](const T& r, int n) { return r.name == static_cast<float>(n) + 0.5f; } \
  }
// Ignores the position, as a bool has too few values to carry it. True is used because false is
// also what a missing entry would leave.
#define BOOL_FIELD(T, name)                                                              \
  FieldCase<T> {                                                                         \
#name, [](Packer & p, int) { p.pack(true); }, [](const T& r, int) { return r.name; } \
  }
// Position 6 gives "t6". Where the member is an optional, an absent text compares unequal and
// fails the case.
#define TEXT_FIELD(T, name)                                                                                        \
  FieldCase<T> {                                                                                                   \
#name, [](Packer & p,                                                                                          \
              int n) { p.pack("t" + std::to_string(n)); }, [](const T& r,                                          \
                                                              int n) { return r.name == "t" + std::to_string(n); } \
  }
// Three numbers of different encoded widths and signs: position 4 gives 4, -4 and 400000.
#define LIST_FIELD(T, name)                                                              \
  FieldCase<T> {                                                                         \
#name, [](Packer& p, int n) { p.pack(std::vector<std::int32_t>{n, -n, 100000 * n}); }, \
        [](const T& r, int n) { return r.name == std::vector<std::int32_t>{n, -n, 100000 * n}; } \
  }
// Goes in as a system_clock time point, which msgpack-cxx writes as its timestamp extension, and
// must come out as the engine's DateTime.
#define DATE_FIELD(T, name)                                                                                         \
  FieldCase<T> {                                                                                                    \
#name, [](Packer & p, int n) { p.pack(TimePointOf(n)); }, [](const T& r, int n) { return r.name == DateOf(n); } \
  }

// The fields must be listed in wire order and in full, because the row is encoded again and
// compared byte for byte. A column left out or out of place here fails that comparison even if
// each member was read correctly.
template <class T>
void ExpectRow(const std::vector<FieldCase<T>>& fields) {
  const Bytes bytes = Packed([&](Packer& p) {
    p.pack_map(static_cast<std::uint32_t>(fields.size()));
    for (std::size_t i = 0; i < fields.size(); ++i) {
      p.pack(fields[i].key);
      // Positions start at 1, so no number column is sent as 0, the value it would also have if
      // the reader had missed it.
      fields[i].pack(p, static_cast<int>(i) + 1);
    }
  });
  const auto [row, read] = Decode<T>(bytes);
  // The whole input must be used up; a shorter count would mean that the read stopped early.
  EXPECT_EQ(read, bytes.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_TRUE(fields[i].holds(row, static_cast<int>(i) + 1)) << fields[i].key;
  }
  EXPECT_EQ(Encode(row), bytes);
}

TEST(ConfigRowsTest, GeneralConfigurationRow) {
  using T = config_spec;
  // Eleven columns, so the map header still fits in one byte, 8B.
  ExpectRow<T>({INT_FIELD(T, avatar_max_level), INT_FIELD(T, fishing_max_cnt), INT_FIELD(T, ebike_max_cnt),
                INT_FIELD(T, fishing_play_time), INT_FIELD(T, fishing_start_time),
                INT_FIELD(T, friends_invite_send_max), INT_FIELD(T, friends_invite_receive_max),
                INT_FIELD(T, friends_invite_duedate), INT_FIELD(T, friends_list_max),
                INT_FIELD(T, friends_search_list_max), INT_FIELD(T, friends_invite_retry_duedate)});
}

TEST(ConfigRowsTest, TownConfigurationRow) {
  using T = config_town_spec;
  // Eighteen columns are past the fifteen that a one-byte map header can count, so this row also
  // covers the three-byte header in both directions.
  ExpectRow<T>({INT_FIELD(T, area_0_max_x), INT_FIELD(T, area_0_max_y), INT_FIELD(T, area_1_max_x),
                INT_FIELD(T, area_1_max_y), INT_FIELD(T, area_2_max_x), INT_FIELD(T, area_2_max_y),
                INT_FIELD(T, area_3_max_x), INT_FIELD(T, area_3_max_y), INT_FIELD(T, area_4_max_x),
                INT_FIELD(T, area_4_max_y), INT_FIELD(T, area_5_max_x), INT_FIELD(T, area_5_max_y),
                INT_FIELD(T, area_6_max_x), INT_FIELD(T, area_6_max_y), INT_FIELD(T, area_7_max_x),
                INT_FIELD(T, area_7_max_y), INT_FIELD(T, area_8_max_x), INT_FIELD(T, area_8_max_y)});
}

TEST(ConfigRowsTest, HouseConfigurationRow) {
  using T = config_house_spec;
  ExpectRow<T>({INT_FIELD(T, front_yard_min_x), INT_FIELD(T, front_yard_min_y), INT_FIELD(T, front_yard_max_level),
                INT_FIELD(T, invite_msg_expire_minute), INT_FIELD(T, invite_msg_max), INT_FIELD(T, user_block_max),
                INT_FIELD(T, ground_cell_x_base), INT_FIELD(T, ground_cell_y_base), INT_FIELD(T, home_cell_x_base),
                INT_FIELD(T, home_cell_y_base), INT_FIELD(T, max_harvest_ratio)});
}

TEST(ConfigRowsTest, QuestConfigurationRow) {
  using T = config_quest_spec;
  // The two dates stand at positions 4 and 5, which makes them 4 and 5 January 2024, and the text
  // at position 6 is "t6".
  ExpectRow<T>({INT_FIELD(T, qman_min), INT_FIELD(T, qman_max), INT_FIELD(T, qman_max_position),
                DATE_FIELD(T, nft_domincard_start_date), DATE_FIELD(T, nft_domincard_end_date),
                TEXT_FIELD(T, vq_quest_group), INT_FIELD(T, max_vq_quest)});
}

TEST(ConfigRowsTest, FishSynthesisConfigurationRow) {
  using T = config_fish_synthetic_spec;
  // The list comes first, so it carries 1, -1 and 100000, and the numbers after it run from 2 to
  // 19.
  ExpectRow<T>({LIST_FIELD(T, slot_available_value), INT_FIELD(T, min_fish_slot), INT_FIELD(T, max_fish_slot),
                INT_FIELD(T, max_item_slot), INT_FIELD(T, max_ratio), INT_FIELD(T, price_type),
                INT_FIELD(T, body_color_max), INT_FIELD(T, eye_max), INT_FIELD(T, lip_max), INT_FIELD(T, leg_max),
                INT_FIELD(T, cloth_max), INT_FIELD(T, accessory_1_max), INT_FIELD(T, accessory_2_max),
                INT_FIELD(T, eye_type_max), INT_FIELD(T, lip_type_max), INT_FIELD(T, max_inven_count),
                INT_FIELD(T, nft_price_type), INT_FIELD(T, nft_price_value), INT_FIELD(T, bg_color_max)});
}

TEST(ConfigRowsTest, WithdrawalPlayerInitialBannedWordAndPictureAddressRows) {
  ExpectRow<config_unregister_spec>(
      {INT_FIELD(config_unregister_spec, first_keep_day), INT_FIELD(config_unregister_spec, second_keep_day)});
  using P = player_init_spec;
  // The two enum columns carry their positions 2 and 5 as plain numbers.
  ExpectRow<P>({INT_FIELD(P, id), ENUM_FIELD(P, gift_type), INT_FIELD(P, gift_id), INT_FIELD(P, gift_sub_id),
                ENUM_FIELD(P, gift_count_type), INT_FIELD(P, gift_count), INT_FIELD(P, gift_expired_sec)});
  ExpectRow<bad_words_spec>({TEXT_FIELD(bad_words_spec, nick)});
  using A = picture_address_spec;
  ExpectRow<A>({INT_FIELD(A, index), INT_FIELD(A, id), TEXT_FIELD(A, address), TEXT_FIELD(A, location),
                TEXT_FIELD(A, type), TEXT_FIELD(A, start_at), TEXT_FIELD(A, end_at)});
}

TEST(ConfigRowsTest, ConstantGameRow) {
  using T = const_game_spec;
  // Integers, one bool and two floats in a single row: the bool stands at position 19, and the
  // floats after it carry 20.5 and 21.5.
  ExpectRow<T>({INT_FIELD(T, rand_max),
                INT_FIELD(T, world_width),
                INT_FIELD(T, world_height),
                INT_FIELD(T, player_city_size_x),
                INT_FIELD(T, player_city_size_y),
                INT_FIELD(T, visible_area_width),
                INT_FIELD(T, visible_area_height),
                INT_FIELD(T, officer_growth_point_id),
                INT_FIELD(T, gold_id),
                INT_FIELD(T, cash_gold_id),
                INT_FIELD(T, make_blueprint_count_max),
                INT_FIELD(T, stat_value_max),
                INT_FIELD(T, search_officer_max),
                INT_FIELD(T, default_medal_upgrade_material_count),
                INT_FIELD(T, officer_exp_point_id),
                INT_FIELD(T, research_unit_max),
                INT_FIELD(T, outgoing_slot_limit),
                INT_FIELD(T, outgoing_location_limit),
                BOOL_FIELD(T, unit_location_front_is_low),
                FLOAT_FIELD(T, job_cancel_return_resource_factor),
                FLOAT_FIELD(T, outgoing_officer_unit_slot_limit),
                INT_FIELD(T, unit_deck_count_limit),
                INT_FIELD(T, unit_deck_name_len),
                INT_FIELD(T, pixels_per_tile_length)});
}

TEST(ConfigRowsTest, BattleConfigurationRow) {
  using T = config_battle_spec;
  // The keys mix upper and lower case and have to be spelled exactly as the members are. The two
  // lists stand at positions 4 and 25, so the second one carries 25, -25 and 2500000.
  ExpectRow<T>({FLOAT_FIELD(T, velocity_Divisor),
                INT_FIELD(T, corps_Default_Officer),
                INT_FIELD(T, corps_Max_Officer),
                LIST_FIELD(T, gathering_option_time_sec),
                INT_FIELD(T, front_Able_Range_Min),
                INT_FIELD(T, front_Able_Range_Max),
                INT_FIELD(T, middle_Able_Range_Min),
                INT_FIELD(T, middle_Able_Range_Max),
                INT_FIELD(T, back_Able_Range_Min),
                INT_FIELD(T, back_Able_Range_Max),
                INT_FIELD(T, front_Defense_Range_Min),
                INT_FIELD(T, front_Defense_Range_Max),
                INT_FIELD(T, middle_Defense_Range_Min),
                INT_FIELD(T, middle_Defense_Range_Max),
                INT_FIELD(T, back_Defense_Range_Min),
                INT_FIELD(T, back_Defense_Range_Max),
                FLOAT_FIELD(T, troops_Velocity_Divisor),
                FLOAT_FIELD(T, corps_Velocity_Factor),
                FLOAT_FIELD(T, order_Add_Attacker),
                FLOAT_FIELD(T, order_Add_Defender),
                FLOAT_FIELD(T, order_Officer_Affect_Factor),
                FLOAT_FIELD(T, order_Officer_None),
                FLOAT_FIELD(T, projectile_Officer_Def_Factor),
                FLOAT_FIELD(T, projectile_Officer_Att_Factor),
                LIST_FIELD(T, factor_by_distance),
                FLOAT_FIELD(T, shot_probability_Officer_Factor),
                FLOAT_FIELD(T, shot_probability_max),
                FLOAT_FIELD(T, defense_Facilities_Avoid),
                FLOAT_FIELD(T, avoid_attack_Officer_Factor),
                FLOAT_FIELD(T, avoid_attack_max),
                INT_FIELD(T, defender_remain_None),
                FLOAT_FIELD(T, get_Officer_EXP_Win),
                FLOAT_FIELD(T, get_Officer_EXP_Draw),
                FLOAT_FIELD(T, get_Officer_EXP_Lose),
                FLOAT_FIELD(T, repair_value_Attacker),
                FLOAT_FIELD(T, repair_value_Defender),
                FLOAT_FIELD(T, defense_Facilities_Repair_Condition),
                FLOAT_FIELD(T, defense_Facilities_Repair),
                INT_FIELD(T, battle_turn_max),
                INT_FIELD(T, outgoing_slot_limit),
                INT_FIELD(T, outgoing_location_limit),
                INT_FIELD(T, battlefield_slot_limit),
                INT_FIELD(T, battlefield_location_limit),
                INT_FIELD(T, damage_control_armor_1_factor),
                INT_FIELD(T, damage_control_armor_2_factor),
                INT_FIELD(T, damage_control_crit_damage_factor),
                INT_FIELD(T, hit_crit_chance_factor),
                INT_FIELD(T, resist_crit_chance_factor),
                INT_FIELD(T, hit_chance_factor),
                INT_FIELD(T, avoid_chance_factor),
                INT_FIELD(T, velocity_factor),
                INT_FIELD(T, battle_unit_limit)});
}

// The unit rows with values that need each field's own width: a 16-bit
// unsigned key above 255, negative 16-bit numbers, 32-bit numbers beyond 16
// bits and a list of 16-bit numbers.
#define U8_FIELD(T, name)                                                                           \
  FieldCase<T> {                                                                                    \
#name, [](Packer & p, int n) { p.pack(200 + n); }, [](const T& r, int n) { return r.name == 200 + n; } \
  }
// 65000 + n stays within 16 bits up to n = 535. In the unit row the last such column is at
// position 28 and carries 65028, which a signed 16-bit member could not hold.
#define U16_FIELD(T, name)                                                                                \
  FieldCase<T> {                                                                                          \
#name, [](Packer & p, int n) { p.pack(65000 + n); }, [](const T& r, int n) { return r.name == 65000 + n; } \
  }
// Fits a signed 16-bit member up to n = 32. The two columns that use it stand at positions 6 and 7
// and carry -6000 and -7000.
#define I16_FIELD(T, name)                                                                                \
  FieldCase<T> {                                                                                          \
#name, [](Packer & p, int n) { p.pack(-1000 * n); }, [](const T& r, int n) { return r.name == -1000 * n; } \
  }
// Even at position 1 the value would be -70000, below the 16-bit minimum of -32768, so a member of
// that width would not give it back.
#define I32_FIELD(T, name)                                                                                      \
  FieldCase<T> {                                                                                                \
#name, [](Packer & p, int n) { p.pack(-70000 * n); }, [](const T& r, int n) { return r.name == -70000 * n; } \
  }

TEST(UnitRowsTest, UnitRow) {
  using T = unit_spec;
  // At position 29 the list is 29, 300 and 65535: one number that fits a byte, one that does not,
  // and the largest the element type holds. LIST_FIELD will not do here, since it packs negative
  // and wider numbers.
  const auto skills_of = [](int n) { return std::vector<std::uint16_t>{static_cast<std::uint16_t>(n), 300, 65535}; };
  // Written without a macro, so the key text has to be kept equal to the member's name by hand.
  const FieldCase<T> skills{"unit_passive_skill_id", [=](Packer& p, int n) { p.pack(skills_of(n)); },
                            [=](const T& r, int n) { return r.unit_passive_skill_id == skills_of(n); }};
  // The skills must stay last, as they are the last column written; the test of absent skills
  // below also counts on that.
  ExpectRow<T>({U16_FIELD(T, unit_id),
                TEXT_FIELD(T, stringid_unit_name),
                TEXT_FIELD(T, stringid_unit_desc),
                TEXT_FIELD(T, res_det_name),
                TEXT_FIELD(T, res_rep_name),
                I16_FIELD(T, nation),
                I16_FIELD(T, product_date),
                U8_FIELD(T, tier),
                U8_FIELD(T, population),
                I32_FIELD(T, attack_type),
                I32_FIELD(T, unit_stats_hp),
                I32_FIELD(T, unit_stats_armor_ke),
                I32_FIELD(T, unit_stats_armor_ce),
                I32_FIELD(T, unit_stats_avoid),
                I32_FIELD(T, unit_stats_velocity),
                I32_FIELD(T, unit_stats_range),
                I32_FIELD(T, unit_stats_power),
                I32_FIELD(T, unit_stats_accuracy_air),
                I32_FIELD(T, unit_stats_accuracy_land),
                I32_FIELD(T, unit_stat_crit_dmg),
                I32_FIELD(T, unit_stat_crit_chance),
                I32_FIELD(T, unit_stat_crit_resist),
                I32_FIELD(T, unit_stat_armor_penetration),
                I32_FIELD(T, unit_destroy_reward_type_id),
                I32_FIELD(T, unit_destroy_reward_amount_id),
                U16_FIELD(T, unit_move_area),
                U16_FIELD(T, unit_attack_distance),
                U16_FIELD(T, unit_attack_range),
                skills});
}

// Cost types are carried as numbers, also those that name no cost.
TEST(UnitRowsTest, GradeAndLevelRows) {
  using G = unit_grade_spec;
  // The enum columns stand at positions 3, 6 and 9 and send those numbers, while the other cost
  // columns send negative multiples of 70000.
  ExpectRow<G>({U8_FIELD(G, grade), I32_FIELD(G, enhance_rate), ENUM_FIELD(G, grade_up_cost_1_type),
                I32_FIELD(G, grade_up_cost_1_id), I32_FIELD(G, grade_up_cost_1_amount),
                ENUM_FIELD(G, grade_up_cost_2_type), I32_FIELD(G, grade_up_cost_2_id),
                I32_FIELD(G, grade_up_cost_2_amount), ENUM_FIELD(G, grade_up_cost_3_type),
                I32_FIELD(G, grade_up_cost_3_id), I32_FIELD(G, grade_up_cost_3_amount)});
  using L = unit_level_spec;
  ExpectRow<L>({U8_FIELD(L, tier), U8_FIELD(L, level_start), U8_FIELD(L, level_end), I32_FIELD(L, enhance_rate),
                ENUM_FIELD(L, level_up_cost_1_type), I32_FIELD(L, level_up_cost_1_id),
                I32_FIELD(L, level_up_cost_1_amount), ENUM_FIELD(L, level_up_cost_2_type),
                I32_FIELD(L, level_up_cost_2_id), I32_FIELD(L, level_up_cost_2_amount)});
}

// A number wider than its field fails the row rather than wrapping into it;
// the largest (or smallest) number it holds passes.
TEST(UnitRowsTest, NumbersWiderThanTheirFieldAreRefused) {
  using Read = std::function<bool(const Bytes&)>;
  // Hides the row type behind one function signature, so that cases for three row types fit in one
  // array. The type_identity argument carries no data; it lets the lambda deduce T.
  const auto read_as = []<class T>(std::type_identity<T>) -> Read {
    return [](const Bytes& bytes) {
      pack::Reader reader(bytes);
      T row;
      return MessagePack::Formatter<T>::Deserialize(reader, row);
    };
  };
  struct Case {
    const char* key;
    // True when the column is a list; the number is then sent as its single element, so the width
    // of the elements is tested.
    bool in_list;
    std::int64_t fits;
    // One step beyond fits in every case, so the pair pins down the exact limit.
    std::int64_t too_wide;
    Read read;
  };
  // The tier case works at the lower end: -1 has to be refused and not turned into 255. The cost
  // type is limited to the range of a signed 32-bit number, although a larger one can be sent.
  const Case cases[] = {
      {"unit_id", false, 65535, 65536, read_as(std::type_identity<unit_spec>{})},
      {"nation", false, -32768, -32769, read_as(std::type_identity<unit_spec>{})},
      {"population", false, 255, 256, read_as(std::type_identity<unit_spec>{})},
      {"unit_passive_skill_id", true, 65535, 65536, read_as(std::type_identity<unit_spec>{})},
      {"grade", false, 255, 256, read_as(std::type_identity<unit_grade_spec>{})},
      {"tier", false, 0, -1, read_as(std::type_identity<unit_level_spec>{})},
      {"level_up_cost_1_type", false, 2147483647, 2147483648, read_as(std::type_identity<unit_level_spec>{})},
  };
  for (const Case& c : cases) {
    // Builds a row with a single key. The other columns may be missing, so a refusal can only come
    // from this number.
    const auto row = [&](std::int64_t value) {
      return Packed([&](Packer& p) {
        p.pack_map(1);
        p.pack(c.key);
        if (c.in_list) p.pack_array(1);
        p.pack(value);
      });
    };
    EXPECT_TRUE(c.read(row(c.fits))) << c.key;
    EXPECT_FALSE(c.read(row(c.too_wide))) << c.key;
  }
}

TEST(UnitRowsTest, AbsentTextAndSkillsAreNilAndAnEmptyListIsAnEmptyArray) {
  // Returns the first byte of the value behind a key, which tells nil (C0) from an array or a
  // text. The key is searched for in its packed form, with its length byte, and the byte after it
  // is taken. If the key is not there, the expectation fails and 0 is returned instead of reading
  // past the end.
  const auto value_after = [](const Bytes& row, const std::string& key) {
    const Bytes head = Packed([&](Packer& p) { p.pack(key); });
    const auto at = std::search(row.begin(), row.end(), head.begin(), head.end());
    EXPECT_NE(at, row.end()) << key;
    return at == row.end() ? std::uint8_t{0} : *(at + static_cast<std::ptrdiff_t>(head.size()));
  };
  unit_spec row;
  const Bytes absent = Encode(row);
  // 29 columns need the three-byte header: DE and then the count in two bytes.
  EXPECT_EQ(Bytes(absent.begin(), absent.begin() + 3), (Bytes{0xDE, 0x00, 29}));
  EXPECT_EQ(value_after(absent, "stringid_unit_name"), 0xC0);
  EXPECT_EQ(value_after(absent, "unit_passive_skill_id"), 0xC0);

  // Makes the list present but empty, which has to stay different from absent on the wire and
  // after reading back.
  row.unit_passive_skill_id.emplace();
  const Bytes empty = Encode(row);
  // The skills are the last column, so the empty array's single byte ends the row.
  EXPECT_EQ(empty.back(), 0x90);
  EXPECT_EQ(Decode<unit_spec>(empty).first.unit_passive_skill_id, std::vector<std::uint16_t>{});
  EXPECT_EQ(Decode<unit_spec>(absent).first.unit_passive_skill_id, std::nullopt);
}

// A zero row still writes every key; the header takes the map16 form from
// sixteen fields on.
TEST(ConfigRowsTest, ZeroRowsWriteEveryKey) {
  struct Case {
    const char* name;
    Bytes bytes;
    // Left empty for the rows whose length is not checked; their header is compared all the same.
    std::optional<std::size_t> size;
    Bytes header;
  };
  // A one-byte map header is 80 plus the count, so eleven columns give 8B. The withdrawal row
  // shows how a size comes about: 1 for the header, 16 for first_keep_day with its length byte and
  // zero, and 17 for second_keep_day, together 34.
  const std::vector<Case> cases = {
      {"config", Encode(config_spec{}), 240, {0x8B}},
      {"town", Encode(config_town_spec{}), 255, {0xDE, 0x00, 0x12}},
      {"house", Encode(config_house_spec{}), 212, {0x8B}},
      {"fish synthesis", Encode(config_fish_synthetic_spec{}), 273, {0xDE, 0x00, 0x13}},
      {"withdrawal", Encode(config_unregister_spec{}), 34, {0x82}},
      {"player initial", Encode(player_init_spec{}), 85, {0x87}},
      {"constants", Encode(const_game_spec{}), std::nullopt, {0xDE, 0x00, 24}},
      {"battle", Encode(config_battle_spec{}), std::nullopt, {0xDE, 0x00, 52}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.size) {
      EXPECT_EQ(c.bytes.size(), *c.size);
    }
    EXPECT_EQ(Bytes(c.bytes.begin(), c.bytes.begin() + static_cast<std::ptrdiff_t>(c.header.size())), c.header);
  }
}

TEST(ConfigRowsTest, ReadsWhatANewerServerSendsAndKeepsTheLaterOfARepeatedKey) {
  const Bytes bytes = Packed([](Packer& p) {
    // The four entries include friends_list_max twice and one key the row does not know, whose
    // value is an array holding a map. fishing_max_cnt comes after the unknown value and would be
    // misread if that were not skipped whole.
    p.pack_map(4);
    p.pack("friends_list_max");
    p.pack(10);
    p.pack("added_later");
    p.pack_array(1);
    p.pack_map(1);
    p.pack("x");
    p.pack(1);
    p.pack("fishing_max_cnt");
    p.pack(5);
    p.pack("friends_list_max");
    p.pack(20);
  });
  const auto [row, read] = Decode<config_spec>(bytes);
  EXPECT_EQ(read, bytes.size());
  EXPECT_EQ(row.friends_list_max, 20);
  EXPECT_EQ(row.fishing_max_cnt, 5);
  // A column that was not sent reads as 0.
  EXPECT_EQ(row.fishing_play_time, 0);
}

TEST(ConfigRowsTest, LargePriceTakesTheUnsigned64Form) {
  config_fish_synthetic_spec row;
  // 2 to the power of 40 does not fit in 32 bits, so the number needs the eight-byte form. The
  // member is signed, but a positive number is written in the unsigned form.
  row.nft_price_value = std::int64_t{1} << 40;
  const Bytes big = Encode(row);
  // AF is the header of a 15-character text, the length of the key. Searching with it and stepping
  // over its whole length leads to the first byte of the value.
  const Bytes key = {0xAF, 'n', 'f', 't', '_', 'p', 'r', 'i', 'c', 'e', '_', 'v', 'a', 'l', 'u', 'e'};
  const auto at = std::search(big.begin(), big.end(), key.begin(), key.end()) + static_cast<std::ptrdiff_t>(key.size());
  // CF announces an unsigned 64-bit number, followed by its eight bytes with the highest first;
  // the 1 in the third of them stands for 2 to the power of 40.
  EXPECT_EQ(Bytes(at, at + 9), (Bytes{0xCF, 0, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Decode<config_fish_synthetic_spec>(big).first.nft_price_value, std::int64_t{1} << 40);
}

// --- tables

template <class TBase>
class SingleRowTableTest : public ::testing::Test {};
using SingleRowTables = ::testing::Types<ConfigTableBase, ConfigTownTableBase, ConfigHouseTableBase,
                                         ConfigQuestTableBase, ConfigFishSyntheticTableBase, ConfigUnregisterTableBase,
                                         ConstGameTableBase, ConfigBattleTableBase>;
// Runs the test below once for each of the eight tables that hold a single row.
TYPED_TEST_SUITE(SingleRowTableTest, SingleRowTables);

TYPED_TEST(SingleRowTableTest, KeepsTheVeryRowItWasGivenAndIsFoundByItsBase) {
  using Row = typename TypeParam::Row;
  using Spec = typename Row::element_type;
  // Shared with the table and constant, so the row can be compared by address further down: the
  // table must hand out this object and not a copy, also after the join.
  const Row row = std::make_shared<const Spec>();
  GameTableManagerBase registry;
  auto table = std::make_shared<TypeParam>(row, 0, eStaticTableGroup::Common, &registry);
  table->TableJoin();
  EXPECT_EQ(table->Spec(), row.get());
  EXPECT_TRUE(table->VerticalRow());
  EXPECT_TRUE(table->_run_time_patchable);
  EXPECT_EQ(table->SpecType(), typeid(Spec));

  registry.AddTable_ForClientBase(table);
  // The table is added through the base-class call and found by its own type, and what comes back
  // is the same shared object.
  EXPECT_EQ(registry.Get<TypeParam>(), table);

  // A table may be made without a row or a registry; Spec() then returns null, which callers have
  // to allow for.
  EXPECT_EQ(TypeParam(nullptr, 0, eStaticTableGroup::Server, nullptr).Spec(), nullptr);
}

// Index and id are set apart so that a lookup can show which of the two is the key.
picture_address_spec Picture(std::int32_t index, std::int32_t id) {
  picture_address_spec row;
  row.index = index;
  row.id = id;
  return row;
}

player_init_spec Gift(std::uint16_t id, std::uint32_t gift_id) {
  player_init_spec row;
  row.id = id;
  row.gift_id = gift_id;
  return row;
}

TEST(KeyedConfigTablesTest, FindRowsByKeyAndRefuseARepeatedKey) {
  // The rows are given with index 7 before 3, so the row found for 3 must be the second element of
  // the list. Comparing addresses shows that the lookup points into the list and that the list
  // keeps its order.
  const auto pictures = MakeTable<PictureAddressTableBase>(std::vector{Picture(7, 70), Picture(3, 30)});
  ASSERT_NE(pictures.TryGet(3), nullptr);
  EXPECT_EQ(pictures.TryGet(3), &pictures.List()[1]);
  EXPECT_EQ(pictures.TryGet(5), nullptr);
  EXPECT_EQ(pictures.TryGet(30), nullptr);  // an id is no index
  EXPECT_TRUE(pictures._run_time_patchable);
  // The ids differ, but the index is the key, and a second row with the same one makes the
  // construction throw instead of replacing the first.
  EXPECT_THROW(MakeTable<PictureAddressTableBase>(std::vector{Picture(3, 1), Picture(3, 2)}), std::invalid_argument);

  const auto gifts = MakeTable<PlayerInitTableBase>(std::vector{Gift(2, 4000), Gift(1, 4001)});
  ASSERT_NE(gifts.TryGet(1), nullptr);
  EXPECT_EQ(gifts.TryGet(1)->gift_id, 4001u);
  EXPECT_EQ(gifts.TryGet(3), nullptr);
  // Unlike the picture table above, this one does not report itself as patchable at run time.
  EXPECT_FALSE(gifts._run_time_patchable);
  EXPECT_THROW(MakeTable<PlayerInitTableBase>(std::vector{Gift(1, 1), Gift(1, 2)}), std::invalid_argument);

  const auto empty = MakeTable<PictureAddressTableBase>(std::vector<picture_address_spec>{});
  EXPECT_TRUE(empty.Map().empty());
  // In an empty table key 0 gives null too, not a default row.
  EXPECT_EQ(empty.TryGet(0), nullptr);
}

using table_test::Keyed;
using UnitKeyedTables =
    ::testing::Types<Keyed<UnitTableBase, &unit_spec::unit_id, &unit_spec::unit_move_area, true>,
                     Keyed<UnitGradeTableBase, &unit_grade_spec::grade, &unit_grade_spec::enhance_rate, true>,
                     Keyed<UnitLevelTableBase, &unit_level_spec::tier, &unit_level_spec::level_start, true>>;
// Adds the three unit tables to the shared keyed suite. Grade and level rows are found by one-byte
// columns, unit rows by a 16-bit one.
INSTANTIATE_TYPED_TEST_SUITE_P(Unit, KeyedTableTest, UnitKeyedTables);

// The unit envelope as the servers would send it, read through its
// interface, and its rows made a table that finds a key above 255.
TEST(UnitTableInfoTest, EnvelopeRowsBecomeATableFoundByTheFullSixteenBitKey) {
  const Bytes bytes = Packed([](Packer& p) {
    p.pack_map(3);
    p.pack("rows");
    p.pack_array(2);
    // 65000 needs all sixteen bits of the key and 7 fits in a byte, so the two rows stay apart at
    // either width and only the lookups below can show a shortened key.
    for (const int id : {65000, 7}) {
      p.pack_map(2);
      p.pack("unit_id");
      p.pack(id);
      p.pack("tier");
      p.pack(3);
    }
    p.pack("table_version");
    p.pack(12);
    p.pack("group");
    p.pack(2);
  });
  auto [info, read] = Decode<UnitTableInfo>(bytes);
  EXPECT_EQ(read, bytes.size());
  EXPECT_EQ(info.table_version, 12);
  EXPECT_EQ(info.group, eStaticTableGroup::Server);

  const IGameTableInfo& envelope = info;
  EXPECT_EQ(envelope.GetSpecType(), typeid(unit_spec));
  ASSERT_TRUE(info.rows.has_value());
  // Datums() must point at the rows inside the info itself. This has to be checked before the next
  // step, which moves the rows out.
  EXPECT_EQ(envelope.Datums(), &*info.rows);

  const auto table = MakeTable<UnitTableBase>(std::move(*info.rows));
  ASSERT_NE(table.TryGet(65000), nullptr);
  EXPECT_EQ(table.TryGet(65000)->tier, 3);
  // 65000 % 256 is 232, the number that would be left if the key were cut to one byte. No row has
  // it, so null is expected.
  EXPECT_EQ(table.TryGet(65000 % 256), nullptr);
  EXPECT_EQ(table.SpecType(), typeid(unit_spec));
}

TEST(TableInfoTest, DatumsIsTheRowsOrTheRowAndNullWithout) {
  UnitLevelTableInfo levels;
  ConfigTableInfo config;
  // Both references are taken while the envelopes are still empty and see the data filled in
  // later, as they refer to the same objects.
  const IGameTableInfo& list = levels;
  const IGameTableInfo& single = config;
  EXPECT_EQ(list.Datums(), nullptr);
  EXPECT_EQ(single.Datums(), nullptr);
  EXPECT_EQ(list.GetSpecType(), typeid(unit_level_spec));
  EXPECT_EQ(single.GetSpecType(), typeid(config_spec));

  // The list is present but has no rows. Datums() is then no longer null, so null means an absent
  // list and not an empty one.
  levels.rows.emplace();
  config.spec.emplace();
  EXPECT_EQ(list.Datums(), &*levels.rows);
  EXPECT_EQ(single.Datums(), &*config.spec);
}

// Takes an optional because the column may be absent; a plain text converts to it.
bad_words_spec Word(std::optional<std::string> nick) {
  bad_words_spec row;
  row.nick = std::move(nick);
  return row;
}

TEST(BadWordsTableTest, JoinedWordsMatchAnywhereIgnoringCaseAndTheLastJoinServesAll) {
  using Container::Server::BadWordsTableBase;
  // The words become one pattern joined by bars, and a dot in a word keeps its regex meaning of
  // one character. So x.z catches "xyz" and 가.다 catches "가나다", where the dot takes a whole
  // syllable, while "가다" has nothing in the middle and passes.
  auto first = MakeTable<BadWordsTableBase>(std::vector{Word("abc"), Word("x.z"), Word("가.다")});
  first.TableJoin();
  // The pattern is static, so it belongs to the class and not to the table that was joined.
  EXPECT_EQ(BadWordsTableBase::regex_bad_string(), "abc|x.z|가.다");
  struct Case {
    const char* text;
    bool caught;
  };
  for (const Case& c :
       {Case{"ABCD", true}, Case{"xyz", true}, Case{"ab", false}, Case{"가나다", true}, Case{"가다", false}}) {
    EXPECT_EQ(BadWordsTableBase::has_bad_words(c.text), c.caught) << c.text;
  }

  auto second = MakeTable<BadWordsTableBase>(std::vector{Word("qq")});
  // Joining another table replaces the pattern and does not add to it: "abc", caught a moment ago,
  // passes from here on.
  second.TableJoin();
  EXPECT_FALSE(BadWordsTableBase::has_bad_words("abc"));
  EXPECT_TRUE(BadWordsTableBase::has_bad_words("aQq"));

  // A pattern that does not compile leaves the one in force.
  auto broken = MakeTable<BadWordsTableBase>(std::vector{Word("(")});
  // An open bracket alone is no complete pattern, so the join throws. The shared pattern must not
  // have been touched by then, which the checks for "qq" confirm.
  EXPECT_THROW(broken.TableJoin(), std::invalid_argument);
  EXPECT_EQ(BadWordsTableBase::regex_bad_string(), "qq");
  EXPECT_TRUE(BadWordsTableBase::has_bad_words("qq"));
}

}  // namespace
}  // namespace Shared
