/*
 * Builds the scene shared by the account tests: a reset device, an in-memory protected store, the
 * assembled screens and an HTTP client pointed at the login server. The servers answer in real
 * time while the engine runs on virtual frames, so the waiting helpers tick frames and leave the
 * servers time in between. The constructor leaves the world hub unconnected; a test that expects
 * hub calls goes through ConnectWorld first.
 */
#include "tests/account/account_test.h"

#include <chrono>
#include <thread>

#include "app/network_assembly.h"
#include "platform/device/services.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/protected_prefs.h"
#include "platform/ui/text.h"
#include "src/account/account_assembly.h"
#include "src/net/http_client.h"
#include "src/net/network_info.h"
#include "src/net/signalr_client.h"
#include "tests/peers/frame_loop.h"

namespace account_test {

using namespace std::chrono_literals;
using zarvo::vrell::Network::NetworkInfo;

AccountTest::AccountTest()
    : UiTest({"UI_MyInfo", "PopMail", "Pop_Option", "Pop_Option_new", "Pop_Slider", "UI_Popup_Text_Privacy",
              "UI_Popup_Text_Terms", "Ui_LevelUp", "Ui_PopupWebLink", "UI_Guide"}) {
  device::Services::Reset();
  prefs::ProtectedPrefs::OpenInMemory();
  NetworkInfo::Instance();  // installs the message codecs before anything is encoded
  zarvo::vrell::Ui::AccountAssembly::Assemble();
  zarvo::vrell::app::NetworkAssembly::InstallUi();
  server.Start();
  devserver::DefaultScript(server);
  // The server is started and scripted before its address is handed to the client, so the first
  // request already finds an answer.
  engine::GameObject::Create("HttpClient")
      .AddComponent<zarvo::vrell::Network::HttpClient>()
      .Initialize({{Shared::eServer::Login, server.login.url()}});
}

AccountTest::~AccountTest() { server.Stop(); }

bool AccountTest::RunUntil(const std::function<bool()>& done) { return peers::RunUntil(engine, done); }

void AccountTest::Settle(float seconds) {
  // Stopping at 1e-4 instead of zero keeps the rounding of repeated subtraction from adding a
  // frame: 0.3 s gives 15 ticks.
  for (float left = seconds; left > 1e-4f; left -= 0.02f) {
    engine.Tick(0.02f);
    std::this_thread::sleep_for(1ms);
  }
}

void AccountTest::ConnectWorld() {
  NetworkInfo& info = NetworkInfo::Instance();
  info.SetServerURl(server.world.url(), server.chat.url());
  info.game_server->NetStart();
  // Waits for both ends, so that a test's first call finds the client connected and the server
  // listing that connection.
  ASSERT_TRUE(RunUntil([&] {
    return info.game_server->signalRConnection->state() == hub::Connection::State::Connected &&
           server.world.Connections().size() == 1;
  }));
}

std::vector<std::string> AccountTest::WorldCalls() const {
  std::vector<std::string> targets;
  for (const auto& call : server.world.Calls()) targets.push_back(call.target);
  return targets;
}

std::string ShownMessageBox() {
  const std::string box = "uiParentPopup/Ui_PopupLayerBack";
  const engine::GameObject* shown = engine::GameObject::Find(box);
  if (shown == nullptr || !shown->activeInHierarchy()) return {};
  const auto text = [&](const std::string& part) {
    const engine::GameObject* label = engine::GameObject::Find(box + part);
    const auto* component = label ? label->GetComponent<engine::ui::Text>() : nullptr;
    // A missing label yields a visible marker, so a wrong path cannot pass for an empty text.
    return component ? component->text() : "<no text at " + part + ">";
  };
  return text("/objTitle/txtTitle") + ": " + text("/txtMessage");
}

const std::vector<std::string>& AccountTest::Opened() { return device::Services::Headless().browser.opened(); }

}  // namespace account_test
