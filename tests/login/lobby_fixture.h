#pragma once

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "app/network_assembly.h"
#include "devserver/dev_server.h"
#include "platform/device/services.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/data/assetbundle_mgr.h"
#include "src/data/config_data.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/data/web_records.h"
#include "src/login/game_state_lobby.h"
#include "src/login/game_state_login_web.h"
#include "src/login/login_assembly.h"
#include "src/net/http_client.h"
#include "src/net/network_info.h"
#include "src/net/protocol_serializer.h"
#include "src/ui/ui_base.h"
#include "src/ui/ui_templates.h"
#include "src/webview/web_view_assembly.h"
#include "src/webview/web_view_ui_mgr.h"
#include "tests/ui/ui_fixture.h"
#include "tests/peers/frame_loop.h"
#include "tests/peers/page_calls.h"

namespace zarvo::vrell::testing {

// A state that counts its entries: the title and the world, whose own
// components are not under test here.
class EnteredState : public GameManager::GameStateBase {
 public:
  void EnterState() override {
    GameStateBase::EnterState();
    ++entered;
  }
  int entered = 0;
};

// The avatar selection as the lobby opens it: the mode it was handed and
// whether it was shown.
class SelectionScreen : public Ui::UiBase {
 public:
  using UiBase::OpenUi;
  void SetDataValue(const std::any& data) override { changeMode = std::any_cast<bool>(data); }
  void OpenUi() override { ++opened; }
  std::optional<bool> changeMode;
  int opened = 0;
};

// The client scene as the login states see it, against the devserver's
// default script over loopback: the UI root, the network managers, the web
// bridge with a headless lobby page, the login assembly, and recording title
// and world states. The application root has made TITLE current.
class LobbyTest : public UiTest {
 protected:
  using State = GameManager::GameStateLobbyState;
  using Lobby = GameManager::LobbyState;

  LobbyTest() : UiTest({std::string(kSelectionAsset)}) {
    device::Services::Reset();
    prefs::ProtectedPrefs::OpenInMemory();
    prefs::PlayerPrefs::OpenInMemory();
    server.Start();
    devserver::DefaultScript(server);

    Ui::UiTemplates::RegisterUiScreen(Common::Ui_Type::Ui_CharacterSelect,
                                      [](engine::GameObject& root) { root.AddComponent<SelectionScreen>(); });
    Ui::UiRoot::SetWebviewPopAction(&GameManager::GameStateBase::ShowWebviewPop);
    engine::GameObject::Create("GameSetMgr").AddComponent<Data::GameSetMgr>();
    // The lobby page's address, as the content's configuration makes it: the portal's page.
    auto config = std::make_shared<Data::ConfigData>();
    config->webLangUrl = "{0}?lang={1}&country={2}";
    Table::TableMgr::Instance().configData = std::move(config);
    engine::GameObject::Create("AssetbundleMgr").AddComponent<Data::AssetbundleMgr>();
    app::NetworkAssembly::Assemble();
    Network::HttpClient::client->Initialize(
        {{Shared::eServer::Manager, server.manager.url()}, {Shared::eServer::Login, server.login.url()}});

    auto& hierarchy = system::HierarchyMgr::Instance();
    engine::GameObject::Create(hierarchy.WebviewMgr_Path, &hierarchy.objStateCommon->transform());
    hierarchy.objStateTitle = &StateRoot("objStateTitle");
    hierarchy.objStateLobby = &StateRoot("objStateLobby");
    hierarchy.objStateLoginWeb = &StateRoot("objStateLoginWeb");
    hierarchy.objStateWorld = &StateRoot("objStateWorld");
    Common::WebViewAssembly::Assemble();
    GameManager::LoginAssembly::Assemble();
    // The title's own state is tested on its own; here TITLE only records.
    hierarchy.objStateTitle = &StateRoot("objStateTitleRecorder");
    title = &hierarchy.objStateTitle->AddComponent<EnteredState>();
    world = &hierarchy.objStateWorld->AddComponent<EnteredState>();
    states().Init();

    lobby = hierarchy.objStateLobby->GetComponent<GameManager::GameStateLobby>();
    loginWeb = hierarchy.objStateLoginWeb->GetComponent<GameManager::GameStateLoginWeb>();
    GameManager::GameManager::Instance();
    Tick();  // the application root makes TITLE current
  }

  ~LobbyTest() override {
    Ui::UiRoot::SetWebviewPopAction(nullptr);
    Common::WebViewUiMgr::SetLobbyPageRoutes({});
  }

  static constexpr std::string_view kSelectionAsset = "Character_Select";

  static GameManager::GameStateMgr& states() { return GameManager::GameStateMgr::Instance(); }
  static Player::PlayerData& player() { return Player::PlayerData::Instance(); }
  static Network::NetworkInfo& network() { return Network::NetworkInfo::Instance(); }

  void Tick() { engine.Tick(0.02f); }
  // Ticks frames of `frame` seconds until `done`, giving the servers real time
  // to answer; false when it never happens.
  bool RunUntil(const std::function<bool()>& done, float frame = 0.02f) {
    return peers::RunUntil(engine, done, {}, frame);
  }
  // Ticks until the lobby has run its pending step and the replies it waits
  // for have come in, i.e. until nothing has moved for a while.
  void Settle() {
    for (int quiet = 0; quiet < 30;) {
      const auto before = std::make_tuple(lobby->pendingState(), lobby->savedState(), states().game_state,
                                          server.login.Posts().size(), server.manager.Posts().size(),
                                          PageView().scripts().size());
      Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      const auto after = std::make_tuple(lobby->pendingState(), lobby->savedState(), states().game_state,
                                         server.login.Posts().size(), server.manager.Posts().size(),
                                         PageView().scripts().size());
      quiet = before == after ? quiet + 1 : 0;
    }
  }

  // The lobby page's view: the first view the device made.
  static device::HeadlessWebView& PageView() { return *device::Services::Headless().web_views.Views().at(0); }
  // Makes LOBBY current and lets the page finish its first load.
  void EnterLobby() {
    states().SetGameState(GameManager::STATE_LOBBY);
    Tick();  // page set-up
    device::HeadlessWebView& view = PageView();
    if (!view.IsInitialized()) {
      view.FinishInitializing();
      view.ReportLoadProgress(device::LoadProgressType::Finished, 1.0f);
    }
  }
  // The page's loading indicator was last asked to hide.
  static bool PageLoadingHidden() {
    const auto& scripts = PageView().scripts();
    for (auto it = scripts.rbegin(); it != scripts.rend(); ++it) {
      if (it->starts_with("callloadingUi(")) return false;
      if (it->starts_with("callcloseloadingUi(")) return true;
    }
    return false;
  }
  // A page message from the lobby page.
  static void PostFromPage(const std::string& name, const std::string& json) {
    PageView().PostPageMessage(name + "://?" + json);
  }
  // The record of the last call of page function `name`, if any.
  template <class T>
  static std::optional<T> PageCall(const std::string& name) {
    auto records = peers::PageCallRecords<T>(PageView(), name);
    if (records.empty()) return std::nullopt;
    return records.back();
  }
  // How many times page function `name` was called.
  static int PageCalls(const std::string& name) { return peers::PageCalls(PageView(), name); }
  // The texts of the page's error pop-ups, in order.
  static std::vector<std::string> PagePops() {
    std::vector<std::string> texts;
    for (const Data::setErrorPup& pop : peers::PagePops(PageView())) texts.push_back(pop.msg);
    return texts;
  }

  // The requests a server received on a path, decoded.
  template <class T>
  static std::vector<T> Sent(const devserver::PostServer& to, const std::string& path) {
    std::vector<T> requests;
    for (const devserver::ReceivedPost& post : to.Posts()) {
      if (post.path != path) continue;
      auto decoded = Shared::ProtocolSerializer::Deserialize<T>(std::span<const std::uint8_t>(post.body));
      if (decoded) requests.push_back(std::move(decoded.value()));
    }
    return requests;
  }

  // The session the device keeps.
  static void StoreSession(const std::string& key, const std::string& access, const std::string& refresh) {
    prefs::ProtectedPrefs::Set(GameManager::GameManager::KEY_Session, key);
    prefs::ProtectedPrefs::Set(GameManager::GameManager::KEY_Session_access_token, access);
    prefs::ProtectedPrefs::Set(GameManager::GameManager::KEY_Session_refresh_access_token, refresh);
  }
  static std::optional<std::string> Stored(const char* key) { return prefs::ProtectedPrefs::Get(key); }
  // A devserver account whose session the device keeps.
  devserver::DevAccounts::Session StoredAccount(const std::string& id = "01012345678", const std::string& pw = "pw-secret") {
    const auto session = server.accounts.Login(id, pw);
    EXPECT_TRUE(session);
    StoreSession(std::to_string(session->usn), session->access_token, session->refresh_token);
    return *session;
  }
  // Signs in automatically with a stored account, up to the lobby telling the
  // page the result.
  void SignIn() {
    StoredAccount();
    EnterLobby();
    ASSERT_TRUE(RunUntil([&] {
      return states().game_state == GameManager::STATE_LOBBY && PageCalls("callBackAppLogIn") == 1;
    }));
  }

  devserver::DevServer server;
  GameManager::GameStateLobby* lobby = nullptr;
  GameManager::GameStateLoginWeb* loginWeb = nullptr;
  EnteredState* title = nullptr;
  EnteredState* world = nullptr;

 private:
  // State roots start inactive, as in the client's scene.
  static engine::GameObject& StateRoot(const char* name) {
    engine::GameObject& root = engine::GameObject::Create(name);
    root.SetActive(false);
    return root;
  }
};

}  // namespace zarvo::vrell::testing
