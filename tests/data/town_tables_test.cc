/*
 * Checks the town and house tables: how their rows are keyed, what TableJoin derives from them,
 * how farm results are drawn, and how each row type decodes. Tables are built straight from rows
 * with MakeTable, while the decoding tests write bytes with MapWriter and read them back with
 * Decode. Making a table only keys its rows; groups and number sets exist once TableJoin has run,
 * so the tests call it before reading them. The draws depend on the engine clock, which the
 * harvest tests set before each roll. Joined data points into the table's own rows, and many
 * checks compare addresses for that reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <msgpack.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/date_time.h"
#include "platform/engine/engine.h"
#include "src/data/common_land_table_base.h"
#include "src/data/house_bean_info_table_base.h"
#include "src/data/house_bean_result_table_base.h"
#include "src/data/house_buff_table_base.h"
#include "src/data/house_extend_table_base.h"
#include "src/data/house_interior_table_base.h"
#include "src/data/house_level_table_base.h"
#include "src/data/house_object_table_base.h"
#include "src/data/house_store_table_base.h"
#include "src/data/number_set_text.h"
#include "src/data/town_valid_info_base.h"
#include "src/net/codec.h"
#include "tests/data/table_test_support.h"

namespace Shared {
namespace {

using table_test::Bytes;
using table_test::Decode;
using table_test::MakeTable;
using table_test::MapWriter;

// --- town parcels and common land

template <class TSpec>
TSpec Strip(std::uint32_t id, std::uint16_t area) {
  // Serves both row types that have an id and an area; the other columns keep their initial
  // values.
  TSpec row;
  row.id = id;
  row.area = area;
  return row;
}

TEST(TownValidInfoTableTest, JoinGroupsRowsByAreaOnlyWhenTheyComeInAreaOrder) {
  struct Case {
    std::vector<std::uint16_t> areas;
    std::vector<std::vector<std::size_t>> groups;  // row positions of each group
  };
  // With areas 2 and 0, the first row finds no group and opens group 0, which the second row then
  // joins. With 0, 5, 1, 1, 0, the 5 opens group 1, both rows of area 1 fall into that same group,
  // and the last row returns to group 0.
  const Case cases[] = {
      {{}, {}},
      {{0, 0, 1, 2}, {{0, 1}, {2}, {3}}},
      // An area beyond the groups made so far opens the next group, not its own.
      {{2, 0}, {{0, 1}}},
      {{0, 5, 1, 1, 0}, {{0, 4}, {1, 2, 3}}},
  };
  for (const Case& c : cases) {
    std::vector<town_valid_info_spec> rows;
    // The table is keyed by id, so each row needs a different one or the table could not be made.
    std::uint32_t id = 100;
    for (std::uint16_t area : c.areas) rows.push_back(Strip<town_valid_info_spec>(id++, area));
    auto table = MakeTable<TownValidInfoBase>(std::move(rows));
    const auto position = [&](const town_valid_info_spec* row) {
      // The groups hold pointers into the table's row list, so subtracting the start of the list
      // gives the row's position.
      return static_cast<std::size_t>(row - table.List().data());
    };
    for (int pass = 0; pass < 2; ++pass) {  // every login joins the table again
      // The second pass would show doubled groups if a join added to the earlier result instead of
      // rebuilding it.
      table.TableJoin();
      std::vector<std::vector<std::size_t>> groups;
      for (const auto& group : table.town_valid_info) {
        groups.emplace_back();
        for (const town_valid_info_spec* row : group) groups.back().push_back(position(row));
      }
      EXPECT_EQ(groups, c.groups) << "rows " << c.areas.size() << ", pass " << pass;
    }
  }
}

// Two rows share the id 9, which a table keyed by id would refuse. Here the keys are 0, 1 and 2,
// so 9 finds nothing even though rows carry it.
TEST(CommonLandTableTest, KeysStripsByTheirPositionWhateverTheirIds) {
  const auto table = MakeTable<CommonLandTableBase>(
      std::vector{Strip<common_land_spec>(9, 0), Strip<common_land_spec>(9, 3), Strip<common_land_spec>(2, 1)});
  ASSERT_EQ(table.Map().size(), 3u);
  for (std::int64_t k = 0; k < 3; ++k) EXPECT_EQ(table.TryGet(k), &table.List()[k]);
  EXPECT_EQ(table.TryGet(3), nullptr);
  EXPECT_EQ(table.TryGet(-1), nullptr);
  EXPECT_EQ(table.TryGet(9), nullptr);
  EXPECT_TRUE(MakeTable<CommonLandTableBase>(std::vector<common_land_spec>{}).Map().empty());
}

template <class TInfo>
void ExpectStripEnvelopeDecodes() {
  MapWriter w(3);
  // The rows are written through the packer because the entry helpers write no list of maps.
  w.packer().pack(std::string("rows"));
  w.packer().pack_array(1);
  w.packer().pack_map(6);
  // The header counts decide where an entry belongs: the first six entries fill the row, and the
  // last two fall back to the envelope, which has three pairs with "rows". Changing a count
  // without the entries would shift every later value.
  w.Entry("id", std::uint32_t{4'000'000'001u})
      .Entry("area", std::uint16_t{7})
      .Entry("unknown", std::vector<int>{1, 2})
      .Entry("y", std::uint16_t{65'535})
      .Entry("begin_x", std::uint16_t{300})
      .Entry("end_x", std::uint16_t{301})
      .Entry("table_version", 6)
      .Entry("group", 3);
  const auto info = Decode<TInfo>(w.bytes());
  EXPECT_EQ(info.table_version, 6);
  EXPECT_EQ(info.group, eStaticTableGroup::Common);
  ASSERT_TRUE(info.rows && info.rows->size() == 1u);
  const auto& row = info.rows->front();
  // The number does not fit a signed 32-bit integer, so it survives only in an unsigned or wider
  // column.
  EXPECT_EQ(row.id, 4'000'000'001u);
  EXPECT_EQ(row.area, 7);
  EXPECT_EQ(row.y, 65'535);
  EXPECT_EQ(row.begin_x, 300);
  EXPECT_EQ(row.end_x, 301);
}

TEST(TownStripTest, BothEnvelopesDecodeEveryColumnOfTheirRows) {
  ExpectStripEnvelopeDecodes<TownValidInfoTableInfo>();
  ExpectStripEnvelopeDecodes<CommonLandTableInfo>();
}

// --- number texts of the level and buff rows

TEST(NumberSetTextTest, ReadsSemicolonSeparatedNumbersOnce) {
  struct Case {
    const char* text;
    NumberSet numbers;
  };
  // Repeated numbers collapse, so "3;5;3" gives 3 and 5. Blanks and tabs around a number and a
  // single leading sign are accepted, and both limits of a 32-bit integer are still in range.
  const Case cases[] = {
      {"3;5;3", {3, 5}},
      {" 7", {7}},
      {"+4; -2 ;\t0", {4, -2, 0}},
      {"-2147483648;2147483647", {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseNumberSet(c.text), c.numbers) << c.text;

  // An empty piece is an error wherever it stands, so a trailing semicolon is refused like an
  // empty text. A second sign, a fraction, a hexadecimal form and a number one past the upper
  // limit are refused as well.
  for (const char* bad : {"", " ", "1;", ";1", "1;;2", "a", "1 2", "1.5", "2147483648", "+-1", "--1", "++1", "0x10"}) {
    EXPECT_THROW(ParseNumberSet(bad), std::invalid_argument) << '"' << bad << '"';
  }
}

// The text is optional because a row can come without one; the join treats that as an error, not
// as an empty set.
house_level_spec Level(std::int32_t level, std::optional<std::string> buff) {
  house_level_spec row;
  row.level = level;
  row.buff = std::move(buff);
  return row;
}

TEST(HouseLevelTableTest, JoinsEachLevelsBuffNumbersAndKeepsThemWhenATextIsBad) {
  auto table = MakeTable<House_LevelTableBase>(std::vector{Level(1, "3;5;3"), Level(2, " 7")});
  EXPECT_EQ(table.TryGet(2), &table.List()[1]);
  EXPECT_EQ(table.TryGet(3), nullptr);
  table.TableJoin();
  EXPECT_EQ(table._buff_ids, (std::unordered_map<std::int32_t, NumberSet>{{1, {3, 5}}, {2, {7}}}));

  for (std::optional<std::string> bad : {std::optional<std::string>("4;"), std::optional<std::string>()}) {
    // The good row comes first, so a join that wrote straight into the index would already have
    // replaced level 1 with {3} when the second text fails.
    auto broken = MakeTable<House_LevelTableBase>(std::vector{Level(1, "3"), Level(2, bad)});
    // Stands in for the result of an earlier join, to be compared after the failure.
    broken._buff_ids = table._buff_ids;
    EXPECT_THROW(broken.TableJoin(), std::invalid_argument);
    EXPECT_EQ(broken._buff_ids, table._buff_ids) << "a failed join keeps the previous index";
  }
  // Unlike a bad text, a repeated level is refused when the table is made, before any join.
  EXPECT_THROW(MakeTable<House_LevelTableBase>(std::vector{Level(1, "3"), Level(1, "4")}), std::invalid_argument);
}

TEST(HouseBuffTableTest, JoinsEachBuffsParameters) {
  house_buff_spec buff;
  buff.no = 12;
  buff.param = "100; 5;100";
  auto table = MakeTable<House_BuffTableBase>(std::vector{buff});
  // The buff is found under its number 12, while 100, one of its parameters, is no key.
  EXPECT_EQ(table.TryGet(12), &table.List()[0]);
  EXPECT_EQ(table.TryGet(100), nullptr);
  table.TableJoin();
  EXPECT_EQ(table._param_info, (std::unordered_map<std::int32_t, NumberSet>{{12, {100, 5}}}));
}

// --- the plainly keyed tables

using table_test::Keyed;
using TownKeyedTables = ::testing::Types<
    Keyed<TownValidInfoBase, &town_valid_info_spec::id, &town_valid_info_spec::area, true>,
    Keyed<HouseExtendTableBase, &house_extend_spec::deco_level, &house_extend_spec::farm_quantity, true>,
    Keyed<HouseInteriorTableBase, &house_interior_spec::id, &house_interior_spec::location, true>,
    Keyed<House_ObjectTableBase, &house_object_spec::id, &house_object_spec::bundle, true>,
    Keyed<House_StoreTableBase, &house_store_spec::buy_id, &house_store_spec::bundle, true>>;
// Runs the shared keyed-table test once for each of the five entries. The second member named in
// an entry is filled with the same number in every row and must not find one; the last value is
// compared with the table's patchable flag.
INSTANTIATE_TYPED_TEST_SUITE_P(Town, KeyedTableTest, TownKeyedTables);

TEST(HouseTablesTest, DecodeEveryColumnOfTheDecorationRows) {
  {
    // The count must equal the number of entries. If it is too small, bytes are left over and
    // Decode reports them; if it is too large, the reader runs out of input.
    MapWriter w(7);
    w.Entry("no", -1)
        .Entry("level", 4)
        .Entry("levelup_exp", 2'000'000'000)
        .Entry("buff", std::string("3;5"))
        .Entry("reward_id", std::vector<std::uint32_t>{4'000'000'000u, 2})
        .Entry("reward_count", std::vector<std::int64_t>{5'000'000'000, -1})
        .Entry("gift_type", std::vector<int>{1, 9});
    const auto row = Decode<house_level_spec>(w.bytes());
    EXPECT_EQ(row.no, -1);
    EXPECT_EQ(row.level, 4);
    EXPECT_EQ(row.levelup_exp, 2'000'000'000);
    EXPECT_EQ(row.buff, "3;5");
    // Values beyond the signed 32-bit range show that ids keep their unsigned width and counts
    // their 64 bits.
    EXPECT_EQ(row.reward_id, (std::vector<std::uint32_t>{4'000'000'000u, 2}));
    EXPECT_EQ(row.reward_count, (std::vector<std::int64_t>{5'000'000'000, -1}));
    // The numbers 1 and 9 arrive as an array of integers and become enum values one by one.
    EXPECT_EQ(row.gift_type, (std::vector{eGiftType::Goods, eGiftType::HouseObject}));
  }
  {
    MapWriter w(7);
    w.Entry("no", 12)
        .Entry("param", std::string("100;5"))
        .Entry("category", 9)
        .Entry("reward_type", 3)
        .Entry("index", -7)
        .Entry("count", 40)
        .Entry("comment", std::string("bike"));
    const auto row = Decode<house_buff_spec>(w.bytes());
    EXPECT_EQ(row.no, 12);
    EXPECT_EQ(row.param, "100;5");
    // Each enum has its own numbering: 9 is FishSyntheticNFT here and HouseObject among the gift
    // types.
    EXPECT_EQ(row.category, eHouseBuffCategory::FishSyntheticNFT);
    EXPECT_EQ(row.reward_type, eHouseBuffRewardType::BikeMaxCount);
    EXPECT_EQ(row.index, -7);
    EXPECT_EQ(row.count, 40);
    EXPECT_EQ(row.comment, "bike");
  }
  {
    MapWriter w(8);
    // 255 is the largest value of an unsigned byte, and -300 needs a signed column wider than a
    // byte. The two cost groups carry different values throughout, so a column read into the wrong
    // group would be noticed.
    w.Entry("deco_level", std::uint8_t{255})
        .Entry("farm_quantity", std::int16_t{-300})
        .Entry("cost_1", std::int64_t{6'000'000'000})
        .Entry("cost_type_1", 1)
        .Entry("cost_id_1", std::uint32_t{4'000'000'000u})
        .Entry("cost_2", std::int64_t{-5})
        .Entry("cost_type_2", 4)
        .Entry("cost_id_2", std::uint32_t{77});
    const auto row = Decode<house_extend_spec>(w.bytes());
    EXPECT_EQ(row.deco_level, 255);
    EXPECT_EQ(row.farm_quantity, -300);
    EXPECT_EQ(row.cost_1, 6'000'000'000);
    EXPECT_EQ(row.cost_type_1, eCostType::Goods);
    EXPECT_EQ(row.cost_id_1, 4'000'000'000u);
    EXPECT_EQ(row.cost_2, -5);
    EXPECT_EQ(row.cost_type_2, eCostType::Fruit);
    EXPECT_EQ(row.cost_id_2, 77u);
  }
  {
    MapWriter w(6);
    w.Entry("id", std::uint32_t{3'000'000'000u})
        .Entry("string_id_name", std::string("interior_name"))
        .Entry("string_id_desc", std::string("interior_desc"))
        .Entry("location", 2)
        .Entry("resource", std::string("Skin_Home_01"))
        .Entry("comment", std::string("wood"));
    const auto row = Decode<house_interior_spec>(w.bytes());
    EXPECT_EQ(row.id, 3'000'000'000u);
    EXPECT_EQ(row.string_id_name, "interior_name");
    EXPECT_EQ(row.string_id_desc, "interior_desc");
    // Location 2 is Home; the object row further down uses 1, which is Ground.
    EXPECT_EQ(row.location, eHouseLocation::Home);
    EXPECT_EQ(row.resource, "Skin_Home_01");
    EXPECT_EQ(row.comment, "wood");
  }
}

TEST(HouseTablesTest, DecodeEveryColumnOfTheObjectAndStoreRows) {
  {
    MapWriter w(15);
    w.Entry("id", std::uint32_t{5001})
        .Entry("bundle", -3)
        .Entry("color", std::string("red"))
        .Entry("string_id_name", std::string("object_name"))
        .Entry("string_id_desc", std::string("object_desc"))
        .Entry("location", 1)
        .Entry("category", 16)
        .Entry("x", 2)
        .Entry("y", 5)
        .Entry("z", 3)
        .Entry("resource", std::string("Obj_TV"))
        .Entry("grid_stack", std::uint8_t{1})
        .Entry("on", std::uint8_t{0})
        .Entry("deco_score", 1'000'000)
        .Entry("plan_desc", std::string("plan"));
    const auto row = Decode<house_object_spec>(w.bytes());
    EXPECT_EQ(row.id, 5001u);
    EXPECT_EQ(row.bundle, -3);
    EXPECT_EQ(row.color, "red");
    EXPECT_EQ(row.string_id_name, "object_name");
    EXPECT_EQ(row.string_id_desc, "object_desc");
    EXPECT_EQ(row.location, eHouseLocation::Ground);
    EXPECT_EQ(row.category, eHouseCategory::TV);
    EXPECT_EQ(row.x, 2);
    EXPECT_EQ(row.y, 5);
    EXPECT_EQ(row.z, 3);
    EXPECT_EQ(row.resource, "Obj_TV");
    EXPECT_EQ(row.grid_stack, 1);
    EXPECT_EQ(row.on, 0);
    EXPECT_EQ(row.deco_score, 1'000'000);
    EXPECT_EQ(row.plan_desc, "plan");
  }
  {
    MapWriter w(12);
    w.Entry("buy_id", std::uint32_t{5001})
        .Entry("bundle", 4)
        .Entry("color", std::string("blue"))
        .Entry("cost_type", std::vector<int>{1, 2})
        .Entry("cost_id", std::vector<std::uint32_t>{10, 4'000'000'000u})
        .Entry("cost_price", std::vector<std::int64_t>{7'000'000'000, 3})
        .Entry("sell_type", std::vector<int>{3})
        .Entry("sell_id", std::vector<std::uint32_t>{11})
        .Entry("sell_price", std::vector<std::int64_t>{-2})
        .Entry("buy_level", std::uint16_t{60'000})
        .Entry("max_count", std::int64_t{9'000'000'000})
        .Entry("sell_possible", std::uint8_t{1});
    const auto row = Decode<house_store_spec>(w.bytes());
    EXPECT_EQ(row.buy_id, 5001u);
    EXPECT_EQ(row.bundle, 4);
    EXPECT_EQ(row.color, "blue");
    EXPECT_EQ(row.cost_type, (std::vector{eCostType::Goods, eCostType::Items}));
    EXPECT_EQ(row.cost_id, (std::vector<std::uint32_t>{10, 4'000'000'000u}));
    EXPECT_EQ(row.cost_price, (std::vector<std::int64_t>{7'000'000'000, 3}));
    EXPECT_EQ(row.sell_type, (std::vector{eCostType::Gold}));
    EXPECT_EQ(row.sell_id, (std::vector<std::uint32_t>{11}));
    EXPECT_EQ(row.sell_price, (std::vector<std::int64_t>{-2}));
    // 60,000 exceeds a signed 16-bit integer, and the maximum count below exceeds 32 bits.
    EXPECT_EQ(row.buy_level, 60'000);
    EXPECT_EQ(row.max_count, 9'000'000'000);
    EXPECT_EQ(row.sell_possible, 1);
  }
}

// --- house farm

house_bean_info_spec Seed(std::uint32_t id, std::uint32_t result_id) {
  house_bean_info_spec row;
  row.id = id;
  row.result_id = result_id;
  return row;
}

TEST(HouseBeanInfoTableTest, FindsSeedsByIdAndByTheirResultOnceJoined) {
  auto table = MakeTable<House_Bean_InfoTableBase>(std::vector{Seed(1, 900), Seed(2, 901)});
  EXPECT_EQ(table.TryGet(2), &table.List()[1]);
  EXPECT_EQ(table.TryGet(900), nullptr);
  // The lookup by result does not exist until the join; before that, a seed is found by its id
  // alone.
  EXPECT_TRUE(table._result_map.empty());
  table.TableJoin();
  ASSERT_EQ(table._result_map.size(), 2u);
  EXPECT_EQ(table._result_map.at(900), &table.List()[0]);
  EXPECT_EQ(table._result_map.at(901), &table.List()[1]);

  // Two seeds leading to the same result are accepted when the table is made, since their ids
  // differ. The join is what fails, and it leaves no partial index behind.
  auto shared = MakeTable<House_Bean_InfoTableBase>(std::vector{Seed(1, 900), Seed(2, 900)});
  EXPECT_THROW(shared.TableJoin(), std::invalid_argument);
  EXPECT_TRUE(shared._result_map.empty());
}

// The defaults let tests about grouping leave out the count and the gift type. The index is the
// table's key and must differ between the rows of one table.
house_bean_result_spec Outcome(std::int32_t index, std::uint32_t bean_id, std::uint32_t result_id, std::int32_t ratio,
                               std::int64_t count = 1, eGiftType type = eGiftType::Item) {
  house_bean_result_spec row;
  row.index = index;
  row.bean_id = bean_id;
  row.result_id = result_id;
  row.ratio = ratio;
  row.result_type = type;
  row.result_count = count;
  return row;
}

class HouseBeanResultTableTest : public ::testing::Test {
 protected:
  // Rolls once at each of the 65536 seeds the roll can take.
  template <class OnRoll>
  void RollAtEverySeed(const House_Bean_ResultTableBase& table, std::uint32_t been_id, OnRoll on_roll) {
    for (std::int64_t seed = 0; seed < 0x10000; ++seed) {
      // The low 16 bits of the base time are zero and the seed stays below 0x10000, so the sum
      // never carries and its low 16 bits are exactly the seed.
      engine.clock().SetUtcNow(engine::DateTime(kTicks + seed, engine::DateTimeKind::Utc));
      on_roll(table.TryGetResults(been_id));
    }
  }

  // A time whose low 16 bits are 0.
  static constexpr std::int64_t kTicks = 639'000'000'000'000'000 & ~std::int64_t{0xFFFF};

  engine::Engine engine;
};

TEST_F(HouseBeanResultTableTest, JoinGroupsASeedsRowsByResultInFirstAppearanceOrder) {
  // For bean 30, result 7 appears first and collects rows 0 and 3, and result 5 follows with row
  // 1, although 5 is the smaller number. Row 2 has result 7 too but belongs to bean 31, so it
  // forms a group of its own there.
  auto table = MakeTable<House_Bean_ResultTableBase>(
      std::vector{Outcome(1, 30, 7, 1), Outcome(2, 30, 5, 1), Outcome(3, 31, 7, 1), Outcome(4, 30, 7, 1)});
  // Rows are keyed by index, so 30, a bean id, finds none.
  EXPECT_EQ(table.TryGet(4), &table.List()[3]);
  EXPECT_EQ(table.TryGet(30), nullptr);
  for (int pass = 0; pass < 2; ++pass) {
    table.TableJoin();
    ASSERT_EQ(table._info.size(), 2u);
    const auto& groups = table._info.at(30);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].result_id, 7u);
    EXPECT_EQ(groups[0].rows, (std::vector{&table.List()[0], &table.List()[3]}));
    EXPECT_EQ(groups[1].result_id, 5u);
    EXPECT_EQ(groups[1].rows, (std::vector{&table.List()[1]}));
    ASSERT_EQ(table._info.at(31).size(), 1u);
    EXPECT_EQ(table._info.at(31)[0].rows, (std::vector{&table.List()[2]}));
  }
}

TEST_F(HouseBeanResultTableTest, RatiosWeighRowsWithinAGroupAndGroupsAreDrawnEvenly) {
  // Bean 30 has a single group, so only the ratios decide: 1 out of 1 + 3 is a quarter of the
  // rolls. Bean 40 has two groups of one row with ratios 1 and 99, yet each should come up in half
  // of them.
  auto table = MakeTable<House_Bean_ResultTableBase>(std::vector{
      Outcome(1, 30, 7, 1, 10), Outcome(2, 30, 7, 3, 20),                                   // one group, 1 : 3
      Outcome(3, 40, 8, 1, 1, eGiftType::Goods), Outcome(4, 40, 9, 99, 1, eGiftType::Item)  // two groups
  });
  table.TableJoin();

  int first = 0;
  int second = 0;
  RollAtEverySeed(table, 30, [&](const HouseBeanHarvest& harvest) {
    EXPECT_EQ(harvest.result_type, eGiftType::Item);
    EXPECT_EQ(harvest.result_id, 7u);
    (harvest.result_count == 10 ? first : second) += 1;
  });
  EXPECT_EQ(first + second, 0x10000);
  // Every seed is rolled once, so the share is the same on each run. The tolerance of 0.01 allows
  // about 655 of the 65536 rolls to deviate.
  EXPECT_NEAR(first / 65536.0, 0.25, 0.01);

  int goods = 0;
  RollAtEverySeed(table, 40, [&](const HouseBeanHarvest& harvest) {
    // Type and id have to come from the same row: Goods goes with 8 and Item with 9.
    EXPECT_EQ(harvest.result_id, harvest.result_type == eGiftType::Goods ? 8u : 9u);
    goods += harvest.result_type == eGiftType::Goods;
  });
  // Drawing groups by their total ratio would give Goods only about 1 roll in 100, far outside the
  // tolerance.
  EXPECT_NEAR(goods / 65536.0, 0.5, 0.01) << "a group's weight plays no part in drawing it";
}

TEST_F(HouseBeanResultTableTest, RollsAlikeAtTimesAgreeingInTheirLow16Bits) {
  std::vector<house_bean_result_spec> rows;
  // Fifty rows in five groups of ten, with results 100 to 104. The count equals the row's index,
  // so result and count together identify the drawn row.
  for (std::int32_t i = 0; i < 50; ++i) rows.push_back(Outcome(i, 30, 100 + i % 5, 1 + i, i));
  auto table = MakeTable<House_Bean_ResultTableBase>(std::move(rows));
  table.TableJoin();

  const auto roll_at = [&](std::int64_t ticks) {
    engine.clock().SetUtcNow(engine::DateTime(ticks, engine::DateTimeKind::Utc));
    const HouseBeanHarvest harvest = table.TryGetResults(30);
    return std::pair{harvest.result_id, harvest.result_count};
  };
  std::vector<std::pair<std::uint32_t, std::int64_t>> seen;
  for (std::int64_t low : {0, 1, 2, 0x1234, 0xFFFF}) {
    const auto harvest = roll_at(kTicks + low);
    // Adding a multiple of 0x10000 changes only the higher bits, so the seed and with it the drawn
    // row stay the same.
    EXPECT_EQ(roll_at(kTicks + 0x10000 * 77 + low), harvest);
    EXPECT_EQ(roll_at(kTicks + low), harvest) << "each call starts its own generator";
    seen.push_back(harvest);
  }
  // At least one of the five seeds must draw something other than the first did; otherwise the
  // comparisons above would also pass with a fixed result.
  EXPECT_NE(std::count(seen.begin(), seen.end(), seen.front()), static_cast<std::ptrdiff_t>(seen.size()))
      << "different seeds draw differently";
}

TEST_F(HouseBeanResultTableTest, FailsForAnUnknownSeedAndForARollThatGivesNothing) {
  // Bean 30 has a group but no weight to draw by. Bean 31 always draws its only row, whose type
  // None counts as no result despite its id and count.
  auto table = MakeTable<House_Bean_ResultTableBase>(std::vector{
      Outcome(1, 30, 7, 0), Outcome(2, 30, 7, 0),  // all weights 0
      Outcome(3, 31, 7, 5, 9, eGiftType::None),    // gives nothing
  });
  table.TableJoin();
  // Returns the text of the failure, or a fixed text if nothing was thrown. An exception not
  // derived from std::runtime_error passes through and fails the test.
  const auto message_of = [&](std::uint32_t been_id) {
    try {
      table.TryGetResults(been_id);
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string("no failure");
  };
  // The failure must not depend on the draw, so it is tried at both ends of the seed range and
  // next to the lower one.
  for (std::int64_t low : {0, 1, 0xFFFF}) {
    engine.clock().SetUtcNow(engine::DateTime(kTicks + low, engine::DateTimeKind::Utc));
    // The messages are compared in full, so their spelling and spacing are part of what is tested.
    // An unknown bean gives a different text from a bean whose roll yields nothing.
    EXPECT_EQ(message_of(30), "House_Been_ResultTableBase.TryGetResults.not found result. been_id:30");
    EXPECT_EQ(message_of(31), "House_Been_ResultTableBase.TryGetResults.not found result. been_id:31");
    // A seed of the seed table is no outcome.
    EXPECT_EQ(message_of(4'000'000'000u), "House_Been_ResultTableBase.TryGetResults. not found been_id:4000000000");
  }
}

TEST(HouseBeanTablesTest, DecodeEveryColumnOfTheFarmRows) {
  {
    MapWriter w(8);
    w.Entry("id", std::uint32_t{4'000'000'000u})
        .Entry("string_id_name", std::string("bean_name"))
        .Entry("stack", -20)
        .Entry("resource", std::string("Bean_01"))
        .Entry("time", std::int64_t{36'000'000'000})
        .Entry("result_type", 9)
        .Entry("result_id", std::uint32_t{900})
        .Entry("string_id_desc", std::string("bean_desc"));
    const auto row = Decode<house_bean_info_spec>(w.bytes());
    EXPECT_EQ(row.id, 4'000'000'000u);
    EXPECT_EQ(row.string_id_name, "bean_name");
    EXPECT_EQ(row.stack, -20);
    EXPECT_EQ(row.resource, "Bean_01");
    // The time needs more than 32 bits, and the stack above shows that its column is signed.
    EXPECT_EQ(row.time, 36'000'000'000);
    EXPECT_EQ(row.result_type, eGiftType::HouseObject);
    EXPECT_EQ(row.result_id, 900u);
    EXPECT_EQ(row.string_id_desc, "bean_desc");
  }
  {
    MapWriter w(7);
    w.Entry("index", -4)
        .Entry("bean_id", std::uint32_t{4'000'000'000u})
        .Entry("ratio", 250)
        .Entry("result_type", 2)
        .Entry("result_id", std::uint32_t{901})
        .Entry("result_count", std::int64_t{-8'000'000'000})
        .Entry("comment", std::string("rare"));
    const auto row = Decode<house_bean_result_spec>(w.bytes());
    EXPECT_EQ(row.index, -4);
    EXPECT_EQ(row.bean_id, 4'000'000'000u);
    EXPECT_EQ(row.ratio, 250);
    // Type 2 is Item, whereas the seed row above used 9 for HouseObject.
    EXPECT_EQ(row.result_type, eGiftType::Item);
    EXPECT_EQ(row.result_id, 901u);
    // A negative number beyond 32 bits shows that the count is both signed and 64 bits wide.
    EXPECT_EQ(row.result_count, -8'000'000'000);
    EXPECT_EQ(row.comment, "rare");
  }
}

}  // namespace
}  // namespace Shared
