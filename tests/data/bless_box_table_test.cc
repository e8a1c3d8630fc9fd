// The blessing-box gift table: rows by index, and each box's rows in table
// order once joined.
#include <gtest/gtest.h>

#include <vector>

#include "src/data/bless_box_table_base.h"
#include "tests/data/table_test_support.h"

namespace Shared {
namespace {

using table_test::Keyed;
using BlessBoxKeyedTables = ::testing::Types<Keyed<BlessBoxTableBase, &bless_box_spec::index, &bless_box_spec::item_id, true>>;
INSTANTIATE_TYPED_TEST_SUITE_P(BlessBox, KeyedTableTest, BlessBoxKeyedTables);

bless_box_spec Row(std::int32_t index, std::uint32_t building_id) {
  bless_box_spec row;
  row.index = index;
  row.building_id = building_id;
  return row;
}

TEST(BlessBoxTableTest, TheJoinListsEachBoxsRowsInTableOrder) {
  auto table = table_test::MakeTable<BlessBoxTableBase>(std::vector{Row(3, 40), Row(1, 41), Row(2, 40)});
  table.TableJoin();
  ASSERT_EQ(table.bless_box_list.size(), 2u);
  const auto& temple = table.bless_box_list.at(40);
  ASSERT_EQ(temple.size(), 2u);
  EXPECT_EQ(temple[0]->index, 3);
  EXPECT_EQ(temple[1]->index, 2);
  EXPECT_EQ(table.bless_box_list.at(41).front(), table.TryGet(1));
  // Joined again, it is built anew rather than appended to.
  table.TableJoin();
  EXPECT_EQ(table.bless_box_list.at(40).size(), 2u);
}

}  // namespace
}  // namespace Shared
