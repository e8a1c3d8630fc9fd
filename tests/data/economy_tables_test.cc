/*
 * Checks the item, goods, price, bag level, random box and roulette tables in two ways: lookups
 * and joins on rows built by hand, and decoding of a one-row envelope into a row struct. MakeTable
 * gives a table that can already be searched by key; TableJoin then fills the derived fields, such
 * as totals, limits and groups. Groups hold pointers into the table's own list, so the tests
 * compare addresses instead of copied rows. Decoded values are mostly chosen near the limits of
 * their columns, where a wrong width or sign would change them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <msgpack.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/msgpack/reader.h"
#include "src/data/goods_table_base.h"
#include "src/data/inventory_level_table_base.h"
#include "src/data/item_price_table_base.h"
#include "src/data/item_table_base.h"
#include "src/data/random_box_table_base.h"
#include "src/data/roulette_info_table_base.h"
#include "src/data/roulette_reward_table_base.h"
#include "src/net/codec.h"
#include "tests/data/table_test_support.h"

namespace Shared {
namespace {

using table_test::Bytes;
using table_test::MakeTable;
using table_test::ToBytes;

// An envelope of one row written by msgpack-cxx, an independent writer, in
// version 6 and group Server.
class EnvelopeWriter {
 public:
  // Opens the outer map of three pairs and the single row inside it. MessagePack maps carry their
  // size up front and have no end mark, so row_entries must equal the number of Entry and Nil
  // calls made before Finish. With a wrong count, the pairs written by Finish would be read as
  // columns, or columns as envelope fields.
  explicit EnvelopeWriter(std::uint32_t row_entries) {
    packer_.pack_map(3);
    packer_.pack(std::string("rows"));
    packer_.pack_array(1);
    packer_.pack_map(row_entries);
  }

  // Appends one pair to whichever map is still open: the row until its count is used up, then the
  // envelope. Returning the writer lets a whole row be built in one expression.
  template <class T>
  EnvelopeWriter& Entry(const std::string& key, const T& value) {
    packer_.pack(key);
    packer_.pack(value);
    return *this;
  }

  // Writes a key whose value is nil, which uses up one of the row's entries just as a real value
  // does.
  EnvelopeWriter& Nil(const std::string& key) {
    packer_.pack(key);
    packer_.pack_nil();
    return *this;
  }

  // Adds the two pairs still owed to the outer map, so it belongs after the last column and can be
  // called just once.
  Bytes Finish() {
    Entry("table_version", 6).Entry("group", 2);
    return ToBytes(buffer_);
  }

 private:
  // The buffer must be declared before the packer, because members are initialised in this order
  // and the packer is built on a reference to it.
  msgpack::sbuffer buffer_;
  msgpack::packer<msgpack::sbuffer> packer_{buffer_};
};

// Digs the row type out of the rows field: the first value_type is the list inside the optional,
// the second is the element of that list.
template <class TInfo>
using RowOf = typename decltype(TInfo::rows)::value_type::value_type;

// The one row of a decoded envelope.
template <class TInfo>
RowOf<TInfo> DecodeRow(const Bytes& bytes) {
  pack::Reader reader(bytes);
  TInfo info;
  EXPECT_TRUE(MessagePack::Formatter<TInfo>::Deserialize(reader, info)) << reader.error().message;
  // Nothing may be left over. Trailing bytes would mean that the decoder and the map counts
  // disagree on where the envelope ends.
  EXPECT_EQ(reader.remaining(), 0u);
  EXPECT_EQ(info.table_version, 6);
  EXPECT_EQ(info.group, eStaticTableGroup::Server);
  // The list may be absent or empty after a failed decode. The check is kept in a variable so that
  // the helper can report it and still return a blank row instead of reading the front of an empty
  // list.
  const bool one_row = info.rows && info.rows->size() == 1u;
  EXPECT_TRUE(one_row);
  return one_row ? info.rows->front() : RowOf<TInfo>{};
}

// --- items

item_spec Item(std::uint32_t id, eItemType type) {
  item_spec row;
  row.id = id;
  row.type = type;
  return row;
}

TEST(ItemTableTest, FindsItemsById) {
  const auto table = MakeTable<ItemTableBase>(std::vector{Item(10000, eItemType::Dump), Item(30007, eItemType::Fish)});
  // The lookup returns the address of the stored row, so changing or moving the list would leave
  // such a pointer dangling.
  EXPECT_EQ(table.TryGet(30007), &table.List()[1]);
  EXPECT_EQ(table.TryGet(10001), nullptr);
}

TEST(ItemTableTest, JoinCollectsTheFishAndTheLastItemOfEachTicketKind) {
  // Bless_Ticket appears twice, as 10008 and later as 10020, and the later row wins. SyntheticFish
  // is a kind of its own, so 30003 must stay out of fish_book.
  auto table = MakeTable<ItemTableBase>(std::vector{
      Item(10008, eItemType::Bless_Ticket), Item(30001, eItemType::Fish), Item(10011, eItemType::Fishing_Ticket),
      Item(10020, eItemType::Bless_Ticket), Item(30002, eItemType::Fish), Item(50001, eItemType::Brightwake_Coupon_1),
      Item(50002, eItemType::Brightwake_Coupon_2), Item(10000, eItemType::Dump),
      Item(30003, eItemType::SyntheticFish)});

  for (int run = 0; run < 2; ++run) {  // a later registration joins the same table again
    table.TableJoin();
    EXPECT_EQ(table.bless_ticket_id, 10020u);
    EXPECT_EQ(table.fishing_ticket_id, 10011u);
    EXPECT_EQ(table.brightwake_coupon_1, 50001u);
    EXPECT_EQ(table.brightwake_coupon_2, 50002u);
    EXPECT_EQ(table.fish_book, (std::unordered_set<std::uint32_t>{30001, 30002}));
  }
}

TEST(ItemTableTest, DecodesEveryColumnOfARow) {
  // The id is above the signed 32-bit maximum and exp is below the signed 32-bit minimum, so a
  // narrower or wrongly signed column would not give these values back. The type travels as the
  // plain number 11.
  const Bytes bytes = EnvelopeWriter(6)
                          .Entry("id", std::uint32_t{4'000'000'000u})
                          .Entry("string_id_name", std::string("Item_30007_Name"))
                          .Nil("string_id_desc")
                          .Entry("type", 11)
                          .Entry("exp", std::int64_t{-5'000'000'000})
                          .Entry("storage", std::uint16_t{65535})
                          .Finish();
  const item_spec row = DecodeRow<ItemTableInfo>(bytes);
  EXPECT_EQ(row.id, 4'000'000'000u);
  EXPECT_EQ(row.string_id_name, "Item_30007_Name");
  EXPECT_EQ(row.string_id_desc, std::nullopt);
  EXPECT_EQ(row.type, eItemType::Brightwake_Coupon_2);
  EXPECT_EQ(row.exp, -5'000'000'000);
  EXPECT_EQ(row.storage, 65535);
}

// --- goods

TEST(GoodsTableTest, FindsGoodsByIdAndDecodesEveryColumnOfARow) {
  const Bytes bytes = EnvelopeWriter(3)
                          .Entry("id", std::uint32_t{4001})
                          .Entry("stringid_goods_name", std::string("Goods_Rocks"))
                          .Entry("stringid_goods_desc", std::string("Goods_Rocks_Desc"))
                          .Finish();
  const goods_spec row = DecodeRow<GoodsTableInfo>(bytes);
  EXPECT_EQ(row.id, 4001u);
  EXPECT_EQ(row.stringid_goods_name, "Goods_Rocks");
  EXPECT_EQ(row.stringid_goods_desc, "Goods_Rocks_Desc");

  // This row differs from the decoded one in its id and puts that one at position 1, so a lookup
  // that just returned the first row would fail.
  goods_spec qel;
  qel.id = 4000;
  const auto table = MakeTable<GoodsTableBase>(std::vector{qel, row});
  EXPECT_EQ(table.TryGet(4001), &table.List()[1]);
  EXPECT_EQ(table.TryGet(4002), nullptr);
}

// --- item prices

item_price_spec Price(std::uint32_t item_id, std::int64_t price) {
  item_price_spec row;
  row.item_id = item_id;
  row.price = price;
  return row;
}

TEST(ItemPriceTableTest, PricesAnItemInThirtyTwoBitsOrFallsBack) {
  // The second price does not fit in 32 bits and the third is negative, which separates the
  // narrowing of a stored price from the fallback for an item with no row.
  const auto table = MakeTable<ItemPriceTableBase>(
      std::vector{Price(10007, 25), Price(10011, 5'000'000'001), Price(10014, -1)});
  EXPECT_EQ(table.TryGet(10011), &table.List()[1]);
  EXPECT_EQ(table.TryGet(10008), nullptr);

  EXPECT_EQ(table.PriceOf<std::int32_t>(10007, 10), 25);
  // 5,000,000,001 - 4,294,967,296 = 705,032,705. The narrowing wraps; it neither clamps to the
  // maximum nor returns the fallback.
  EXPECT_EQ(table.PriceOf<std::uint32_t>(10011, 10000u), 705'032'705u) << "the low 32 bits of the price";
  EXPECT_EQ(table.PriceOf<std::int32_t>(10014, 10), -1);
  // A stored -1 is a price like any other. Read as unsigned it becomes the 32-bit maximum, and the
  // fallback of 10 is not used.
  EXPECT_EQ(table.PriceOf<std::uint32_t>(10014, 10u), std::numeric_limits<std::uint32_t>::max());
  EXPECT_EQ(table.PriceOf<std::uint32_t>(10008, 10u), 10u);

  const auto empty = MakeTable<ItemPriceTableBase>(std::vector<item_price_spec>{});
  EXPECT_EQ(empty.PriceOf<std::int32_t>(10007, 10), 10);
  EXPECT_EQ(empty.PriceOf<std::uint32_t>(10011, 10000u), 10000u);
}

TEST(ItemPriceTableTest, DecodesEveryColumnOfARow) {
  const Bytes bytes = EnvelopeWriter(5)
                          .Entry("no", std::uint16_t{65000})
                          .Entry("item_id", std::uint32_t{4'000'000'000u})
                          .Entry("price", std::int64_t{-5'000'000'000})
                          .Entry("cost_type", 2)
                          .Entry("cost_id", std::uint32_t{4001})
                          .Finish();
  const item_price_spec row = DecodeRow<ItemPriceTableInfo>(bytes);
  EXPECT_EQ(row.no, 65000);
  EXPECT_EQ(row.item_id, 4'000'000'000u);
  EXPECT_EQ(row.price, -5'000'000'000);
  EXPECT_EQ(row.cost_type, eCostType::Items);
  EXPECT_EQ(row.cost_id, 4001u);
}

// --- bag levels

inventory_level_spec Level(std::uint8_t level) {
  inventory_level_spec row;
  row.level = level;
  // The product is computed as int and then narrowed. The highest level, 255, gives 2550, which
  // fits in the 16-bit column.
  row.size = static_cast<std::uint16_t>(level * 10);
  return row;
}

TEST(InventoryLevelTableTest, JoinTakesTheHighestLevelAndStartsAtOne) {
  // The levels are out of order and the highest is in the middle, so taking the last row (4) or
  // the first (3) as the maximum would fail.
  auto table = MakeTable<InventoryLevelTableBase>(std::vector{Level(3), Level(1), Level(5), Level(2), Level(4)});
  table.TableJoin();
  EXPECT_EQ(table.max_level, 5u);
  EXPECT_EQ(table.min_level, 1u);

  auto empty = MakeTable<InventoryLevelTableBase>(std::vector<inventory_level_spec>{});
  empty.TableJoin();
  // With no rows there is nothing to scan, and both limits stay at 1, not 0.
  EXPECT_EQ(empty.max_level, 1u);
  EXPECT_EQ(empty.min_level, 1u);
}

TEST(InventoryLevelTableTest, NextLevelIsTheRowOneAboveAndNoneAtTheTop) {
  // A row of level 0 catches a next level that wraps around 8 or 32 bits.
  const auto table = MakeTable<InventoryLevelTableBase>(std::vector{Level(0), Level(1), Level(2), Level(255)});
  EXPECT_EQ(table.TryGet(2), &table.List()[2]);
  EXPECT_EQ(table.TryGet(3), nullptr);

  struct Case {
    std::uint32_t current;
    const inventory_level_spec* next;
  };
  // The next level must be exactly one above: 2 has none, although 255 exists further on. For 255
  // and 511 the sum is 256 or 512, which cut to 8 bits is 0, and the 32-bit maximum plus one wraps
  // to 0 as well. Each of these would wrongly find the row of level 0.
  for (const Case& c : {Case{0, &table.List()[1]}, Case{1, &table.List()[2]}, Case{2, nullptr},
                        Case{254, &table.List()[3]}, Case{255, nullptr}, Case{511, nullptr},
                        Case{std::numeric_limits<std::uint32_t>::max(), nullptr}}) {
    EXPECT_EQ(table.NextLevel(c.current), c.next) << "current level " << c.current;
  }
}

TEST(InventoryLevelTableTest, DecodesEveryColumnOfARow) {
  const Bytes bytes = EnvelopeWriter(5)
                          .Entry("level", std::uint8_t{200})
                          .Entry("size", std::uint16_t{65535})
                          .Entry("cost", std::int64_t{5'000'000'000})
                          .Entry("cost_type", 1)
                          .Entry("cost_id", std::uint32_t{4000})
                          .Finish();
  const inventory_level_spec row = DecodeRow<InventoryLevelTableInfo>(bytes);
  EXPECT_EQ(row.level, 200);
  EXPECT_EQ(row.size, 65535);
  EXPECT_EQ(row.cost, 5'000'000'000);
  EXPECT_EQ(row.cost_type, eCostType::Goods);
  EXPECT_EQ(row.cost_id, 4000u);
}

// --- random boxes

randombox_spec Content(std::uint32_t index, std::uint32_t box_id, std::int32_t item_ratio) {
  randombox_spec row;
  row.index = index;
  row.box_id = box_id;
  row.item_ratio = item_ratio;
  return row;
}

TEST(RandomBoxTableTest, JoinSumsTheWeightsOfEachBoxAndKeepsItsRowsInTableOrder) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // Box 100 adds up to 10 + 30 + 60 = 100. A weight of 0 still keeps its row in the group of box
  // 200, and a negative weight is summed as it stands. Box 500 goes past the signed maximum by 2,
  // which lands on the minimum plus 1.
  auto table = MakeTable<RandomBoxTableBase>(std::vector{Content(1, 100, 10), Content(2, 200, 5), Content(3, 100, 30),
                                                         Content(4, 200, 0), Content(5, 100, 60), Content(6, 300, -7),
                                                         Content(7, 500, kMax), Content(8, 500, 2)});
  EXPECT_EQ(table.TryGet(3), &table.List()[2]);
  EXPECT_EQ(table.TryGet(100), nullptr) << "a box id is no index";
  EXPECT_TRUE(table.max_per.empty() && table.related_item.empty()) << "nothing grouped before the join";

  // The groups point at these very rows, and they are listed in table order, so box 100 holds
  // positions 0, 2 and 4.
  const auto& rows = table.List();
  for (int run = 0; run < 2; ++run) {  // a later registration joins the same table again
    table.TableJoin();
    EXPECT_EQ(table.max_per, (std::unordered_map<std::uint32_t, std::int32_t>{
                                 {100, 100}, {200, 5}, {300, -7}, {500, std::numeric_limits<std::int32_t>::min() + 1}}))
        << "box 500 wraps as a 32-bit sum";
    // After the second run there are still four boxes with the same totals. Adding to the old maps
    // would have turned the 100 of box 100 into 200.
    EXPECT_EQ(table.related_item.size(), 4u);
    EXPECT_EQ(table.related_item.at(100), (std::vector{&rows[0], &rows[2], &rows[4]}));
    EXPECT_EQ(table.related_item.at(200), (std::vector{&rows[1], &rows[3]}));
    EXPECT_EQ(table.related_item.at(300), (std::vector{&rows[5]}));
    EXPECT_FALSE(table.related_item.contains(400));
  }
}

TEST(RandomBoxTableTest, RepeatedIndexIsRefused) {
  // The two rows share index 1 but belong to different boxes. The clash is found while the table
  // is being made, before any join.
  EXPECT_THROW(MakeTable<RandomBoxTableBase>(std::vector{Content(1, 100, 10), Content(1, 200, 10)}),
               std::invalid_argument);
}

TEST(RandomBoxTableTest, DecodesEveryColumnOfARow) {
  // Columns are found by their key, so commnet has to be written here exactly as the row spells
  // it.
  const Bytes bytes = EnvelopeWriter(7)
                          .Entry("index", std::uint32_t{4'000'000'001u})
                          .Entry("box_id", std::uint32_t{4'000'000'002u})
                          .Entry("item_type", 9)
                          .Entry("item_id", std::uint32_t{4'000'000'003u})
                          .Entry("item_quantity", std::uint32_t{4'000'000'004u})
                          .Entry("item_ratio", -60)
                          .Entry("commnet", std::string("rare"))
                          .Finish();
  const randombox_spec row = DecodeRow<RandomBoxTableInfo>(bytes);
  EXPECT_EQ(row.index, 4'000'000'001u);
  EXPECT_EQ(row.box_id, 4'000'000'002u);
  EXPECT_EQ(row.item_type, eGiftType::HouseObject);
  EXPECT_EQ(row.item_id, 4'000'000'003u);
  EXPECT_EQ(row.item_quantity, 4'000'000'004u);
  EXPECT_EQ(row.item_ratio, -60);
  EXPECT_EQ(row.commnet, "rare");
}

// --- roulettes

TEST(RouletteInfoTableTest, FindsRoulettesByIndexAndDecodesEveryColumnOfARow) {
  // The eight signed columns run from -1 to -8, so two swapped columns would show up as well as a
  // lost sign.
  const Bytes bytes = EnvelopeWriter(11)
                          .Entry("index", std::uint32_t{4'000'000'001u})
                          .Entry("value", std::uint32_t{4'000'000'002u})
                          .Entry("item", std::uint32_t{4'000'000'003u})
                          .Entry("reward_count", -1)
                          .Entry("price", -2)
                          .Entry("speed", -3)
                          .Entry("stop_time", -4)
                          .Entry("slow_time", -5)
                          .Entry("slow_speed", -6)
                          .Entry("popup_time", -7)
                          .Entry("max_count", -8)
                          .Finish();
  const roulette_info_spec row = DecodeRow<RouletteInfoTableInfo>(bytes);
  EXPECT_EQ(row.index, 4'000'000'001u);
  EXPECT_EQ(row.value, 4'000'000'002u);
  EXPECT_EQ(row.item, 4'000'000'003u);
  EXPECT_EQ(row.reward_count, -1);
  EXPECT_EQ(row.price, -2);
  EXPECT_EQ(row.speed, -3);
  EXPECT_EQ(row.stop_time, -4);
  EXPECT_EQ(row.slow_time, -5);
  EXPECT_EQ(row.slow_speed, -6);
  EXPECT_EQ(row.popup_time, -7);
  EXPECT_EQ(row.max_count, -8);

  auto table = MakeTable<Roulette_InfoTableBase>(std::vector{row});
  table.TableJoin();
  // The lookup runs after TableJoin, which must leave the index intact. The id 4,000,000,001 needs
  // the full unsigned range.
  EXPECT_EQ(table.TryGet(4'000'000'001u), &table.List()[0]);
  EXPECT_EQ(table.TryGet(1), nullptr);
}

roulette_reward_spec Prize(std::uint32_t index, std::uint32_t roulette_id, std::int32_t ratio) {
  roulette_reward_spec row;
  row.index = index;
  row.roulette_id = roulette_id;
  row.item_id = 9;  // shared by every prize, so grouping by it would show
  row.ratio = ratio;
  return row;
}

TEST(RouletteRewardTableTest, JoinGroupsThePrizesOfEachRouletteWithTheirRatios) {
  // Roulette 7 has the prizes at positions 0 and 2, with ratios 50 + 25 = 75, and roulette 8 has
  // one prize of 20. No row has index 7, so looking that number up shows that TryGet does not
  // search by roulette id.
  auto table = MakeTable<Roulette_RewardTableBase>(std::vector{Prize(1, 7, 50), Prize(2, 8, 20), Prize(3, 7, 25)});
  EXPECT_EQ(table.TryGet(2), &table.List()[1]);
  EXPECT_EQ(table.TryGet(7), nullptr);

  table.TableJoin();
  const auto& rows = table.List();
  EXPECT_EQ(table.max_per, (std::unordered_map<std::uint32_t, std::int32_t>{{7, 75}, {8, 20}}));
  EXPECT_EQ(table.related_item.size(), 2u);
  EXPECT_EQ(table.related_item.at(7), (std::vector{&rows[0], &rows[2]}));
  EXPECT_EQ(table.related_item.at(8), (std::vector{&rows[1]}));
}

TEST(RouletteRewardTableTest, DecodesEveryColumnOfARow) {
  // The three ids and the quantity differ only in their last digit, which makes a mix-up between
  // columns visible while all of them stay above the signed 32-bit range.
  const Bytes bytes = EnvelopeWriter(6)
                          .Entry("index", std::uint32_t{4'000'000'001u})
                          .Entry("roulette_id", std::uint32_t{4'000'000'002u})
                          .Entry("item_type", 7)
                          .Entry("item_id", std::uint32_t{4'000'000'003u})
                          .Entry("quantity", std::uint32_t{4'000'000'004u})
                          .Entry("ratio", -25)
                          .Finish();
  const roulette_reward_spec row = DecodeRow<RouletteRewardTableInfo>(bytes);
  EXPECT_EQ(row.index, 4'000'000'001u);
  EXPECT_EQ(row.roulette_id, 4'000'000'002u);
  EXPECT_EQ(row.item_type, eGiftType::AvatarExp);
  EXPECT_EQ(row.item_id, 4'000'000'003u);
  EXPECT_EQ(row.quantity, 4'000'000'004u);
  EXPECT_EQ(row.ratio, -25);
}

}  // namespace
}  // namespace Shared
