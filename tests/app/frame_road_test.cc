// The assembled client's frame against the local servers: the device's back
// key in the world and in the lobby, the exit question's road back to the
// lobby, and the status-bar switch of the client configuration.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/client_scene.h"
#include "app/headless_pages.h"
#include "app/network_assembly.h"
#include "devserver/dev_server.h"
#include "platform/device/services.h"
#include "platform/engine/application.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/object_template.h"
#include "platform/engine/template_asset.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "src/core/application_chrome.h"
#include "src/core/game_state_base.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/singleton.h"
#include "src/data/config_data.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/resource_mgr.h"
#include "src/data/table_mgr.h"
#include "src/login/game_state_lobby.h"
#include "src/login/game_state_title.h"
#include "src/net/http_client.h"
#include "src/net/messages/session_messages.h"
#include "src/net/network_info.h"
#include "src/net/signalr_client.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_root_popup.h"
#include "src/ui/ui_templates.h"
#include "src/webview/canvas_web_view.h"
#include "src/world/game_state_world.h"
#include "src/world/world_actor_mgr.h"
#include "tests/peers/frame_loop.h"
#include "tests/peers/page_calls.h"

namespace zarvo::vrell {
namespace {

using GameManager::GameStateMgr;
using zarvo::vrell::Common::Ui_Type;
namespace fs = std::filesystem;

// The screens the world shows here, in a bundle of their own: the patcher
// does not download any yet.
constexpr const char* kBundle = "frame_road";
const std::vector<std::string> kScreens = {"UI_Main_Hud_New", "UI_ChatLine", "Item_TargetOn", "UI_Popup_CloseAction",
                                           "Pop_Option"};

// The settings pop-up's place: its own screen is not in this build.
class SettingsStandIn : public Ui::Common::UiBase {};

class FrameRoadTest : public ::testing::Test {
 protected:
  FrameRoadTest() : content_(fs::temp_directory_path() / ("vrell_frame_road." + std::to_string(::getpid()))) {
    fs::create_directories(content_ / "CDN_GameData");
    server_ = std::make_unique<devserver::DevServer>(content_);
    device::Services::Reset();
    prefs::PlayerPrefs::OpenInMemory();
    prefs::ProtectedPrefs::OpenInMemory();
    prefs::PlayerPrefs::SetString(GameManager::GameStateTitle::kAccessRightsCheck, "true");
    server_->Start();
    devserver::DefaultScript(*server_);
    std::ofstream(content_ / "CDN_GameData" / "cdn_game_data.csv") << server_->StartUpFile();

    app::ClientScene::Assemble();
    title()->addresses.content_host = server_->content_url();
    LoadScreens();
    Ui::UiTemplates::RegisterUiScreen(Ui_Type::Ui_Popup_Setting,
                                      [](engine::GameObject& screen) { screen.AddComponent<SettingsStandIn>(); });
  }

  ~FrameRoadTest() override {
    Ui::UiRoot::SetRefreshAuthGroupAction(nullptr);
    server_->Stop();
    engine::AssetBundle::UnloadAllAssetBundles(true);
    // The settings stand-in is no template of the client's; the next scene registers its own.
    engine::TemplateRegistry::Instance().Clear();
    Util::SingletonRegistry::ReleaseAll();
    std::error_code ec;
    fs::remove_all(content_, ec);
  }

  static void LoadScreens() {
    engine::AssetBundleWriter writer(kBundle);
    std::string names;
    for (const std::string& asset : kScreens) {
      writer.Add(engine::TemplateAsset(asset));
      names += (names.empty() ? "" : ",") + asset;
    }
    const engine::AssetBundle::LoadResult loaded = engine::AssetBundle::LoadFromMemory(writer.Finish());
    ASSERT_TRUE(loaded) << loaded.error;
    auto& registry = Data::ResourceMgr::Instance();
    registry.InsertAssetBundle(kBundle, loaded.bundle, 0);
    registry.InsertAssetbundleAssetNames(kBundle, names);
  }

  static GameStateMgr& states() { return GameStateMgr::Instance(); }
  static GameManager::GameStateTitle* title() {
    return system::HierarchyMgr::Instance().objStateTitle->GetComponent<GameManager::GameStateTitle>();
  }
  static GameManager::GameStateLobby* lobby() {
    return system::HierarchyMgr::Instance().objStateLobby->GetComponent<GameManager::GameStateLobby>();
  }
  static GameManager::GameStateWorld* world() {
    return system::HierarchyMgr::Instance().objStateWorld->GetComponent<GameManager::GameStateWorld>();
  }
  static Ui::UiRoot& root() { return *Ui::UiRoot::inst; }
  devserver::DevServer& server() { return *server_; }

  bool RunUntil(const std::function<bool()>& done) { return peers::RunUntil(engine_, done, PlayPages); }
  void RunFor(int frames) { peers::RunFrames(engine_, frames, PlayPages); }
  static void PlayPages() { app::HeadlessPages::Play(); }

  // The device's back key, then one frame.
  void PressBack() {
    engine::Input::PressKey(engine::KeyCode::Escape);
    RunFor(1);
  }

  // The title hands over to the lobby once the patch ends, which the test
  // stands in for.
  bool ReachLobby() {
    if (!RunUntil([&] { return LoginHost() == server().login.url(); })) return false;
    title()->OnBundleDownloadEnd();
    return RunUntil([&] {
      return states().game_state == GameManager::STATE_LOBBY && lobby()->IsStartWeb &&
             lobby()->pendingState() == GameManager::GameStateLobbyState::none;
    });
  }
  // The page's sign-in, then its way into the world, until both hubs are
  // connected and the room is entered.
  bool ReachWorld() {
    PostFromPage("callAppLogIn", R"({"id":"01055501234","pw":"frame-pw","webFunName":"callBackAppLogIn"})");
    if (!RunUntil([&] { return Player::PlayerData::Instance().IsLoginOn && PageCalls("callBackAppLogIn") == 1; })) {
      return false;
    }
    PostFromPage("appGameStart", R"({"location":"11"})");
    return RunUntil([&] {
      return states().game_state == GameManager::STATE_WORLD && !server().world.Connections().empty() &&
             !server().chat.Calls("Chat_LoginReq").empty() && !server().chat.Connections().empty() &&
             !root().objLoading()->activeSelf();
    });
  }

  static std::string LoginHost() {
    const auto& hosts = Network::HttpClient::client->remote_hosts();
    const auto login = hosts.find(Shared::eServer::Login);
    return login == hosts.end() ? std::string() : login->second;
  }
  static device::HeadlessWebView& Page() {
    engine::GameObject* holder = system::HierarchyMgr::Instance().common_webviewMgr();
    auto* canvas = holder->GetComponentInChildren<Common::CanvasWebView>();
    return *dynamic_cast<device::HeadlessWebView*>(canvas->webView());
  }
  static void PostFromPage(const std::string& name, const std::string& json) {
    Page().PostPageMessage(name + "://?" + json);
  }
  static int PageCalls(const std::string& name) { return peers::PageCalls(Page(), name); }
  static bool Click(std::string_view path) { return engine::ui::EventSystem::current().Click(path); }
  static std::string Text(const char* key) { return Common::LocalizationMgr::Instance().GetTextOfId(key); }

  engine::Engine engine_;

 private:
  fs::path content_;
  std::unique_ptr<devserver::DevServer> server_;
};

TEST_F(FrameRoadTest, InTheWorldTheBackKeyClosesTheTopScreenAndTheExitQuestionLeadsToTheLobby) {
  ASSERT_TRUE(ReachLobby());
  ASSERT_TRUE(ReachWorld());
  ASSERT_TRUE(root().UiIsOpen(Ui_Type::Ui_MainHud)) << root().UiOpenError();
  ASSERT_FALSE(root().uiRootPopup()->IsOpen());
  ASSERT_TRUE(
      root().GetParent(Common::E_Ui_Root_Popup)->gameObject().GetComponentsInChildren<Ui::Common::UiBase>().empty())
      << "nothing in the pop-up layer takes the key first";

  // A screen over the HUD closes; the HUD stays.
  ASSERT_NE(root().GetOpenUi(Ui_Type::UI_Pop_CloseAction), nullptr) << root().UiOpenError();
  PressBack();
  EXPECT_FALSE(root().UiIsOpen(Ui_Type::UI_Pop_CloseAction));
  EXPECT_TRUE(root().UiIsOpen(Ui_Type::Ui_MainHud));

  // With the HUD alone, the key asks whether to leave; a second press keeps playing.
  PressBack();
  ASSERT_TRUE(root().uiRootPopup()->IsOpen());
  EXPECT_EQ(
      engine::GameObject::Find("uiParentPopup/Ui_PopupLayerBack/txtMessage")->GetComponent<engine::ui::Text>()->text(),
      Text("Popup_Iayerback_Endgame"));
  PressBack();
  EXPECT_FALSE(root().uiRootPopup()->IsOpen());
  EXPECT_EQ(states().game_state, GameManager::STATE_WORLD);

  // Confirmed, both hubs close and the world is torn down on the way to the lobby.
  PressBack();
  ASSERT_TRUE(root().uiRootPopup()->IsOpen());
  ASSERT_TRUE(Click("uiParentPopup/Ui_PopupLayerBack/btnDoubleOk"));
  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);
  EXPECT_EQ(root().UiGet(Ui_Type::Ui_MainHud), nullptr) << "the world's screens are gone";
  EXPECT_TRUE(GameManager::WorldActorMgr::Instance().dic_player.empty());
  EXPECT_FALSE(world()->worldMapLinkObject) << "the world object is gone";
  EXPECT_FALSE(Data::GameDatas::Instance()._isLogOutEvent);
  const Network::NetworkInfo& network = Network::NetworkInfo::Instance();
  EXPECT_TRUE(network.game_server->IsClosed() && network.chat_server->IsClosed()) << "new clients, not connected";
  ASSERT_TRUE(RunUntil([&] { return server().world.Connections().empty() && server().chat.Connections().empty(); }));

  // The lobby takes over: the page is set up again and the player is still signed in.
  ASSERT_TRUE(RunUntil([&] { return lobby()->pendingState() == GameManager::GameStateLobbyState::none; }));
  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);
  EXPECT_TRUE(Page().IsVisible());
}

TEST_F(FrameRoadTest, ACertificationFromTheWorldHubRefreshesTheShownSettingsPopUp) {
  ASSERT_TRUE(ReachLobby());
  ASSERT_TRUE(ReachWorld());
  std::vector<Ui::Common::UiBase*> refreshed;
  Ui::UiRoot::SetRefreshAuthGroupAction([&](Ui::Common::UiBase& pop) { refreshed.push_back(&pop); });
  Ui::Common::UiBase* setting = root().GetOpenUi(Ui_Type::Ui_Popup_Setting);
  ASSERT_NE(setting, nullptr) << root().UiOpenError();
  const auto certify = [&] {
    Shared::Auth_InfoNoti noti;
    noti.info->auth_type = Shared::eAuthType::Mail;
    noti.info->success = true;
    server().world.Push(server().world.Connections().front(), devserver::MakeReplies(noti));
  };

  certify();
  ASSERT_TRUE(RunUntil([&] { return !refreshed.empty(); }));
  EXPECT_EQ(refreshed, std::vector<Ui::Common::UiBase*>{setting});
  EXPECT_EQ(Player::PlayerData::Instance().auth_mailState, Shared::eAuthState::Complete);

  setting->CloseLayer();
  Player::PlayerData::Instance().auth_mailState = Shared::eAuthState::Wait;
  certify();
  ASSERT_TRUE(RunUntil([] { return Player::PlayerData::Instance().auth_mailState == Shared::eAuthState::Complete; }));
  EXPECT_EQ(refreshed.size(), 1u) << "a hidden pop-up is not refreshed";
}

TEST_F(FrameRoadTest, InTheLobbyTheBackKeyOpensAndClosesTheLobbysExitPanel) {
  ASSERT_TRUE(ReachLobby());
  engine::GameObject& panel = lobby()->_gameStateExit->gameObject();
  ASSERT_TRUE(Page().IsVisible());
  ASSERT_FALSE(panel.activeSelf());

  root().ShowLoading();
  PressBack();
  EXPECT_TRUE(lobby()->isExit);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_FALSE(Page().IsVisible()) << "the panel shows instead of the page";
  EXPECT_FALSE(root().objLoading()->activeSelf());
  EXPECT_FALSE(root().uiRootPopup()->IsOpen()) << "in the lobby the UI root leaves the key to the lobby";

  PressBack();
  EXPECT_FALSE(lobby()->isExit);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_TRUE(Page().IsVisible());
  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);
}

// The status-bar switch the assembly installs reads the client configuration.
class StatusBarHookTest : public ::testing::Test {
 protected:
  StatusBarHookTest() {
    device::Services::Reset();
    app::NetworkAssembly::InstallStatusBar();
  }
  ~StatusBarHookTest() override {
    GameManager::GameStateBase::SetStatusBarConfig(nullptr);
    Util::SingletonRegistry::ReleaseAll();
    device::Services::Reset();
  }

  engine::Engine engine_;
};

TEST_F(StatusBarHookTest, TheStatesToggleTheBarOnlyOnAndroidWithTheConfigurationsFlag) {
  using GameManager::GameStateBase;
  auto& tables = Table::TableMgr::Instance();
  engine::Application::set_platform(engine::RuntimePlatform::Android);
  GameStateBase::SetStatusBar(false);
  EXPECT_EQ(ApplicationChrome::statusBarState(), ApplicationChrome::States::Unknown) << "no configuration row yet";

  tables.configData = std::make_shared<Data::ConfigData>();
  GameStateBase::SetStatusBar(false);
  EXPECT_EQ(ApplicationChrome::statusBarState(), ApplicationChrome::States::Unknown) << "the row keeps the bar";

  tables.configData->isStatusBarOnOff = true;
  engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
  GameStateBase::SetStatusBar(false);
  EXPECT_EQ(ApplicationChrome::statusBarState(), ApplicationChrome::States::Unknown) << "off Android nothing changes";

  engine::Application::set_platform(engine::RuntimePlatform::Android);
  GameStateBase::SetStatusBar(false);
  EXPECT_EQ(ApplicationChrome::statusBarState(), ApplicationChrome::States::Hidden);
  GameStateBase::SetStatusBar(true);
  EXPECT_EQ(ApplicationChrome::statusBarState(), ApplicationChrome::States::Visible);
}

}  // namespace
}  // namespace zarvo::vrell
