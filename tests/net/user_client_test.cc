/*
 * Drives simulated players through their wandering and their login against a flat test world and
 * the local servers of the base fixture. The wander tests start from a bot put straight into its
 * room and call its frame update by hand, so no connection takes part. The login tests start at
 * the account login reply instead and let frames run until the bot has moved or has stopped. Both
 * read the result from the bot's own fields and from the counters and targets that the world
 * records.
 */
#include "src/net/user_client.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "platform/engine/game_object.h"
#include "src/net/game_state_dummy.h"
#include "tests/net/flat_world.h"
#include "tests/net/network_test.h"

namespace {

using zarvo::vrell::GameManager::GameStateDummy;
using zarvo::vrell::World::UserClient;

class UserClientTest : public net_test::NetworkTest {
 protected:
  UserClientTest() : bots(engine::GameObject::Create("objStateDummy").AddComponent<GameStateDummy>()) {
    bots.SetWorld(world);
  }

  // A bot already in its room, without a connection.
  UserClient& BotInRoom() {
    // Builds by hand the state that a login would leave. The network info must exist and be
    // initialized before the protocol manager is made, since that takes it by reference.
    UserClient& bot = bots.OnClicUser();
    bot.net_info = std::make_unique<zarvo::vrell::Network::NetworkInfo1>();
    bot.net_info->Initialize();
    bot.net_mgr = std::make_unique<zarvo::vrell::net::NetProtocolMgr1>(*bot.net_info);
    bot.test_player = std::make_unique<net_test::FlatWorld::Pawn>();
    bot.ready = true;
    return bot;
  }

  // Where a wander target lies in the table; none when it is no point of it.
  static std::optional<std::size_t> TableIndex(const engine::Vector3& target) {
    // The scan moves on by one entry, not by three, so a target put together from a misaligned
    // offset is still found and the caller can reject its index. Writing the bound as i + 2 < size
    // also holds for a table of fewer than three entries, where size - 2 would wrap around.
    const auto& table = UserClient::ran_pos;
    for (std::size_t i = 0; i + 2 < table.size(); ++i) {
      if (static_cast<float>(table[i]) == target.x && static_cast<float>(table[i + 1]) == target.y &&
          static_cast<float>(table[i + 2]) == target.z) {
        return i;
      }
    }
    return std::nullopt;
  }

  net_test::FlatWorld world;
  GameStateDummy& bots;
};

TEST_F(UserClientTest, AWanderStepPausesWholeSecondsAndTargetsOnePointOfTheTable) {
  world.keep_targets = true;
  UserClient& bot = BotInRoom();
  for (int step = 0; step < 20; ++step) {
    // The remaining pause is shorter than the 0.02 second frame, so this one update uses it up and
    // plans the next step.
    bot.path_time = 0.01f;
    bot.FrameUpdate(0.02f);
    EXPECT_GE(bot.path_time, 2.0f);
    EXPECT_LE(bot.path_time, 9.0f);
    EXPECT_EQ(bot.path_time, std::floor(bot.path_time));
  }
  ASSERT_EQ(world.targets.size(), 20u);
  for (const engine::Vector3& target : world.targets) {
    const auto index = TableIndex(target);
    ASSERT_TRUE(index);
    // Points lie in the table as x, y, z triples, so a whole point starts at a multiple of three.
    // Index 4 would mix the y and z of one point with the x of the next.
    EXPECT_EQ(*index % 3, 0u);
  }
  EXPECT_EQ(world.move_requests, 20);
}

// Bots that step in the same millisecond, and one bot stepping again within
// it, still walk their own ways: a load of bots in step would all crowd the
// same points.
TEST_F(UserClientTest, BotsSteppingInTheSameMillisecondDrawTheirOwnPausesAndTargets) {
  world.keep_targets = true;
  std::vector<UserClient*> crowd;
  // The pointers are used after later bots have been made, so a bot has to keep its address while
  // the crowd grows.
  for (int i = 0; i < 50; ++i) crowd.push_back(&BotInRoom());
  std::set<float> pauses;
  for (UserClient* bot : crowd) {
    bot->path_time = 0.01f;
    bot->FrameUpdate(0.02f);
    pauses.insert(bot->path_time);
  }
  UserClient& again = *crowd.front();
  for (int step = 0; step < 10; ++step) {
    again.path_time = 0.01f;
    again.FrameUpdate(0.02f);
  }
  // Fifty bots step once and the first steps ten times more. Targets 0 to 49 are thus one per bot,
  // and 50 to 59 all belong to the first bot.
  ASSERT_EQ(world.targets.size(), 60u);
  const auto distinct = [](auto first, auto last) {
    std::set<std::tuple<float, float, float>> points;
    for (auto it = first; it != last; ++it) points.emplace(it->x, it->y, it->z);
    return points.size();
  };
  // Random draws may coincide, so the bounds stay well below the number of draws. The pauses can
  // take only the eight whole values from 2 to 9, which is why four different ones are enough.
  EXPECT_GT(distinct(world.targets.begin(), world.targets.begin() + 50), 25u);
  EXPECT_GT(distinct(world.targets.begin() + 50, world.targets.end()), 5u);
  EXPECT_GT(pauses.size(), 3u);
}

TEST_F(UserClientTest, APawnGoingHomeSendsNoMoveButTheNextStepIsStillPlanned) {
  UserClient& bot = BotInRoom();
  static_cast<net_test::FlatWorld::Pawn&>(*bot.test_player).returning_home = true;
  bot.path_time = 0.01f;
  bot.FrameUpdate(0.02f);
  EXPECT_EQ(world.move_requests, 0);
  // The pause was 0.01 before the frame, so a value of at least 2 shows that a new one was drawn
  // although no move went out.
  EXPECT_GE(bot.path_time, 2.0f);
}

// From the account login reply the bot logs into the world hub, selects
// avatar 1, enters building 11 and sends its first path.
TEST_F(UserClientTest, ABotWalksTheRoadIntoTheWorldAndMoves) {
  devserver::DefaultScript(server);
  UserClient& bot = bots.OnClicUser();
  EXPECT_EQ(bot.test_no, 1);
  // The login address has to be set before the post, which looks for the local server there.
  bot.client.road.SetAddress({Shared::eServer::Login, server.login.url()});
  bot.client.Post<Shared::LoginReq, Shared::LoginAck>(
      bots, Shared::LoginReq(),
      [&bot](const std::string& error, Shared::LoginAck& ack, Shared::HttpActionResult& rest) {
        bot.OnLoginComplete(error, ack, rest);
      });

  ASSERT_TRUE(RunUntil([&] { return world.moves_sent >= 1 && world.moves_handled >= 1; }));
  EXPECT_EQ(bot.net_state, UserClient::kInRoom);
  EXPECT_TRUE(bot.ready);
  // The bot signs in without an id: the account the devserver made for it.
  const auto account = server.accounts.AccountById("");
  ASSERT_TRUE(account);
  EXPECT_EQ(bot.usn, account->usn);
  EXPECT_EQ(world.table_sets, 1) << "the account login's tables are handed to the table manager";
  ASSERT_TRUE(bot.ack);
  EXPECT_FALSE(bot.ack->tables) << "the bot keeps its login reply without the table set";
  EXPECT_EQ(bot.ack->session_key, std::to_string(account->usn));

  const auto calls = server.world.Calls();
  // Stops the test before calls[0] to calls[3] are read from a shorter list.
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[0].target, "Player_LoginReq");
  EXPECT_EQ(calls[0].request["protocol_version"], 83);
  EXPECT_EQ(calls[0].request["device_model_name"], "Windows");
  EXPECT_EQ(calls[0].request["device_os_version"], "10 Pro");
  EXPECT_EQ(calls[0].request["session_key"], std::to_string(account->usn));
  EXPECT_EQ(calls[1].target, "Avatar_SelectReq");
  EXPECT_EQ(calls[1].request["avatar_id"], 1);
  EXPECT_EQ(calls[2].target, "Room_EnterRoomReq");
  EXPECT_EQ(calls[2].request["building_id"], 11);
  EXPECT_EQ(calls[3].target, "Player_MoveReq");
  EXPECT_EQ(calls[3].request["user_id"], account->usn);
  EXPECT_EQ(calls[3].request["move_pos_x_list"].size(), 2u);
}

TEST_F(UserClientTest, ABotWhoseTablesDoNotRegisterGoesNoFurther) {
  devserver::DefaultScript(server);
  world.refuse_tables = true;
  UserClient& bot = bots.OnClicUser();
  bot.client.road.SetAddress({Shared::eServer::Login, server.login.url()});
  bot.client.Post<Shared::LoginReq, Shared::LoginAck>(
      bots, Shared::LoginReq(),
      [&bot](const std::string& error, Shared::LoginAck& ack, Shared::HttpActionResult& rest) {
        bot.OnLoginComplete(error, ack, rest);
      });

  ASSERT_TRUE(RunUntil([&] { return bot.ack.has_value(); }));
  // The reply is already stored at this point. The extra half second gives a login that wrongly
  // went on the time to open a connection, which the checks below would then see.
  RunFor(0.5f);
  EXPECT_EQ(world.table_sets, 1);
  EXPECT_EQ(bot.net_state, UserClient::kAccountLogin);
  EXPECT_FALSE(bot.ack->tables);
  EXPECT_EQ(bot.net_info, nullptr);
  EXPECT_TRUE(server.world.Connections().empty());
  EXPECT_TRUE(server.world.Calls().empty());
}

}  // namespace
