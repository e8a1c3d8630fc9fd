// The centre's reckoning: the fish shop's stacks, what a balance buys, the
// share of the fish book and the currency a trade moves.
#include "src/fishing/fish_trade.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/engine/engine.h"
#include "src/core/singleton.h"
#include "src/data/player_data.h"

namespace zarvo::vrell::Fishing {
namespace {

using Shared::ItemData;

TEST(FishTradeTest, StacksOfTenThenTheRest) {
  const auto stacks = FishTrade::Stacks({ItemData(20001, 25), ItemData(20002, 10), ItemData(20003, 0)});
  ASSERT_EQ(stacks.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(stacks[static_cast<std::size_t>(i)].item_id, 20001u);
    EXPECT_EQ(stacks[static_cast<std::size_t>(i)].total, 25);  // each opens the sale with all held
  }
  EXPECT_EQ(stacks[0].count, 10);
  EXPECT_EQ(stacks[1].count, 10);
  EXPECT_EQ(stacks[2].count, 5);
  EXPECT_EQ(stacks[3].item_id, 20002u);  // ten give one cell, none give none
  EXPECT_EQ(stacks[3].count, 10);
}

TEST(FishTradeTest, WhatABalanceBuysAndTheShareCaught) {
  EXPECT_EQ(FishTrade::MostBuyable(95, 10), 9);
  EXPECT_EQ(FishTrade::MostBuyable(95, 0), 0);
  EXPECT_EQ(FishTrade::MostBuyable(-5, 10), 0);
  EXPECT_EQ(FishTrade::CaughtShare(3, 8), "37.5 %");
  EXPECT_EQ(FishTrade::CaughtShare(0, 0), "0.0 %");  // no fish kinds at all
  EXPECT_EQ(FishTrade::CaughtShare(8, 8), "100.0 %");
}

TEST(FishTradeTest, TheAmountIsReckonedIn64BitsAndHeldInRange) {
  EXPECT_EQ(FishTrade::Amount(12, 7), 84);
  // 2^31 times 4 would wrap to 0 in 32 bits.
  EXPECT_EQ(FishTrade::Amount(std::int64_t{1} << 31, 4), std::int64_t{1} << 33);  // past 32 bits, whole
  EXPECT_EQ(FishTrade::Amount(std::numeric_limits<std::int64_t>::max(), 3), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(FishTrade::Amount(10, 0), 0);
}

TEST(FishTradeTest, ASaleSetsTheCountToTheRemainsAndEarnsPriceTimesCount) {
  engine::Engine engine;
  auto& player = Player::PlayerData::Instance();
  player.goods[4000] = Shared::GoodsData(4000, 5, engine::DateTime());
  player.goods[4001] = Shared::GoodsData(4001, 50, engine::DateTime());
  player.items[20001] = ItemData(20001, 9);
  Shared::item_price_spec qel;
  qel.item_id = 20001;
  qel.price = 12;
  qel.cost_id = 4000;
  FishTrade::ApplyTrade(qel, 7, true, 20001, 2);
  EXPECT_EQ(player.GetQelCnt(), 89);
  EXPECT_EQ(player.items.at(20001).count, 2);
  // A purchase in Rocks pays Rocks.
  Shared::item_price_spec rocks = qel;
  rocks.item_id = 10010;
  rocks.price = 15;
  rocks.cost_id = 4001;
  FishTrade::ApplyTrade(rocks, 2, false, 10010, 3);
  EXPECT_EQ(player.GetRocksCnt(), 20);
  EXPECT_EQ(player.items.at(10010).count, 3);
  // Another currency moves nothing.
  rocks.cost_id = 4002;
  FishTrade::ApplyTrade(rocks, 2, false, 10010, 5);
  EXPECT_EQ(player.GetRocksCnt(), 20);
  EXPECT_EQ(player.GetQelCnt(), 89);
  Util::SingletonRegistry::ReleaseAll();
}

}  // namespace
}  // namespace zarvo::vrell::Fishing
