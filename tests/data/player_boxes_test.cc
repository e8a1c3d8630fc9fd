// The daily rule of the blessing and lucky boxes and the box rewards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/engine.h"
#include "src/core/singleton.h"
#include "src/data/player_data.h"

namespace zarvo::vrell::Player {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

class PlayerBoxesTest : public ::testing::Test {
 protected:
  PlayerBoxesTest() {
    // 23:30 UTC is already the next day in local time: the rule must read UTC.
    engine.clock().SetTimeZone(TimeSpan::FromHours(9));
    engine.clock().SetUtcNow(kNow);
    // Goods 4000 and 4001 and item 20001 have a row here; the reward test counts on 777 and 4009
    // having none.
    player.SetTableRows({4000, 4001}, {{20001, Shared::item_spec{20001, "", "", Shared::eItemType::Energy}}});
  }
  // This body runs before the members are destroyed, so the model is released while the engine
  // still exists, and the next test starts with a new model.
  ~PlayerBoxesTest() override { Util::SingletonRegistry::ReleaseAll(); }

  static inline const DateTime kNow = DateTime(2024, 6, 1, 23, 30, 0, 0, DateTimeKind::Utc);

  engine::Engine engine;
  PlayerData& player = PlayerData::Instance();
};

TEST_F(PlayerBoxesTest, ABoxMayBeUsedOnceAUtcDay) {
  struct Case {
    const char* what;
    std::optional<Shared::Bless_BoxStateData> state;
    bool allowed;
  };
  // 00:05 UTC is 09:05 on 1 June in UTC+9, while now is already 2 June there; comparing local
  // dates would open the box a second time.
  const DateTime earlierToday(2024, 6, 1, 0, 5, 0, 0, DateTimeKind::Utc);
  const DateTime yesterday(2024, 5, 31, 23, 59, 0, 0, DateTimeKind::Utc);
  const Case cases[] = {
      {"used today once", Shared::Bless_BoxStateData(41, 1, earlierToday), false},
      {"used today, count 0", Shared::Bless_BoxStateData(41, 0, earlierToday), true},
      {"used yesterday", Shared::Bless_BoxStateData(41, 3, yesterday), true},
      {"never used", std::nullopt, true},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that "never used" runs with no record at all.
    player.blessbox_dic.clear();
    if (c.state) player.blessbox_dic.emplace(41, *c.state);
    EXPECT_EQ(player.IsCheckBlessBoxState(41), c.allowed) << c.what;
  }
  // Another box's record says nothing about this one.
  player.blessbox_dic = {{40, Shared::Bless_BoxStateData(40, 1, earlierToday)}};
  EXPECT_TRUE(player.IsCheckBlessBoxState(41));
  // From 00:00 UTC on, yesterday's use no longer counts.
  player.blessbox_dic = {{41, Shared::Bless_BoxStateData(41, 1, earlierToday)}};
  // Only the clock moves, by 30 minutes; the record still says one use, so it is the date that
  // frees the box.
  engine.clock().SetUtcNow(DateTime(2024, 6, 2, 0, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_TRUE(player.IsCheckBlessBoxState(41));
}

TEST_F(PlayerBoxesTest, BoxRewardsListAndApplyOnlyGiftsWithATableRow) {
  player.goods = {{4000, Shared::GoodsData(4000, 10, kNow)}};
  std::vector<std::unique_ptr<Shared::GiftResultBase>> gifts;
  // The stack or balance comes first and the change second. The lines show the change, so goods
  // 4000 is listed with 5, not 15.
  gifts.push_back(std::make_unique<Shared::ItemResult>(Shared::ItemData(20001, 3), 3));
  gifts.push_back(std::make_unique<Shared::ItemResult>(Shared::ItemData(777, 1), 1));  // no item row
  gifts.push_back(std::make_unique<Shared::GoodsResult>(Shared::GoodsData(4000, 15, kNow), 5));
  gifts.push_back(std::make_unique<Shared::GoodsResult>(Shared::GoodsData(4009, 1, kNow), 1));  // no goods row
  gifts.push_back(std::make_unique<Shared::InventoryResult>());  // not a box reward
  std::vector<Shared::ItemData> lines{Shared::ItemData(1, 1)};  // left from before: cleared

  player.UpDateItems(&gifts, lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].id, 20001u);
  EXPECT_EQ(lines[0].count, 3);
  EXPECT_EQ(lines[1].id, 4000u);
  EXPECT_EQ(lines[1].count, 5);
  EXPECT_EQ(player.items.at(20001).count, 3);
  EXPECT_FALSE(player.items.contains(777));
  EXPECT_EQ(player.GetQelCnt(), 15);

  // A null gift list is accepted and still empties the lines, so the previous box's rewards do not
  // linger.
  player.UpDateItems(nullptr, lines);
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace zarvo::vrell::Player
