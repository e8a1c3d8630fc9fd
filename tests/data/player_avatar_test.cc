// The player's avatar and the avatar prices: the current avatar is the first
// one the server sent, a pick changes it in place, and a price is covered
// only by goods held.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <msgpack.hpp>

#include "platform/engine/engine.h"
#include "src/core/singleton.h"
#include "src/data/player_data.h"
#include "src/net/codec_registry.h"
#include "src/net/messages/session_messages.h"
#include "src/net/protocol_serializer.h"
#include "tests/data/table_test_support.h"

namespace zarvo::vrell::Player {
namespace {

using Shared::AvatarData;
using Shared::GoodsData;

class PlayerAvatarTest : public ::testing::Test {
 protected:
  PlayerAvatarTest() { MessagePack::MessagePackInitializer::Init(); }
  ~PlayerAvatarTest() override { Util::SingletonRegistry::ReleaseAll(); }

  void Hold(std::uint32_t goods_id, std::int64_t count) { player.goods[goods_id] = GoodsData(goods_id, count, {}); }
  std::int64_t Held(std::uint32_t goods_id) const { return player.goods.at(goods_id).count; }

  static Shared::avatar_price_spec Price(std::vector<std::int64_t> cost, std::vector<std::uint32_t> cost_id) {
    Shared::avatar_price_spec row;
    row.avatar_id = 9;
    row.cost = std::move(cost);
    row.cost_id = std::move(cost_id);
    return row;
  }

  engine::Engine engine;
  PlayerData& player = PlayerData::Instance();
};

// A world login whose avatars an independent writer put in the order 7, 3:
// the client keeps that order, so 7 is the current avatar, not the smaller key.
TEST_F(PlayerAvatarTest, TheFirstAvatarTheServerSentIsTheCurrentOne) {
  msgpack::sbuffer buffer;
  table_test::Packer packer(buffer);
  packer.pack_map(1);
  packer.pack(std::string("avatars"));
  packer.pack_map(2);
  for (const std::uint32_t id : {7u, 3u}) {
    packer.pack(id);
    packer.pack_map(2);
    packer.pack(std::string("id"));
    packer.pack(id);
    packer.pack(std::string("level"));
    packer.pack(static_cast<std::uint8_t>(id));
  }
  const table_test::Bytes bytes = table_test::ToBytes(buffer);
  auto ack = Shared::ProtocolSerializer::Deserialize<Shared::Player_LoginAck>(std::span(bytes));
  ASSERT_TRUE(ack) << ack.error().message;
  player.SetPlayerData(ack.value());

  ASSERT_NE(player.GetMyAvatar(), nullptr);
  EXPECT_EQ(player.GetMyAvatar()->id, 7u);
  EXPECT_EQ(player.GetMyAvatar()->level, 7);
  EXPECT_EQ(player.GetMyAvatarKey(), 7u);
  // And the order survives the client's own writer, as the devserver uses it.
  const auto written = Shared::ProtocolSerializer::Serialize<Shared::Player_LoginAck>(ack.value());
  ASSERT_TRUE(written);
  const auto again = Shared::ProtocolSerializer::Deserialize<Shared::Player_LoginAck>(std::span(written.value()));
  ASSERT_TRUE(again);
  EXPECT_EQ(again.value().avatars->begin()->first, 7u);
}

TEST_F(PlayerAvatarTest, APickMakesTheFirstAvatarAndAChangeKeepsItsKey) {
  EXPECT_EQ(player.GetMyAvatarKey(), 1u) << "no avatar yet";
  player.SetMakeAvatart(0, 4);
  ASSERT_NE(player.GetMyAvatar(), nullptr);
  const AvatarData made = *player.GetMyAvatar();
  EXPECT_EQ(player.GetMyAvatarKey(), 4u);
  EXPECT_EQ(made.id, 4u);
  EXPECT_EQ(made.level, 1);
  EXPECT_EQ(made.exp, 0);

  // The level and experience stay with the avatar through a change.
  player.avatars.at(4).level = 3;
  player.avatars.at(4).exp = 250;
  player.ChangeAvatarID(9);
  EXPECT_EQ(player.avatars.size(), 1u);
  EXPECT_EQ(player.GetMyAvatarKey(), 4u);
  EXPECT_EQ(player.GetMyAvatar()->id, 9u);
  EXPECT_EQ(player.GetMyAvatar()->level, 3);
  EXPECT_EQ(player.GetMyAvatar()->exp, 250);
}

struct CostCase {
  const char* name;
  std::optional<std::vector<GoodsData>> costs;  // none: no list at all
  bool covered;
};

class CostCheckTest : public PlayerAvatarTest, public ::testing::WithParamInterface<CostCase> {};

// 77 Qel held and 0 Rocks; goods 4005 not held at all.
TEST_P(CostCheckTest, ACostListIsCoveredOnlyByGoodsHeld) {
  Hold(4000, 77);
  Hold(4001, 0);
  const CostCase& c = GetParam();
  EXPECT_EQ(player.IsCheckCost(c.costs ? &*c.costs : nullptr), c.covered);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerAvatar, CostCheckTest,
    ::testing::Values(CostCase{"NoList", std::nullopt, false}, CostCase{"EmptyList", std::vector<GoodsData>{}, true},
                      CostCase{"Exactly", std::vector{GoodsData(4000, 77, {})}, true},
                      CostCase{"OneShort", std::vector{GoodsData(4000, 78, {})}, false},
                      CostCase{"BothCovered", std::vector{GoodsData(4000, 30, {}), GoodsData(4001, 0, {})}, true},
                      CostCase{"OneOfTwoShort", std::vector{GoodsData(4000, 30, {}), GoodsData(4001, 1, {})}, false},
                      CostCase{"NotHeld", std::vector{GoodsData(4005, 0, {})}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerAvatarTest, AnItemPriceIsCoveredForNTimesItsPrice) {
  Hold(4000, 100);
  Shared::item_price_spec row;
  row.price = 25;
  row.cost_id = 4000;
  EXPECT_FALSE(player.IsCheckCost(nullptr, 1));
  EXPECT_TRUE(player.IsCheckCost(&row, 4));
  EXPECT_FALSE(player.IsCheckCost(&row, 5));
  EXPECT_FALSE(player.IsCheckCost(&row, std::numeric_limits<std::int64_t>::max())) << "a price past counting";
  row.cost_id = 4005;
  EXPECT_FALSE(player.IsCheckCost(&row, 0)) << "goods not held";
}

TEST_F(PlayerAvatarTest, AnAvatarsPriceIsTakenEntryByEntry) {
  Hold(4000, 77);
  Hold(4001, 12);
  player.ChangeAvatarGoods(Price({30, 10}, {4000, 4001}));
  EXPECT_EQ(Held(4000), 47);
  EXPECT_EQ(Held(4001), 2);

  // An entry without its goods id is not paid; a zero entry takes nothing;
  // more than is held takes nothing either.
  player.ChangeAvatarGoods(Price({5, 7}, {4000}));
  EXPECT_EQ(Held(4000), 42);
  EXPECT_EQ(Held(4001), 2);
  player.ChangeAvatarGoods(Price({0, 50}, {4000, 4001}));
  EXPECT_EQ(Held(4000), 42);
  EXPECT_EQ(Held(4001), 2);
}

}  // namespace
}  // namespace zarvo::vrell::Player
