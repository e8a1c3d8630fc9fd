#include "src/net/net_protocol_mgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "src/data/game_datas.h"
#include "src/net/error_ack.h"
#include "src/net/game_heartbeat_req.h"
#include "src/net/messages/session_messages.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/social_messages.h"
#include "src/net/messages/world_messages.h"
#include "src/net/messages/world_requests.h"
#include "src/net/network_info.h"
#include "tests/net/network_test.h"

namespace {

using devserver::MakeReplies;
using Shared::eError;
using zarvo::vrell::net::NetProtocolMgr;
using zarvo::vrell::Network::NetworkInfo;

// What the manager writes to the log while it lives.
struct ClogCapture {
  ClogCapture() : kept(std::clog.rdbuf(text.rdbuf())) {}
  ~ClogCapture() { std::clog.rdbuf(kept); }
  ClogCapture(const ClogCapture&) = delete;
  ClogCapture& operator=(const ClogCapture&) = delete;
  std::ostringstream text;
  std::streambuf* kept;
};

class NetProtocolMgrTest : public net_test::NetworkTest {
 protected:
  NetProtocolMgrTest() : mgr(NetProtocolMgr::Instance()), info(NetworkInfo::Instance()) {}

  std::size_t WorldCalls(const std::string& target) const { return Count(server.world.Calls(), target); }
  std::size_t ChatCalls(const std::string& target) const { return Count(server.chat.Calls(), target); }
  static std::size_t Count(const std::vector<devserver::HubCall>& calls, const std::string& target) {
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(), [&](const auto& call) { return call.target == target; }));
  }

  void PushWorld(devserver::Replies replies) { server.world.Push(server.world.Connections().front(), replies); }
  void PushChat(devserver::Replies replies) { server.chat.Push(server.chat.Connections().front(), replies); }

  // A world-hub login waiting for its reply, recording what reaches which callback.
  bool SendLogin() {
    return mgr.Send<Shared::Player_LoginReq, Shared::Player_LoginAck>(
        Shared::Player_LoginReq(), [this](Shared::ActionResultBase& ack) { log.push_back(Describe("success", ack)); },
        [this](eError error) { log.push_back("error " + std::to_string(static_cast<int>(error))); });
  }
  bool SendSelect() {
    return mgr.Send<Shared::Avatar_SelectReq, Shared::Avatar_SelectAck>(
        Shared::Avatar_SelectReq(7), [this](Shared::ActionResultBase& ack) { log.push_back(Describe("select", ack)); });
  }
  bool SendChatLogin() {
    return mgr.ChatSend<Shared::Chat_LoginReq, Shared::Chat_LoginAck>(
        Shared::Chat_LoginReq(), [this](Shared::ActionResultBase& ack) { log.push_back(Describe("chat success", ack)); },
        [this](eError error) { log.push_back("chat error " + std::to_string(static_cast<int>(error))); });
  }
  static std::string Describe(const std::string& what, const Shared::ActionResultBase& ack) {
    return what + " " + Shared::ToString(ack.protocol_type()) + " " + std::to_string(static_cast<int>(ack.error));
  }

  // Lets the hubs answer whatever is on its way, then looks.
  void Settle() { RunFor(0.3f); }

  NetProtocolMgr& mgr;
  NetworkInfo& info;
  std::vector<std::string> log;
};

TEST_F(NetProtocolMgrTest, OneRequestWaitsPerHubAndWhatIsSentMeanwhileGoesInItsTurnInOrder) {
  ConnectHubs();
  ASSERT_TRUE(SendLogin());
  EXPECT_TRUE(SendSelect());                            // kept: the hub waits
  EXPECT_TRUE(mgr.Send(Shared::Game_HeartbeatReq()));  // kept behind it, though it waits for nothing
  EXPECT_EQ(mgr.WaitingSends(), 2u);
  EXPECT_TRUE(SendChatLogin());  // the chat hub has a gate of its own
  ASSERT_TRUE(RunUntil([&] { return ChatCalls("Chat_LoginReq") == 1; }));
  Settle();
  EXPECT_EQ(WorldCalls("Player_LoginReq"), 1u);
  EXPECT_EQ(WorldCalls("Avatar_SelectReq"), 0u);
  EXPECT_EQ(WorldCalls("Game_HeartbeatReq"), 0u);

  PushWorld(MakeReplies(Shared::Player_LoginNoti()));  // no handler, not the awaited type: dropped
  Settle();
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(mgr.Mute);

  // The reply frees the hub and the next kept request takes it at once.
  PushWorld(MakeReplies(Shared::Player_LoginAck()));
  ASSERT_TRUE(RunUntil([&] { return WorldCalls("Avatar_SelectReq") == 1; }));
  EXPECT_EQ(log, std::vector<std::string>{"success Player_LoginAck 0"});
  EXPECT_TRUE(mgr.Mute);
  EXPECT_TRUE(mgr.ChatMute);
  Settle();
  EXPECT_EQ(WorldCalls("Game_HeartbeatReq"), 0u);

  PushWorld(MakeReplies(Shared::Avatar_SelectAck()));
  ASSERT_TRUE(RunUntil([&] { return WorldCalls("Game_HeartbeatReq") == 1; }));
  EXPECT_EQ(log, (std::vector<std::string>{"success Player_LoginAck 0", "select Avatar_SelectAck 0"}));
  EXPECT_FALSE(mgr.Mute);
  EXPECT_EQ(mgr.WaitingSends(), 0u);
  std::vector<std::string> order;
  for (const auto& call : server.world.Calls()) order.push_back(call.target);
  EXPECT_EQ(order, (std::vector<std::string>{"Player_LoginReq", "Avatar_SelectReq", "Game_HeartbeatReq"}));
}

TEST_F(NetProtocolMgrTest, AFailedWorldReplyGoesToTheSuccessCallbackWithoutAPopup) {
  ConnectHubs();
  ASSERT_TRUE(SendLogin());
  PushWorld(MakeReplies(Shared::Player_LoginAck(engine::DateTime(), eError::Expired_Session)));
  ASSERT_TRUE(RunUntil([&] { return !log.empty(); }));
  Settle();
  EXPECT_EQ(log, std::vector<std::string>{"success Player_LoginAck 10002"});
  EXPECT_FALSE(mgr.Mute);
  EXPECT_TRUE(screen.empty());
}

// Replies carry no id: after a time-out, the late answer of the lost request
// must not pass for the answer of the next one; the server's generic failure,
// sent in place of any reply, ends the request that waits.
TEST_F(NetProtocolMgrTest, AReplyOfAnotherTypeIsDroppedAsLateAndAFailedErrorAckEndsTheWait) {
  ConnectHubs();
  const ClogCapture logged;
  const std::ostringstream& captured = logged.text;
  ASSERT_TRUE(SendLogin());
  engine.clock().Advance(NetProtocolMgr::kDefaultReplyTimeoutSeconds);
  engine.Tick(0.02f);
  ASSERT_EQ(log, std::vector<std::string>{"success Player_LoginAck -110"});
  ASSERT_TRUE(SendSelect());
  ASSERT_TRUE(RunUntil([&] { return WorldCalls("Avatar_SelectReq") == 1; }));

  // The login's answer comes late, then a generic reply that failed nothing.
  PushWorld(MakeReplies(Shared::Player_LoginAck(), Shared::ErrorAck()));
  ASSERT_TRUE(RunUntil([&] { return captured.str().find("late ErrorAck") != std::string::npos; })) << captured.str();
  Settle();
  EXPECT_EQ(log.size(), 1u);
  EXPECT_TRUE(mgr.Mute) << "the selection still waits for its own reply";
  EXPECT_NE(captured.str().find("late Player_LoginAck"), std::string::npos) << captured.str();

  PushWorld(MakeReplies(Shared::ErrorAck(engine::DateTime(), eError::Expired_Session)));
  ASSERT_TRUE(RunUntil([&] { return log.size() == 2; }));
  EXPECT_EQ(log.back(), "select Avatar_SelectAck 10002") << "as its own type, with the server's code";
  EXPECT_FALSE(mgr.Mute);
  EXPECT_TRUE(screen.empty());
  PushWorld(MakeReplies(Shared::Avatar_SelectAck()));
  Settle();
  EXPECT_EQ(log.size(), 2u) << "its own reply, late now, completes nothing";
}

// The server's failure reaches the caller in the frame it arrives, on both
// hubs, and no time-out follows it.
TEST_F(NetProtocolMgrTest, AFailedErrorAckCompletesTheWaitingRequestAtOnceOnBothHubs) {
  ConnectHubs();
  ASSERT_TRUE(SendLogin());
  ASSERT_TRUE(SendChatLogin());
  ASSERT_TRUE(RunUntil([&] { return WorldCalls("Player_LoginReq") == 1 && ChatCalls("Chat_LoginReq") == 1; }));
  PushWorld(MakeReplies(Shared::ErrorAck(engine::DateTime(), eError::Expired_Session)));
  PushChat(MakeReplies(Shared::ErrorAck(engine::DateTime(), eError::Not_Logined)));
  const double sent = engine.clock().Stopwatch();
  ASSERT_TRUE(RunUntil([&] { return log.size() == 2; }));
  EXPECT_LT(engine.clock().Stopwatch() - sent, 1.0);
  EXPECT_FALSE(mgr.Mute);
  EXPECT_FALSE(mgr.ChatMute);

  engine.clock().Advance(2 * NetProtocolMgr::kDefaultReplyTimeoutSeconds);
  RunFor(0.1f);
  std::sort(log.begin(), log.end());
  EXPECT_EQ(log, (std::vector<std::string>{"chat error 10004", "success Player_LoginAck 10002"}));
  EXPECT_EQ(screen, std::vector<std::string>{"error 10004"}) << "one pop-up, the chat's";
}

// A second tap sends nothing: a request with a reply of a type that waits or
// is kept is refused and never called back; other types still go in their
// turn, and of the walk and the heartbeat only the newest counts.
TEST_F(NetProtocolMgrTest, ARequestOfATypeWaitingOrKeptIsRefusedAndANewerWalkReplacesAKeptOne) {
  ConnectHubs();
  ASSERT_TRUE(SendLogin());
  EXPECT_FALSE(SendLogin()) << "the same type waits";
  EXPECT_TRUE(SendSelect());
  EXPECT_FALSE(SendSelect()) << "the same type is kept";
  EXPECT_TRUE(mgr.Send(Shared::Game_HeartbeatReq()));
  EXPECT_TRUE(mgr.Send(Shared::Game_HeartbeatReq())) << "it stands for the kept one";
  EXPECT_TRUE(mgr.Send(Shared::Player_MoveReq(1, 0, 1, 5)));
  EXPECT_TRUE(mgr.Send(Shared::Player_MoveReq(2, 0, 2, 5))) << "a newer walk is taken";
  EXPECT_EQ(mgr.WaitingSends(), 3u);
  ASSERT_TRUE(SendChatLogin());
  EXPECT_FALSE(SendChatLogin());

  PushWorld(MakeReplies(Shared::Player_LoginAck()));
  ASSERT_TRUE(RunUntil([&] { return WorldCalls("Avatar_SelectReq") == 1; }));
  PushWorld(MakeReplies(Shared::Avatar_SelectAck()));
  ASSERT_TRUE(RunUntil([&] { return WorldCalls("Player_MoveReq") == 1; }));
  Settle();
  std::vector<std::string> order;
  for (const auto& call : server.world.Calls()) order.push_back(call.target);
  EXPECT_EQ(order, (std::vector<std::string>{"Player_LoginReq", "Avatar_SelectReq", "Game_HeartbeatReq",
                                             "Player_MoveReq"}));
  EXPECT_EQ(server.world.Calls("Player_MoveReq").front().request.value("move_pos_x", -1.0), 2.0);
  EXPECT_EQ(log, (std::vector<std::string>{"success Player_LoginAck 0", "select Avatar_SelectAck 0"}));
  EXPECT_EQ(ChatCalls("Chat_LoginReq"), 1u);

  // Free again, the same type goes once more.
  EXPECT_TRUE(SendLogin());
  ASSERT_TRUE(RunUntil([&] { return WorldCalls("Player_LoginReq") == 2; }));
}

// Past the bound a request is told it never went, as one kept for a hub that
// closed, on the next frame rather than inside its send.
TEST_F(NetProtocolMgrTest, ARequestPastTheKeptBoundFailsAsOneKeptForAClosedHub) {
  ConnectHubs();
  mgr.maxKeptSends = 1;
  ASSERT_TRUE(SendLogin());
  ASSERT_TRUE(SendSelect());
  bool inside_send = true;
  std::vector<std::string> over;
  ASSERT_TRUE((mgr.Send<Shared::Room_EnterRoomReq, Shared::Room_EnterRoomAck>(
      Shared::Room_EnterRoomReq(), [&](Shared::ActionResultBase& ack) {
        over.push_back(Describe(inside_send ? "inside" : "later", ack));
      })));
  EXPECT_TRUE(mgr.Send(Shared::Game_HeartbeatReq())) << "one-way, it is only logged";
  inside_send = false;
  EXPECT_TRUE(over.empty());
  engine.Tick(0.02f);
  EXPECT_EQ(over, std::vector<std::string>{"later Room_EnterRoomAck -110"});
  EXPECT_EQ(mgr.WaitingSends(), 1u);

  PushWorld(MakeReplies(Shared::Player_LoginAck()));
  ASSERT_TRUE(RunUntil([&] { return WorldCalls("Avatar_SelectReq") == 1; }));
  PushWorld(MakeReplies(Shared::Avatar_SelectAck()));
  ASSERT_TRUE(RunUntil([&] { return log.size() == 2; }));
  Settle();
  EXPECT_EQ(WorldCalls("Room_EnterRoomReq"), 0u);
  EXPECT_EQ(WorldCalls("Game_HeartbeatReq"), 0u);
  EXPECT_EQ(over.size(), 1u);
}

// A request sent without waiting (a walk) still has the server's answer; with
// nothing waiting, an answer is no one's reply and no late one either.
TEST_F(NetProtocolMgrTest, AReplyWithNothingWaitingIsDroppedWithoutALine) {
  ConnectHubs();
  const ClogCapture logged;
  const std::ostringstream& captured = logged.text;
  // The hub keeps its order: once the notification behind it is handled, so
  // is the answer.
  bool noticed = false;
  mgr.AddNetNotiEventListener<Shared::Player_LoginNoti>([&](Shared::ActionResultBase&) { noticed = true; });
  PushWorld(MakeReplies(Shared::Player_LoginAck(), Shared::Player_LoginNoti()));
  ASSERT_TRUE(RunUntil([&] { return noticed; }));
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(mgr.Mute);
  EXPECT_EQ(captured.str(), "");
}

TEST_F(NetProtocolMgrTest, AFailedChatReplyShowsThePopupThenReachesTheErrorCallback) {
  ConnectHubs();
  PushChat(MakeReplies(Shared::ErrorAck(engine::DateTime(), eError::Not_Logined)));  // nothing waits: pop-up only
  ASSERT_TRUE(RunUntil([&] { return screen.size() == 1; }));
  EXPECT_TRUE(log.empty());

  ASSERT_TRUE(SendChatLogin());
  PushChat(MakeReplies(Shared::Chat_LoginAck(engine::DateTime(), eError::Expired_Session)));
  ASSERT_TRUE(RunUntil([&] { return !log.empty(); }));
  EXPECT_EQ(screen, (std::vector<std::string>{"error 10004", "error 10002"}));
  EXPECT_EQ(log, std::vector<std::string>{"chat error 10002"});
  EXPECT_FALSE(mgr.ChatMute);

  ASSERT_TRUE(SendChatLogin());
  PushChat(MakeReplies(Shared::Chat_LoginAck()));
  ASSERT_TRUE(RunUntil([&] { return log.size() == 2; }));
  EXPECT_EQ(log.back(), "chat success Chat_LoginAck 0");
}

TEST_F(NetProtocolMgrTest, RegisteredNotificationsReachTheirHandlerAndFailedOnesThePopup) {
  ConnectHubs();
  mgr.AddNetNotiEventListener<Shared::Player_MoveNoti>([&](Shared::ActionResultBase& ack) { log.push_back(Describe("move", ack)); });
  mgr.AddNetNotiEventListener<Shared::Player_MoveNoti>([&](Shared::ActionResultBase&) { log.push_back("second"); });
  mgr.AddNetChatNotiEventListener<Shared::Chat_MsgNoti>([&](Shared::ActionResultBase& ack) { log.push_back(Describe("chat", ack)); });
  ASSERT_TRUE(SendLogin());

  PushWorld(MakeReplies(Shared::Player_MoveNoti(), Shared::Player_MoveNoti(engine::DateTime(), eError::Actor_Donot_Move)));
  // The two hubs are two connections: nothing orders their pushes between them.
  ASSERT_TRUE(RunUntil([&] { return log.size() == 1 && screen.size() == 1; }));
  PushChat(MakeReplies(Shared::Chat_MsgNoti()));
  ASSERT_TRUE(RunUntil([&] { return log.size() == 2; }));
  Settle();
  EXPECT_EQ(log, (std::vector<std::string>{"move Player_MoveNoti 0", "chat Chat_MsgNoti 0"}));
  EXPECT_EQ(screen, std::vector<std::string>{"error 10006"});
  EXPECT_TRUE(mgr.Mute);  // a notification never ends the wait
}

// A request that cannot go out must not leave its hub waiting for a reply
// that will never come.
TEST_F(NetProtocolMgrTest, ARequestTheConnectionCannotTakeIsRefused) {
  info.SetServerURl(server.world.url(), server.chat.url());  // new clients, not connected
  info.net_time = 5.0f;
  EXPECT_FALSE(SendLogin());
  EXPECT_FALSE(SendChatLogin());
  EXPECT_FALSE(mgr.Send(Shared::Game_HeartbeatReq()));
  EXPECT_FALSE(mgr.Mute);
  EXPECT_FALSE(mgr.ChatMute);
  EXPECT_EQ(info.net_time, 5.0f);
}

TEST_F(NetProtocolMgrTest, AHeartbeatGoesOutAfterTwelveSecondsWithoutAnotherSend) {
  ConnectHubs();
  info.RefreshHeartbeat();
  info.RefreshHeartbeatChat();
  info.CalcHeartbeat(6.0f);
  ASSERT_TRUE(mgr.Send(Shared::Auth_InfoNotiReq()));  // restarts the countdown
  info.CalcHeartbeat(11.999f);
  info.CalcHeartbeatChat(11.999f);
  Settle();
  EXPECT_EQ(WorldCalls("Game_HeartbeatReq"), 0u);
  EXPECT_EQ(ChatCalls("Game_HeartbeatReq"), 0u);

  info.CalcHeartbeat(0.01f);
  info.CalcHeartbeatChat(0.01f);
  ASSERT_TRUE(RunUntil([&] { return WorldCalls("Game_HeartbeatReq") == 1 && ChatCalls("Game_HeartbeatReq") == 1; }));
  const auto calls = server.world.Calls();
  const devserver::HubCall& heartbeat = calls.back();
  EXPECT_FALSE(heartbeat.with_completion);
  EXPECT_EQ(heartbeat.request["seq"], 0);
  EXPECT_TRUE(heartbeat.request["server_now"].is_string());
  EXPECT_EQ(info.net_time, 12.0f);

  info.CalcHeartbeat(12.0f);  // exactly at zero
  ASSERT_TRUE(RunUntil([&] { return WorldCalls("Game_HeartbeatReq") == 2; }));
}

TEST_F(NetProtocolMgrTest, AHeartbeatDueWhileARequestWaitsGoesAfterTheReplyAndTheCountdownStartsAgain) {
  ConnectHubs();
  ASSERT_TRUE(SendLogin());
  info.CalcHeartbeat(12.0f);
  EXPECT_EQ(info.net_time, 12.0f);
  Settle();
  EXPECT_EQ(WorldCalls("Game_HeartbeatReq"), 0u);
  PushWorld(MakeReplies(Shared::Player_LoginAck()));
  ASSERT_TRUE(RunUntil([&] { return WorldCalls("Game_HeartbeatReq") == 1; }));
}

TEST_F(NetProtocolMgrTest, ALostWorldHubResetsThatHubAndTellsTheCurrentState) {
  ConnectHubs();
  std::vector<std::string> order;
  mgr.GameEvent_OnClosed.Add([&] { order.push_back("event, state told " + std::to_string(state->closed)); });
  ASSERT_TRUE(SendLogin());
  ASSERT_TRUE(SendChatLogin());
  // Kept for the world hub's turn, which never comes: told, before the state is.
  const auto kept = [&](Shared::ActionResultBase& ack) {
    order.push_back(Describe("select", ack) + ", state told " + std::to_string(state->closed));
  };
  ASSERT_TRUE((mgr.Send<Shared::Avatar_SelectReq, Shared::Avatar_SelectAck>(Shared::Avatar_SelectReq(7), kept)));
  ASSERT_TRUE(mgr.Send(Shared::Game_HeartbeatReq()));
  SignalrClient* lost = info.game_server.get();
  zarvo::vrell::Data::GameDatas::Instance()._isLogOutEvent = true;

  server.world.Close(server.world.Connections().front());
  ASSERT_TRUE(RunUntil([&] { return order.size() == 2; }));
  Settle();
  EXPECT_EQ(order, (std::vector<std::string>{"select Avatar_SelectAck -110, state told 0", "event, state told 1"}));
  EXPECT_EQ(mgr.WaitingSends(), 0u);
  EXPECT_EQ(WorldCalls("Game_HeartbeatReq"), 0u);
  EXPECT_TRUE(log.empty()) << "the request that went keeps its callbacks for a reply";
  EXPECT_TRUE(state->log_out_mark_seen);
  EXPECT_FALSE(zarvo::vrell::Data::GameDatas::Instance()._isLogOutEvent);
  EXPECT_NE(info.game_server.get(), lost);
  EXPECT_TRUE(info.game_server->IsClosed());  // a new client, not connected
  EXPECT_FALSE(mgr.Mute);
  EXPECT_TRUE(mgr.ChatMute);  // the chat hub's request still waits
}

TEST_F(NetProtocolMgrTest, ALostChatHubResetsOnlyTheChatHub) {
  ConnectHubs();
  int closed = 0;
  mgr.ChatEvent_OnClosed.Add([&] { ++closed; });
  ASSERT_TRUE(SendLogin());
  ASSERT_TRUE(SendChatLogin());
  SignalrClient* lost = info.chat_server.get();

  server.chat.Close(server.chat.Connections().front());
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
  Settle();
  EXPECT_EQ(closed, 1);
  EXPECT_NE(info.chat_server.get(), lost);
  EXPECT_FALSE(mgr.ChatMute);
  EXPECT_TRUE(mgr.Mute);
  EXPECT_EQ(state->closed, 0);
}

// Sign-out closes the old connections and rebuilds the clients at once: what
// the old ones report afterwards reaches no one.
TEST_F(NetProtocolMgrTest, CloseServerRebuildsBothClientsAndTheOldOnesAreNotHeard) {
  ConnectHubs();
  int closed = 0;
  mgr.GameEvent_OnClosed.Add([&] { ++closed; });
  mgr.ChatEvent_OnClosed.Add([&] { ++closed; });
  ASSERT_TRUE(SendLogin());
  SignalrClient* world = info.game_server.get();

  info.CloseServer();
  EXPECT_NE(info.game_server.get(), world);
  EXPECT_FALSE(mgr.Mute);
  ASSERT_TRUE(RunUntil([&] { return server.world.Connections().empty() && server.chat.Connections().empty(); }));
  Settle();
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(state->closed, 0);
  EXPECT_TRUE(info.game_server->IsClosed());
}

TEST_F(NetProtocolMgrTest, OpenedHubsRaiseTheManagersConnectedEvents) {
  int world = 0;
  int chat = 0;
  mgr.GameEvent_OnConnected.Add([&] { ++world; });
  mgr.ChatEvent_OnConnected.Add([&] { ++chat; });
  ConnectHubs();
  Settle();
  EXPECT_EQ(world, 1);
  EXPECT_EQ(chat, 1);
}

}  // namespace

namespace {

TEST_F(NetProtocolMgrTest, ALostReplyFreesItsHubAfterTheTimeOutWithAMinus110Reply) {
  ConnectHubs();
  ASSERT_TRUE(SendLogin());
  ASSERT_TRUE(SendChatLogin());
  ASSERT_TRUE(RunUntil([&] { return WorldCalls("Player_LoginReq") == 1 && ChatCalls("Chat_LoginReq") == 1; }));
  // Just short of the time-out both still wait.
  engine.clock().Advance(NetProtocolMgr::kDefaultReplyTimeoutSeconds - 1);
  engine.Tick(0.02f);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(mgr.Mute);
  EXPECT_TRUE(mgr.ChatMute);
  ASSERT_TRUE(SendSelect());  // kept for the login's turn

  engine.clock().Advance(1);
  engine.Tick(0.02f);
  // The world caller tests `error` itself; the chat road shows the pop-up first.
  EXPECT_EQ(log, (std::vector<std::string>{"success Player_LoginAck -110", "chat error -110"}));
  EXPECT_EQ(screen, std::vector<std::string>{"error -110"});
  EXPECT_FALSE(mgr.ChatMute);
  // The freed world hub took the kept request.
  ASSERT_TRUE(RunUntil([&] { return WorldCalls("Avatar_SelectReq") == 1; }));
  EXPECT_TRUE(mgr.Mute);

  // The reply that comes late finds nothing waiting for it.
  PushWorld(MakeReplies(Shared::Player_LoginAck()));
  Settle();
  EXPECT_EQ(log.size(), 2u);
  EXPECT_TRUE(mgr.Mute);
}

TEST_F(NetProtocolMgrTest, AReplyInTimeEndsTheWaitAndNoTimeOutFollows) {
  ConnectHubs();
  ASSERT_TRUE(SendLogin());
  PushWorld(MakeReplies(Shared::Player_LoginAck()));
  ASSERT_TRUE(RunUntil([&] { return !log.empty(); }));
  engine.clock().Advance(2 * NetProtocolMgr::kDefaultReplyTimeoutSeconds);
  engine.Tick(0.02f);
  EXPECT_EQ(log, std::vector<std::string>{"success Player_LoginAck 0"});
  EXPECT_TRUE(screen.empty());
}

}  // namespace

namespace {

// The world's reload does not take a screen's ask for the same as its own:
// it goes once that one is answered, whether that one went already or was
// kept, and a tap of the type still finds one kept.
TEST_F(NetProtocolMgrTest, AReloadGoesOnceTheRequestOfItsTypeIsAnswered) {
  ConnectHubs();
  const auto book = [&] {
    return mgr.Send<Shared::Quest_InfoReq, Shared::Quest_InfoAck>(
        Shared::Quest_InfoReq(), [&](Shared::ActionResultBase& ack) { log.push_back(Describe("book", ack)); });
  };
  const auto reload = [&] {
    return mgr.Reload<Shared::Quest_InfoReq, Shared::Quest_InfoAck>(
        Shared::Quest_InfoReq(), [&](Shared::ActionResultBase& ack) { log.push_back(Describe("reload", ack)); });
  };
  // The hub takes the next quest ask, which its answer completes.
  const auto answer = [&](std::size_t calls) {
    const std::size_t answered = log.size();
    if (!RunUntil([&] { return WorldCalls("Quest_InfoReq") == calls; })) return false;
    Settle();
    PushWorld(MakeReplies(Shared::Quest_InfoAck()));
    return RunUntil([&] { return log.size() == answered + 1; });
  };

  // The book's ask went: the reload waits for its answer.
  ASSERT_TRUE(book());
  ASSERT_TRUE(reload());
  EXPECT_FALSE(book()) << "one of the type is kept";
  ASSERT_TRUE(answer(1));
  ASSERT_TRUE(answer(2));
  EXPECT_EQ(log, (std::vector<std::string>{"book Quest_InfoAck 0", "reload Quest_InfoAck 0"}));

  // The book's ask is only kept behind a login: the reload goes after it.
  ASSERT_TRUE(SendLogin());
  ASSERT_TRUE(book());
  ASSERT_TRUE(reload());
  EXPECT_EQ(mgr.WaitingSends(), 2u);
  PushWorld(MakeReplies(Shared::Player_LoginAck()));
  ASSERT_TRUE(RunUntil([&] { return log.size() == 3; }));
  ASSERT_TRUE(answer(3));
  ASSERT_TRUE(answer(4));
  EXPECT_EQ(log, (std::vector<std::string>{"book Quest_InfoAck 0", "reload Quest_InfoAck 0", "success Player_LoginAck 0",
                                           "book Quest_InfoAck 0", "reload Quest_InfoAck 0"}));
  EXPECT_FALSE(mgr.Mute);
}

// Each emote and each chat line is the player's own: one kept behind another
// of its type goes after it, in the order sent.
TEST_F(NetProtocolMgrTest, ARequestWithoutAReplyKeptBehindOneOfItsTypeGoesAfterIt) {
  ConnectHubs();
  ASSERT_TRUE(SendLogin());
  ASSERT_TRUE(SendChatLogin());
  EXPECT_TRUE(mgr.Send(Shared::Player_AniReq(1, 12)));
  EXPECT_TRUE(mgr.Send(Shared::Player_AniReq(1, 13)));
  EXPECT_TRUE(mgr.ChatSend(Shared::Chat_MsgReq(1, "Mo", "first", 0, 0, 0)));
  EXPECT_TRUE(mgr.ChatSend(Shared::Chat_MsgReq(1, "Mo", "second", 0, 0, 0)));
  EXPECT_EQ(mgr.WaitingSends(), 2u);
  EXPECT_EQ(mgr.WaitingChatSends(), 2u);
  ASSERT_TRUE(RunUntil([&] { return ChatCalls("Chat_LoginReq") == 1; }));
  Settle();
  EXPECT_EQ(WorldCalls("Player_AniReq"), 0u);
  EXPECT_EQ(ChatCalls("Chat_MsgReq"), 0u);

  PushWorld(MakeReplies(Shared::Player_LoginAck()));
  PushChat(MakeReplies(Shared::Chat_LoginAck()));
  ASSERT_TRUE(RunUntil([&] { return WorldCalls("Player_AniReq") == 2 && ChatCalls("Chat_MsgReq") == 2; }));
  const auto emotes = server.world.Calls("Player_AniReq");
  EXPECT_EQ(emotes[0].request["ani_id"], 12);
  EXPECT_EQ(emotes[1].request["ani_id"], 13);
  const auto lines = server.chat.Calls("Chat_MsgReq");
  EXPECT_EQ(lines[0].request["msg"], "first");
  EXPECT_EQ(lines[1].request["msg"], "second");
  EXPECT_EQ(mgr.WaitingSends() + mgr.WaitingChatSends(), 0u);
}

// The hub answers in order: after a time-out, the first reply that could be
// the lost request's answer (its type, or a failed generic reply) is taken
// for it, on both hubs, and the request waiting then keeps waiting for its own.
TEST_F(NetProtocolMgrTest, AFailedErrorAckAfterATimeOutIsTheLostRequestsAndCompletesNothing) {
  ConnectHubs();
  const ClogCapture logged;
  ASSERT_TRUE(SendLogin());
  ASSERT_TRUE(SendChatLogin());
  ASSERT_TRUE(RunUntil([&] { return WorldCalls("Player_LoginReq") == 1 && ChatCalls("Chat_LoginReq") == 1; }));
  engine.clock().Advance(NetProtocolMgr::kDefaultReplyTimeoutSeconds);
  engine.Tick(0.02f);
  ASSERT_EQ(log, (std::vector<std::string>{"success Player_LoginAck -110", "chat error -110"}));
  screen.clear();
  ASSERT_TRUE(SendSelect());
  ASSERT_TRUE(SendChatLogin());
  ASSERT_TRUE(RunUntil([&] { return WorldCalls("Avatar_SelectReq") == 1 && ChatCalls("Chat_LoginReq") == 2; }));

  PushWorld(MakeReplies(Shared::ErrorAck(engine::DateTime(), eError::Expired_Session)));
  PushChat(MakeReplies(Shared::Chat_LoginAck(engine::DateTime(), eError::Not_Logined)));
  // The two hubs are two connections: each is looked at once its reply is in.
  ASSERT_TRUE(RunUntil([&] {
    return screen.size() == 1 &&
           logged.text.str().find("late ErrorAck (error 10002) answers a request given up on") != std::string::npos;
  })) << logged.text.str();
  Settle();
  EXPECT_EQ(log.size(), 2u) << "neither the selection nor the second chat login is completed";
  EXPECT_TRUE(mgr.Mute);
  EXPECT_TRUE(mgr.ChatMute);
  EXPECT_EQ(screen, std::vector<std::string>{"error 10004"}) << "a failure that completes nothing is still shown";

  PushWorld(MakeReplies(Shared::Avatar_SelectAck()));
  PushChat(MakeReplies(Shared::Chat_LoginAck()));
  ASSERT_TRUE(RunUntil([&] { return log.size() == 4; }));
  std::sort(log.begin() + 2, log.end());
  EXPECT_EQ(log[2], "chat success Chat_LoginAck 0");
  EXPECT_EQ(log[3], "select Avatar_SelectAck 0");

  // Answered: what was given up on is over, and a failure ends the wait again.
  ASSERT_TRUE(SendLogin());
  ASSERT_TRUE(RunUntil([&] { return WorldCalls("Player_LoginReq") == 2; }));
  PushWorld(MakeReplies(Shared::ErrorAck(engine::DateTime(), eError::Expired_Session)));
  ASSERT_TRUE(RunUntil([&] { return log.size() == 5; }));
  EXPECT_EQ(log.back(), "success Player_LoginAck 10002");
}

}  // namespace

namespace {

// A player retrying a request whose reply never came: the server answers the
// quest ask from the given call on, the ones before it not at all; a call
// may also first send the late answer of the one before.
class RetryTest : public NetProtocolMgrTest {
 protected:
  void AnswerQuestsFrom(int first_answered, bool late_answer_first = false) {
    server.world.Script("Quest_InfoReq", [this, first_answered, late_answer_first](const devserver::HubCall&) {
      const int call = ++quest_calls;
      if (call < first_answered) return devserver::Replies();
      if (late_answer_first) {
        return MakeReplies(Shared::Quest_InfoAck(engine::DateTime(), eError::Expired_Session), Shared::Quest_InfoAck());
      }
      return MakeReplies(Shared::Quest_InfoAck());
    });
  }
  bool AskQuests() {
    return mgr.Send<Shared::Quest_InfoReq, Shared::Quest_InfoAck>(
        Shared::Quest_InfoReq(), [this](Shared::ActionResultBase& ack) { log.push_back(Describe("quests", ack)); });
  }
  // The ask goes out and finds no answer within the time-out.
  bool AskAndLose() {
    const std::size_t before = log.size();
    const std::size_t sent = WorldCalls("Quest_InfoReq");
    if (!AskQuests() || !RunUntil([&] { return WorldCalls("Quest_InfoReq") == sent + 1; })) return false;
    Settle();
    engine.clock().Advance(NetProtocolMgr::kDefaultReplyTimeoutSeconds);
    engine.Tick(0.02f);
    return log.size() == before + 1 && log.back() == "quests Quest_InfoAck -110";
  }

  std::atomic<int> quest_calls{0};
};

// The first ask is never answered; the player reads the failure and asks
// again, and that ask's answer is its own, as is the next one's.
TEST_F(RetryTest, ARetryOfARequestNeverAnsweredTakesItsOwnReply) {
  ConnectHubs();
  AnswerQuestsFrom(2);
  ASSERT_TRUE(AskAndLose());
  engine.clock().Advance(NetProtocolMgr::kLateAnswerSeconds);
  engine.Tick(0.02f);

  ASSERT_TRUE(AskQuests());
  ASSERT_TRUE(RunUntil([&] { return log.size() == 2; })) << "the retry's reply completes it";
  EXPECT_EQ(log.back(), "quests Quest_InfoAck 0");
  EXPECT_FALSE(mgr.Mute);
  ASSERT_TRUE(AskQuests());
  ASSERT_TRUE(RunUntil([&] { return log.size() == 3; }));
  EXPECT_EQ(log.back(), "quests Quest_InfoAck 0");
}

// The lost ask's answer does come, after the time-out and before the
// retry's, which is sent at once: the late one completes nothing, the
// retry's own completes the retry.
TEST_F(RetryTest, ALateAnswerBeforeTheRetrysOwnIsDropped) {
  ConnectHubs();
  AnswerQuestsFrom(2, true);
  ASSERT_TRUE(AskAndLose());

  ASSERT_TRUE(AskQuests());
  ASSERT_TRUE(RunUntil([&] { return log.size() == 2; }));
  EXPECT_EQ(log.back(), "quests Quest_InfoAck 0") << "not the late answer's 10002";
  Settle();
  EXPECT_EQ(log.size(), 2u);
  EXPECT_FALSE(mgr.Mute);
}

}  // namespace
