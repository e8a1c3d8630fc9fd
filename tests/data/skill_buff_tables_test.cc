#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <msgpack.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/msgpack/reader.h"
#include "src/data/avatar_skill_table_base.h"
#include "src/data/buff_table_base.h"
#include "src/net/codec.h"

namespace Shared {
namespace {

using Bytes = std::vector<std::uint8_t>;

template <class TBase, class TSpec>
TBase MakeTable(std::vector<TSpec> rows) {
  return TBase(std::make_shared<const std::vector<TSpec>>(std::move(rows)), 0, eStaticTableGroup::Common, nullptr);
}

// A map written by msgpack-cxx, an independent writer.
template <class... Entries>
Bytes Map(const Entries&... entries) {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  packer.pack_map(sizeof...(Entries));
  (..., (packer.pack(entries.first), packer.pack(entries.second)));
  const auto* data = reinterpret_cast<const std::uint8_t*>(buffer.data());
  return Bytes(data, data + buffer.size());
}

template <class T>
T Decode(const Bytes& bytes) {
  pack::Reader reader(bytes);
  T value;
  EXPECT_TRUE(MessagePack::Formatter<T>::Deserialize(reader, value)) << reader.error().message;
  EXPECT_EQ(reader.remaining(), 0u);
  return value;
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
