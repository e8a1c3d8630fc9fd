/*
 * Checks that notifications without a handler leave a pending hub request alone. The test sends a
 * login request over the connected hubs, lets the dev server push two such notifications, and then
 * pushes the real answer. The log, the manager's Mute flag and the recorded screen calls show
 * which of these got through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "src/net/messages/house_messages.h"
#include "src/net/messages/session_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "tests/net/network_test.h"

namespace {

using devserver::MakeReplies;
using zarvo::vrell::net::NetProtocolMgr;

class HouseNotiRoadTest : public net_test::NetworkTest {
 protected:
  // Sends to the first connection of the world hub, so ConnectHubs() has to run before it.
  void PushWorld(devserver::Replies replies) { server.world.Push(server.world.Connections().front(), replies); }

  // Filled by both callbacks of the request, so an empty log means that neither success nor error
  // was reported.
  std::vector<std::string> log;
};

// No handler is registered for the invitation and block notifications: while
// a request waits they reach neither its callback nor a pop-up.
TEST_F(HouseNotiRoadTest, InvitationAndBlockNotificationsLeaveAWaitingRequestWaiting) {
  ConnectHubs();
  NetProtocolMgr& mgr = NetProtocolMgr::Instance();
  ASSERT_TRUE((mgr.Send<Shared::Player_LoginReq, Shared::Player_LoginAck>(
      Shared::Player_LoginReq(),
      [this](Shared::ActionResultBase& ack) { log.push_back(Shared::ToString(ack.protocol_type())); },
      [this](Shared::eError) { log.push_back("error"); })));

  Shared::HouseInvite_Noti invite;
  invite.inviter_usn = 7;
  invite.inviter_name = "Ann";
  invite.location = Shared::eHouseLocation::Ground;
  PushWorld(MakeReplies(std::move(invite), Shared::HouseBlock_Noti()));
  // Time for the push to arrive and be handled; checking at once would pass even if the
  // notifications did reach the callback.
  RunFor(0.3f);
  EXPECT_TRUE(log.empty());
  // Mute stays set for as long as the request waits and clears with its answer, as the last check
  // shows.
  EXPECT_TRUE(mgr.Mute);
  EXPECT_TRUE(screen.empty());

  PushWorld(MakeReplies(Shared::Player_LoginAck()));
  ASSERT_TRUE(RunUntil([&] { return !log.empty(); }));
  EXPECT_EQ(log, std::vector<std::string>{"Player_LoginAck"});
  EXPECT_FALSE(mgr.Mute);
}

}  // namespace
