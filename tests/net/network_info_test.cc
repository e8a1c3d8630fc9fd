/*
 * Checks the state NetworkInfo holds for the session: the server clock, the login tokens and the
 * two hub clients. Replies move the clock, and between replies it advances with the engine's
 * ticks. Tokens live both in memory and in the protected store, and the tests compare the two. New
 * addresses replace both clients, which stay closed until NetStart is called on them.
 */
#include "src/net/network_info.h"

#include <gtest/gtest.h>

#include "platform/prefs/protected_prefs.h"
#include "src/net/error_ack.h"
#include "src/net/net_protocol_mgr.h"
#include "src/net/signalr_client.h"
#include "tests/net/network_test.h"

namespace {

using Shared::eError;
using zarvo::vrell::Network::NetworkInfo;

engine::DateTime Utc(int year, int month, int day) {
  return engine::DateTime(year, month, day, 0, 0, 0, 0, engine::DateTimeKind::Utc);
}

class NetworkInfoTest : public net_test::NetworkTest {
 protected:
  // The base fixture is constructed first, so the store and scene are set up before this reference
  // is bound.
  NetworkInfoTest() : info(NetworkInfo::Instance()) {}
  NetworkInfo& info;
};

TEST_F(NetworkInfoTest, TheClockRunsOnTheStopwatchFromTheDeviceTimeAtStartUntilAReply) {
  const engine::DateTime start = info.clock.server_time_base;
  RunFor(2.0f);
  EXPECT_NEAR((info.server_time() - start).TotalSeconds(), 2.0, 1e-3);
  // The device's wall clock does not move it.
  engine.clock().SetUtcNow(Utc(2030, 1, 1));
  // No tick has run since the last check, so the elapsed time must still be 2 s although the
  // device date has jumped to 2030.
  EXPECT_NEAR((info.server_time() - start).TotalSeconds(), 2.0, 1e-3);
}

TEST_F(NetworkInfoTest, EveryReplySetsTheClockEvenBackwardsButOneWithoutServerTimeLeavesIt) {
  info.SetServerTime(Shared::ErrorAck(Utc(2024, 6, 1), eError::None));
  RunFor(1.0f);
  EXPECT_NEAR((info.server_time() - Utc(2024, 6, 1)).TotalSeconds(), 1.0, 1e-3);

  info.SetServerTime(Shared::ErrorAck(Utc(2024, 1, 1), eError::Net_500));
  // Exact equality holds because no frame runs between setting the time and reading it. The reply
  // carries an error and a date five months earlier than the last, and is still taken.
  EXPECT_EQ(info.server_time(), Utc(2024, 1, 1));

  info.SetServerTime(Shared::ErrorAck());  // no server_time on the wire decodes as the empty date-time
  RunFor(1.0f);
  // The empty time was ignored, so the clock has gone on from 1 January and shows one second past
  // it.
  EXPECT_NEAR((info.server_time() - Utc(2024, 1, 1)).TotalSeconds(), 1.0, 1e-3);
}

TEST_F(NetworkInfoTest, LoginTokensAreKeptAndStoredOnlyWhenAsked) {
  info.LoadToken();
  EXPECT_EQ(info.session_key, "");
  EXPECT_EQ(info.session_access_token, "");
  EXPECT_EQ(info.session_refresh_token, "");

  Shared::LoginAck ack(Utc(2024, 1, 1), eError::None);
  ack.session_key = "1001";
  ack.session_access_token = "access";
  ack.session_refresh_token = "refresh";
  // With false the reply still sets the clock, but the tokens reach neither memory nor the store.
  info.SetNetworkInfo(ack, false);
  EXPECT_EQ(info.session_key, "");
  EXPECT_EQ(info.server_time(), Utc(2024, 1, 1));
  EXPECT_FALSE(prefs::ProtectedPrefs::Has("KEY_Session"));

  info.SetNetworkInfo(ack, true);
  EXPECT_EQ(info.session_key, "1001");
  EXPECT_EQ(prefs::ProtectedPrefs::Get("KEY_Session"), "1001");
  EXPECT_EQ(prefs::ProtectedPrefs::Get("KEY_Session_access_token"), "access");
  EXPECT_EQ(prefs::ProtectedPrefs::Get("KEY_Session_refresh_access_token"), "refresh");

  // This clears the tokens in memory only. The stored copies survive, which is why LoadToken can
  // bring all three back.
  info.SetInitToken();
  EXPECT_EQ(info.session_refresh_token, "");
  info.LoadToken();
  EXPECT_EQ(info.session_key, "1001");
  EXPECT_EQ(info.session_access_token, "access");
  EXPECT_EQ(info.session_refresh_token, "refresh");
}

TEST_F(NetworkInfoTest, NewHubAddressesGiveNewUnconnectedClientsAndNothingPending) {
  ConnectHubs();
  auto& mgr = zarvo::vrell::net::NetProtocolMgr::Instance();
  // Leaves a request under way when the addresses change, so that the Mute check below has
  // something to prove.
  ASSERT_TRUE((mgr.Send<Shared::Player_LoginReq, Shared::Player_LoginAck>(Shared::Player_LoginReq())));
  // Kept only to compare addresses; it is not dereferenced after the clients are replaced.
  SignalrClient* world = info.game_server.get();

  info.SetServerURl(server.world.url(), server.chat.url());
  EXPECT_NE(info.game_server.get(), world);
  EXPECT_TRUE(info.game_server->IsClosed());
  EXPECT_TRUE(info.chat_server->IsClosed());
  EXPECT_FALSE(mgr.Mute);
  EXPECT_EQ(info.GetGameURL(), server.world.url());

  // The new clients are bound: connecting one raises the manager's event.
  int connected = 0;
  mgr.GameEvent_OnConnected.Add([&] { ++connected; });
  info.game_server->NetStart();
  ASSERT_TRUE(RunUntil([&] { return connected == 1; }));
}

TEST_F(NetworkInfoTest, TheAddressListGivesNewClientsOnItsFifthAndSixthEntries) {
  auto& mgr = zarvo::vrell::net::NetProtocolMgr::Instance();
  SignalrClient* world = info.game_server.get();
  SignalrClient* chat = info.chat_server.get();

  // No list, or one that stops before the chat hub's entry: nothing changes.
  EXPECT_FALSE(info.ResetServerURI(true));
  std::vector<bool> asked;
  info.bundleDataLoader = [&](bool isLive) {
    asked.push_back(isLive);
    // Five entries fill indexes 0 to 4. The world address is at index 4, but the chat address
    // would be at index 5, so the call must fail without replacing even the world client.
    return std::vector<std::string>{"a", "b", "c", "d", server.world.url()};
  };
  EXPECT_FALSE(info.ResetServerURI(false));
  // A single entry shows that the loader ran once for this call and was handed the flag unchanged.
  EXPECT_EQ(asked, std::vector<bool>{false});
  EXPECT_EQ(info.game_server.get(), world);
  EXPECT_EQ(info.chat_server.get(), chat);

  info.bundleDataLoader = [&](bool isLive) {
    asked.push_back(isLive);
    return std::vector<std::string>{"a", "b", "c", "d", server.world.url(), server.chat.url()};
  };
  ASSERT_TRUE(info.ResetServerURI(true));
  EXPECT_EQ(asked.back(), true);
  EXPECT_NE(info.game_server.get(), world);
  EXPECT_NE(info.chat_server.get(), chat);
  EXPECT_TRUE(info.game_server->IsClosed());

  // Both new clients are bound and reach the hubs of the list.
  int world_open = 0, chat_open = 0;
  mgr.GameEvent_OnConnected.Add([&] { ++world_open; });
  mgr.ChatEvent_OnConnected.Add([&] { ++chat_open; });
  info.game_server->NetStart();
  info.chat_server->NetStart();
  EXPECT_TRUE(RunUntil([&] { return world_open == 1 && chat_open == 1; }));
  // The loader captures locals of this test by reference while NetworkInfo outlives the test body,
  // so it is removed before they go.
  info.bundleDataLoader = nullptr;
}

}  // namespace
