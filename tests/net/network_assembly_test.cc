/*
 * Drives the assembled client scene against a devserver and checks what the screen shows when the
 * network fails. One test goes by HTTP, where Post raises the loading cover and a failed answer
 * lowers it. The other goes by the world hub, where a pushed notification carrying an error opens
 * the pop-up instead of reaching its listener.
 */
#include "app/network_assembly.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/client_scene.h"
#include "devserver/dev_server.h"
#include "platform/engine/engine.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/singleton.h"
#include "src/net/http_client.h"
#include "src/net/messages/session_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/net/network_info.h"
#include "src/ui/ui_root.h"
#include "tests/peers/frame_loop.h"

namespace {

using namespace std::chrono_literals;
using zarvo::vrell::Network::HttpClient;
using zarvo::vrell::Network::NetworkInfo;
using zarvo::vrell::Ui::UiRoot;

// The assembled client scene against the devserver: the roads drive the real
// UI root's loading cover and error pop-up.
class NetworkAssemblyTest : public ::testing::Test {
 protected:
  NetworkAssemblyTest() {
    prefs::ProtectedPrefs::OpenInMemory();
    server.Start();
    zarvo::vrell::app::ClientScene::Assemble();
    // Five frames, about 83 ms of engine time, run before a test looks at the UI.
    for (int frame = 0; frame < 5; ++frame) engine.Tick(1.0f / 60);
  }
  // This body runs before the members are destroyed, so the singletons are released while the
  // engine and server still exist.
  ~NetworkAssemblyTest() override { zarvo::vrell::Util::SingletonRegistry::ReleaseAll(); }

  bool RunUntil(const std::function<bool()>& done) { return peers::RunUntil(engine, done); }

  engine::Engine engine;
  devserver::DevServer server;
};

TEST_F(NetworkAssemblyTest, APostShowsTheLoadingCoverAndAFailedOneClosesIt) {
  ASSERT_TRUE(HttpClient::client);
  ASSERT_TRUE(UiRoot::inst);
  HttpClient::client->Initialize({{Shared::eServer::Manager, server.manager.url()}});  // no script: 404
  Shared::eError error = Shared::eError::None;
  HttpClient::client->Post<Shared::Connect_InfoReq, Shared::Connect_InfoAck>(
      Shared::Connect_InfoReq("1.0"),
      [&](const std::string&, Shared::Connect_InfoAck& ack, Shared::HttpActionResult&) { error = ack.error; });
  // No tick lies between Post and this check, so the cover has to come up inside the call itself.
  EXPECT_TRUE(UiRoot::inst->objLoading()->activeSelf());
  // None doubles as "no answer yet", so the wait ends only once the callback has stored a real
  // error.
  ASSERT_TRUE(RunUntil([&] { return error != Shared::eError::None; }));
  EXPECT_EQ(error, Shared::eError::Net_500);
  EXPECT_FALSE(UiRoot::inst->objLoading()->activeSelf());
}

TEST_F(NetworkAssemblyTest, AFailedNotificationOpensTheErrorPopup) {
  auto& mgr = zarvo::vrell::net::NetProtocolMgr::Instance();
  int handled = 0;
  mgr.AddNetNotiEventListener<Shared::Player_MoveNoti>([&](Shared::ActionResultBase&) { ++handled; });
  NetworkInfo& info = NetworkInfo::Instance();
  info.SetServerURl(server.world.url(), server.chat.url());
  info.game_server->NetStart();
  // The push below takes front() of this list, which must not be empty.
  ASSERT_TRUE(RunUntil([&] { return !server.world.Connections().empty(); }));
  const auto* boxes = UiRoot::inst->uiRootPopup();
  ASSERT_NE(boxes, nullptr);
  EXPECT_FALSE(boxes->IsOpen());

  server.world.Push(server.world.Connections().front(),
                    devserver::MakeReplies(Shared::Player_MoveNoti(engine::DateTime(), Shared::eError::Actor_Donot_Move)));
  ASSERT_TRUE(RunUntil([&] { return boxes->IsOpen(); }));
  EXPECT_EQ(handled, 0);
}

}  // namespace
