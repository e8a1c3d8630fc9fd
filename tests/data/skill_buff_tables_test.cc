#include <gtest/gtest.h>

#include <cstdint>
#include <msgpack.hpp>
#include <string>
#include <utility>
#include <vector>

#include "src/data/avatar_skill_table_base.h"
#include "src/data/buff_table_base.h"
#include "src/net/codec.h"
#include "tests/data/table_test_support.h"

namespace Shared {
namespace {

using table_test::Bytes;
using table_test::Decode;
using table_test::MakeTable;
using table_test::ToBytes;

// A map written by msgpack-cxx, an independent writer.
template <class... Entries>
Bytes Map(const Entries&... entries) {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  packer.pack_map(sizeof...(Entries));
  (..., (packer.pack(entries.first), packer.pack(entries.second)));
  return ToBytes(buffer);
}

// Both tables are keyed by type: row numbers crossed with the types find
// nothing by number.
TEST(SkillBuffTablesTest, RowsAreFoundByTypeNotByRowNumber) {
  avatar_skill_spec speed;
  speed.no = 1;
  speed.type = eAvatarSkillType::Speed;
  const auto skills = MakeTable<AvatarSkillTableBase>(std::vector{speed});
  EXPECT_EQ(skills.TryGet(eAvatarSkillType::Speed), &skills.List()[0]);
  EXPECT_EQ(skills.TryGet(eAvatarSkillType::Energy), nullptr);

  buff_spec level_up;
  level_up.no = 1;
  level_up.type = eBuffType::Level_Up;
  buff_spec province;
  province.no = 2;
  province.type = eBuffType::Province;
  const auto buffs = MakeTable<BuffTableBase>(std::vector{level_up, province});
  EXPECT_EQ(buffs.TryGet(eBuffType::Province), &buffs.List()[1]);
  EXPECT_EQ(buffs.TryGet(eBuffType::None), nullptr);
}

TEST(SkillBuffTablesTest, DecodesEveryColumnOfASkillRow) {
  const auto row = Decode<avatar_skill_spec>(Map(std::pair{std::string("no"), 3}, std::pair{std::string("type"), 1},
                                                 std::pair{std::string("value_1"), std::int64_t{5000000000}},
                                                 std::pair{std::string("value_2"), -2},
                                                 std::pair{std::string("value_3"), 3},
                                                 std::pair{std::string("value_4"), 4}));
  EXPECT_EQ(row.no, 3);
  EXPECT_EQ(row.type, eAvatarSkillType::Energy);
  EXPECT_EQ(row.value_1, 5000000000);
  EXPECT_EQ(row.value_2, -2);
  EXPECT_EQ(row.value_3, 3);
  EXPECT_EQ(row.value_4, 4);
}

TEST(SkillBuffTablesTest, DecodesEveryColumnOfABuffRowPastAnUnknownKey) {
  const auto row = Decode<buff_spec>(
      Map(std::pair{std::string("no"), 2}, std::pair{std::string("type"), 1},
          std::pair{std::string("energy_up"), 1.5f}, std::pair{std::string("speed_up"), 0.25f},
          std::pair{std::string("extra"), 9}, std::pair{std::string("fishing_up"), 2.0f},
          std::pair{std::string("buff_buy"), 100}, std::pair{std::string("buff_sell"), 50},
          std::pair{std::string("energy_decrease"), 7}));
  EXPECT_EQ(row.no, 2);
  EXPECT_EQ(row.type, eBuffType::Province);
  EXPECT_EQ(row.energy_up, 1.5f);
  EXPECT_EQ(row.speed_up, 0.25f);
  EXPECT_EQ(row.fishing_up, 2.0f);
  EXPECT_EQ(row.buff_buy, 100);
  EXPECT_EQ(row.buff_sell, 50);
  EXPECT_EQ(row.energy_decrease, 7);
}

}  // namespace
}  // namespace Shared
