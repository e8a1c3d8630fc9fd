/*
 * Builds the shared fixture for network tests and the helpers that move its time on. The
 * constructor replaces the screen callbacks with ones that append text to one list, so a test can
 * check both what was asked for and in which order. RunUntil, RunFor and ConnectHubs then tick the
 * engine so that traffic with the devserver can proceed.
 */
#include "tests/net/network_test.h"

#include <chrono>
#include <thread>

#include "platform/engine/game_object.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/singleton.h"
#include "src/data/game_datas.h"
#include "src/net/net_protocol_mgr.h"
#include "src/net/network_info.h"
#include "src/net/network_ui.h"
#include "src/net/signalr_client.h"
#include "tests/peers/frame_loop.h"

namespace net_test {

using namespace std::chrono_literals;
using zarvo::vrell::Network::NetworkInfo;

void RecordingState::OnClosedGameServer() {
  ++closed;
  // The mark is copied during the call because clearLogOutEvent can reset it afterwards.
  log_out_mark_seen = zarvo::vrell::Data::GameDatas::Instance()._isLogOutEvent;
}

NetworkTest::NetworkTest() {
  prefs::ProtectedPrefs::OpenInMemory();
  server.Start();

  auto& ui = zarvo::vrell::Network::NetworkUi::Current();
  ui.showLoading = [this] { screen.push_back("loading"); };
  ui.closeLoading = [this] { screen.push_back("closeLoading"); };
  ui.clearLogOutEvent = [] { zarvo::vrell::Data::GameDatas::Instance()._isLogOutEvent = false; };
  ui.showNetErrorPopup = [this](Shared::eError error) {
    screen.push_back("error " + std::to_string(static_cast<int>(error)));
  };
  ui.showSingleWarringPop = [this](const std::string& title, const std::string& text) {
    screen.push_back("warning " + title + ": " + text);
  };

  auto& hierarchy = engine::GameObject::Create("HierarchyMgr").AddComponent<zarvo::vrell::system::HierarchyMgr>();
  engine::GameObject& title = engine::GameObject::Create("objStateTitle");
  state = &title.AddComponent<RecordingState>();
  hierarchy.objStateTitle = &title;

  // Called for its effect alone, once the store, server, callbacks and scene are in place.
  NetworkInfo::Instance();
}

NetworkTest::~NetworkTest() { zarvo::vrell::Util::SingletonRegistry::ReleaseAll(); }

bool NetworkTest::RunUntil(const std::function<bool()>& done) { return peers::RunUntil(engine, done); }

void NetworkTest::RunFor(float seconds) {
  // A part frame counts as a whole one: 0.03 s runs two ticks, or 0.04 s. The small tolerance
  // keeps float rounding from adding a frame.
  for (float left = seconds; left > 1e-4f; left -= 0.02f) {
    engine.Tick(0.02f);
    std::this_thread::sleep_for(100us);
  }
}

void NetworkTest::ConnectHubs() {
  NetworkInfo& info = NetworkInfo::Instance();
  info.SetServerURl(server.world.url(), server.chat.url());
  info.game_server->NetStart();
  info.chat_server->NetStart();
  // Client and server must both report the connection, so a test can push at once. Exactly one
  // connection per hub is expected.
  ASSERT_TRUE(RunUntil([&] {
    return info.game_server->signalRConnection->state() == hub::Connection::State::Connected &&
           info.chat_server->signalRConnection->state() == hub::Connection::State::Connected &&
           server.world.Connections().size() == 1 && server.chat.Connections().size() == 1;
  }));
}

}  // namespace net_test
