/*
 * Checks the avatar, price, building and room tables from three sides. Rows put together by hand
 * go through the shared keyed suite and the building join, and msgpack maps written column by
 * column are decoded into single rows. The last test takes the whole path: encoded envelopes are
 * decoded, moved into client tables, added to the registry that TableMgr holds, and looked up
 * again by their base types. That registry is process-wide state, so the fixture releases the
 * singletons when a test ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <msgpack.hpp>
#include <string>
#include <utility>
#include <vector>

#include "src/core/singleton.h"
#include "src/data/avatar_price_table_base.h"
#include "src/data/avatar_table_base.h"
#include "src/data/building_info_table_base.h"
#include "src/data/client_table.h"
#include "src/data/room_info_table_base.h"
#include "src/data/table_mgr.h"
#include "src/net/codec.h"
#include "tests/data/table_test_support.h"

namespace Shared {
namespace {

using table_test::Bytes;
using table_test::Decode;
using table_test::MakeTable;
using table_test::MapWriter;

// --- keys

using table_test::Keyed;
using AvatarWorldKeyedTables =
    ::testing::Types<Keyed<AvatarTableBase, &avatar_spec::id, &avatar_spec::buff_1, true>,
                     Keyed<AvatarPriceTableBase, &avatar_price_spec::avatar_id, &avatar_price_spec::no, true>,
                     Keyed<BuildingInfoTableBase, &building_info_spec::id, &building_info_spec::room_id, true>,
                     Keyed<RoomInfoTableBase, &room_info_spec::id, &room_info_spec::type, true>>;
// Runs the shared suite once for each of the four tables. Each Keyed entry names the member the
// table is looked up by and a second member of the row.
INSTANTIATE_TYPED_TEST_SUITE_P(AvatarWorld, KeyedTableTest, AvatarWorldKeyedTables);

// --- building join

building_info_spec Building(std::uint32_t id, eBuildingType type) {
  building_info_spec row;
  row.id = id;
  row.type = type;
  return row;
}

// The join stores the id of the first None row in list order, not the lowest one: with ids 20
// (Square), 9 (None) and 5 (None) it stores 9. Without a None row it writes nothing, so an earlier
// value stays.
TEST(BuildingInfoTableTest, JoinTakesTheFirstBuildingOfTypeNone) {
  struct Case {
    const char* name;
    std::vector<building_info_spec> rows;
    // Assigned by hand before the join, so a case can tell a value the join wrote from one it left
    // alone.
    std::uint32_t before;  // world_id before the join
    std::uint32_t world_id;
  };
  const Case cases[] = {
      {"first of several, in list order",
       {Building(20, eBuildingType::Square), Building(9, eBuildingType::None), Building(5, eBuildingType::None)},
       0,
       9},
      {"a None row replaces an earlier value", {Building(4, eBuildingType::None)}, 9, 4},
      {"none of type None leaves 0", {Building(20, eBuildingType::Square), Building(21, eBuildingType::Bank)}, 0, 0},
      {"none of type None leaves the earlier value", {Building(20, eBuildingType::Town)}, 9, 9},
      {"an empty table leaves the earlier value", {}, 9, 9},
  };
  for (const Case& c : cases) {
    auto table = MakeTable<BuildingInfoTableBase>(c.rows);
    // Has to run before the assignment below, since it is the new table's own starting value that
    // is checked.
    EXPECT_EQ(table.world_id, 0u) << c.name << ": nothing before the join";
    table.world_id = c.before;
    table.TableJoin();
    EXPECT_EQ(table.world_id, c.world_id) << c.name;
  }
}

// --- row decoding

TEST(AvatarWorldTablesTest, DecodesEveryColumnOfAnAvatarRow) {
  // The count goes into the map header ahead of the entries, so it must equal the number of Entry
  // calls that follow.
  MapWriter w(5);
  w.Entry("id", std::uint32_t{4'000'000'001u})
      .Entry("name", std::string("Character_Name_1001"))
      .Entry("buff_1", std::uint32_t{1})
      .Entry("buff_2", std::uint32_t{2})
      .Entry("buff_3", std::uint32_t{70000});
  const auto row = Decode<avatar_spec>(w.bytes());
  // 4'000'000'001 is above the signed 32-bit limit of 2'147'483'647, and the 70000 in buff_3 is
  // above 65535, so narrower or signed columns would not give these values back.
  EXPECT_EQ(row.id, 4'000'000'001u);
  EXPECT_EQ(row.name, "Character_Name_1001");
  EXPECT_EQ(row.buff_1, 1u);
  EXPECT_EQ(row.buff_2, 2u);
  EXPECT_EQ(row.buff_3, 70000u);
}

TEST(AvatarWorldTablesTest, DecodesEveryColumnOfAPriceRowWithItsParallelCostLists) {
  // The numbers probe the column widths: 65535 is the largest 16-bit number, 5'000'000'000 needs
  // more than 32 bits, -1 needs a signed cost, and 4'000'000'000 needs an unsigned id.
  MapWriter w(6);
  w.Entry("no", std::uint16_t{65535})
      .Entry("avatar_id", std::uint32_t{1003})
      .Entry("cost", std::vector<std::int64_t>{5'000'000'000, 0, -1})
      .Entry("cost_type", std::vector<std::int32_t>{1, 2, 9})
      .Entry("cost_id", std::vector<std::uint32_t>{4000, 4001, 4'000'000'000u})
      .Entry("special", std::uint8_t{1});
  const auto row = Decode<avatar_price_spec>(w.bytes());
  EXPECT_EQ(row.no, 65535);
  EXPECT_EQ(row.avatar_id, 1003u);
  EXPECT_EQ(row.cost, (std::vector<std::int64_t>{5'000'000'000, 0, -1}));
  // A kind without a name is carried as its number.
  EXPECT_EQ(row.cost_type, (std::vector{eCostType::Goods, eCostType::Items, static_cast<eCostType>(9)}));
  EXPECT_EQ(row.cost_id, (std::vector<std::uint32_t>{4000, 4001, 4'000'000'000u}));
  EXPECT_EQ(row.special, 1);

  // Lists the map leaves out stay absent, not empty.
  const auto bare = Decode<avatar_price_spec>(MapWriter(1).Entry("avatar_id", std::uint32_t{1}).bytes());
  EXPECT_FALSE(bare.cost || bare.cost_type || bare.cost_id);
}

TEST(AvatarWorldTablesTest, DecodesEveryColumnOfABuildingRowPastAnUnknownKey) {
  // Nine entries for eight columns. The value of "extra" is an array, and the reader has to step
  // over the array with its elements; otherwise the text "skipped" would be taken for the next key
  // and room_id would be lost.
  MapWriter w(9);
  w.Entry("id", std::uint32_t{4'000'000'011u})
      .Entry("area_no", std::uint8_t{255})
      .Entry("type", 16)
      .Entry("extra", std::vector<std::string>{"skipped", "whole"})
      .Entry("room_id", std::uint32_t{40})
      .Entry("parent_room_id", std::uint32_t{3})
      .Entry("x", 1.5f)
      .Entry("y", -0.25f)
      .Entry("z", 300.125f);
  const auto row = Decode<building_info_spec>(w.bytes());
  EXPECT_EQ(row.id, 4'000'000'011u);
  EXPECT_EQ(row.area_no, 255);
  EXPECT_EQ(row.type, eBuildingType::EBikeSpot);
  EXPECT_EQ(row.room_id, 40u);
  EXPECT_EQ(row.parent_room_id, 3u);
  EXPECT_FLOAT_EQ(row.x, 1.5f);
  EXPECT_FLOAT_EQ(row.y, -0.25f);
  EXPECT_FLOAT_EQ(row.z, 300.125f);
}

TEST(AvatarWorldTablesTest, DecodesEveryColumnOfARoomRowAndAMissingOneAsZero) {
  MapWriter w(7);
  w.Entry("id", std::uint32_t{40})
      .Entry("area_no", std::uint8_t{2})
      .Entry("building_type", 21)
      .Entry("type", 7)
      .Entry("x", -3.5f)
      .Entry("y", 0.75f)
      .Entry("z", 12.0f);
  const auto row = Decode<room_info_spec>(w.bytes());
  EXPECT_EQ(row.id, 40u);
  EXPECT_EQ(row.area_no, 2);
  EXPECT_EQ(row.building_type, eBuildingType::Yard);
  EXPECT_EQ(row.type, eRoomtype::House);
  EXPECT_FLOAT_EQ(row.x, -3.5f);
  EXPECT_FLOAT_EQ(row.y, 0.75f);
  EXPECT_FLOAT_EQ(row.z, 12.0f);

  // Keys in another order, z left out.
  const auto partial =
      Decode<room_info_spec>(MapWriter(3).Entry("type", 3).Entry("x", 2.5f).Entry("id", std::uint32_t{41}).bytes());
  EXPECT_EQ(partial.id, 41u);
  EXPECT_EQ(partial.type, eRoomtype::Field);
  EXPECT_FLOAT_EQ(partial.x, 2.5f);
  EXPECT_EQ(partial.z, 0.0f);
}

// --- client tables

class AvatarWorldClientTablesTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture object for each test, so tables registered by one test are gone
  // before another starts.
  ~AvatarWorldClientTablesTest() override { zarvo::vrell::Util::SingletonRegistry::ReleaseAll(); }
};

// An envelope as the login server sends it: one row, version 7, group Server.
Bytes Envelope(const std::vector<std::pair<std::string, std::uint32_t>>& row) {
  // The "rows" entry is packed by hand because its value is an array holding a map. The inner map
  // header must carry row.size(), as the loop writes that many pairs. For {id 40, type 3} the
  // result is rows [{id 40, type 3}], table_version 7, group 2.
  MapWriter w(3);
  w.packer().pack(std::string("rows"));
  w.packer().pack_array(1);
  w.packer().pack_map(static_cast<std::uint32_t>(row.size()));
  for (const auto& [key, value] : row) w.Entry(key, value);
  w.Entry("table_version", 7).Entry("group", 2);
  return w.bytes();
}

// TBase is named by the caller and TInfo is deduced. The info is taken by value and moved on, so
// the table owns the decoded rows without copying them.
template <class TBase, class TInfo>
void Register(TInfo info) {
  zarvo::vrell::Table::TableMgr::Instance().game_table_mgr->AddTable_ForClient(
      std::make_shared<zarvo::vrell::Table::ClientTable<TBase, TInfo>>(std::move(info)));
}

// The room kind of a building, as the room changes read it: building id to
// room id to room type, each table found by its base in the registry.
TEST_F(AvatarWorldClientTablesTest, RegisteredTablesGiveTheRoomKindOfABuildingFromTheDecodedRows) {
  auto buildings = Decode<BuildingInfoTableInfo>(Envelope({{"id", 11}, {"type", 0}, {"room_id", 40}}));
  ASSERT_TRUE(buildings.rows);
  // Taken before the info is moved away. Moving a vector hands over its element buffer, so this
  // address stays good as long as no step on the way copies the rows.
  const building_info_spec* decoded_building = &buildings.rows->front();
  Register<BuildingInfoTableBase>(std::move(buildings));
  Register<RoomInfoTableBase>(Decode<RoomInfoTableInfo>(Envelope({{"id", 40}, {"type", 3}})));
  Register<AvatarTableBase>(Decode<AvatarTableInfo>(Envelope({{"id", 1001}})));
  Register<AvatarPriceTableBase>(Decode<AvatarPriceTableInfo>(Envelope({{"avatar_id", 1001}, {"special", 1}})));

  const auto& registry = *zarvo::vrell::Table::TableMgr::Instance().game_table_mgr;
  const auto building_table = registry.Get<BuildingInfoTableBase>();
  const auto room_table = registry.Get<RoomInfoTableBase>();
  ASSERT_TRUE(building_table && room_table);
  EXPECT_TRUE(building_table->CheckInherit());
  EXPECT_EQ(building_table->_table_version, 0) << "the envelope's version is not read";
  // The envelope says group 2, which is Server, yet the table reports Common, so the group is not
  // taken from the envelope either.
  EXPECT_EQ(building_table->_static_table_group, eStaticTableGroup::Common);

  const building_info_spec* building = building_table->TryGet(11);
  ASSERT_EQ(building, decoded_building) << "the table keeps the decoded rows";
  // Key 11 gives the building, its room_id 40 is the key of the room table, and type 3 there is
  // Field.
  const room_info_spec* room = room_table->TryGet(building->room_id);
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->type, eRoomtype::Field);

  building_table->TableJoin();
  // The type 0 in the building's envelope is None, so the join picks building 11.
  EXPECT_EQ(building_table->world_id, 11u);

  const auto avatars = registry.Get<AvatarTableBase>();
  const auto prices = registry.Get<AvatarPriceTableBase>();
  ASSERT_TRUE(avatars && prices);
  EXPECT_NE(avatars->TryGet(1001), nullptr);
  // The price row was sent without "no", and 1001 is its avatar_id, which is the key of this
  // table.
  ASSERT_NE(prices->TryGet(1001), nullptr);
  EXPECT_EQ(prices->TryGet(1001)->special, 1);
}

}  // namespace
}  // namespace Shared
