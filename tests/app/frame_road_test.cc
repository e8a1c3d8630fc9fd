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
#include "tests/app/client_fixture.h"
#include "app/headless_pages.h"
#include "app/network_assembly.h"
#include "devserver/dev_server.h"
#include "platform/device/services.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "src/account/pop_setting.h"
#include "src/core/application_chrome.h"
#include "src/core/game_state_base.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/player_prefs_strings.h"
#include "src/core/singleton.h"
#include "src/data/config_data.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/login/game_state_lobby.h"
#include "src/login/game_state_title.h"
#include "src/net/http_client.h"
#include "src/net/messages/session_messages.h"
#include "src/net/network_info.h"
#include "src/net/signalr_client.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_root_popup.h"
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

// The settings pop-up and its e-mail row, as the content set lays the pop-up out.
constexpr const char* kSetting = "uiParentPopup/Pop_Option";
// The row is itself the button: the settings test reads its Button component here and finds the
// label by appending a child name to this path.
constexpr const char* kEMailRow = "uiParentPopup/Pop_Option/obj_Auth/btn_Email";

// The fixture's ReachWorld takes in the sign-in, so a test goes from ReachLobby straight to
// ReachWorld and does not sign in by itself.
class FrameRoadTest : public testing::ClientRoadTest {
 protected:
  // The next scene's assembly installs the settings' own refresh again.
  ~FrameRoadTest() override { Ui::UiRoot::SetRefreshAuthGroupAction(nullptr); }

  // Looked up afresh on the state object, which outlives the world shown in it: after the return
  // to the lobby a test still asks this component whether its map object is gone.
  static GameManager::GameStateWorld* world() {
    return system::HierarchyMgr::Instance().objStateWorld->GetComponent<GameManager::GameStateWorld>();
  }
  // Dereferences the root without a check, so it may be called only once ReachLobby has succeeded.
  static Ui::UiRoot& root() { return *Ui::UiRoot::inst; }

  // The device's back key, then one frame.
  void PressBack() {
    // The press takes effect in the frame that follows, so a caller can check the result as soon
    // as PressBack returns.
    engine::Input::PressKey(engine::KeyCode::Escape);
    RunFor(1);
  }

  // The page's sign-in, then its way into the world, until both hubs are
  // connected and the room is entered.
  bool ReachWorld() {
    // The base's name has to be spelled out, since the plain name would call this method again
    // without end.
    if (!SignInOnPage() || !ClientRoadTest::ReachWorld()) return false;
    // The state alone is not enough. The chat login must have reached its server, both servers
    // must hold a connection, which the settings test later pushes through, and the loading cover
    // must be down before the screens are used.
    return RunUntil([&] {
      return states().game_state == GameManager::STATE_WORLD && !server().world.Connections().empty() &&
             !server().chat.Calls("Chat_LoginReq").empty() && !server().chat.Connections().empty() &&
             !root().objLoading()->activeSelf();
    });
  }
};

// Four presses in a row, each starting from what the last one left: the first closes the extra
// screen, the second opens the question, the third puts it away, and the fourth opens it again to
// be confirmed.
TEST_F(FrameRoadTest, InTheWorldTheBackKeyClosesTheTopScreenAndTheExitQuestionLeadsToTheLobby) {
  // The opening slides were declined on an earlier start.
  prefs::PlayerPrefs::SetInt(Common::PlayerPrefsStrings::Allow_Slider_Pop, 0);
  // The preference has to be written before the client gets this far, because open slides would
  // stand in the pop-up layer that is expected to be empty below.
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
  ASSERT_TRUE(Tap("uiParentPopup/Ui_PopupLayerBack/btnDoubleOk"));
  // No wait stands between the tap and these checks: the change of state and the teardown must be
  // done when Tap returns.
  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);
  // Asking UiGet for null is stricter than asking whether the HUD is open, which a merely hidden
  // one would also deny.
  EXPECT_EQ(root().UiGet(Ui_Type::Ui_MainHud), nullptr) << "the world's screens are gone";
  EXPECT_TRUE(GameManager::WorldActorMgr::Instance().dic_player.empty());
  EXPECT_FALSE(world()->worldMapLinkObject) << "the world object is gone";
  EXPECT_FALSE(Data::GameDatas::Instance()._isLogOutEvent);
  const Network::NetworkInfo& network = Network::NetworkInfo::Instance();
  EXPECT_TRUE(network.game_server->IsClosed() && network.chat_server->IsClosed()) << "new clients, not connected";
  // The servers learn of the closing over their connections, so unlike the client's own side this
  // needs frames to run.
  ASSERT_TRUE(RunUntil([&] { return server().world.Connections().empty() && server().chat.Connections().empty(); }));

  // The lobby takes over: the page is set up again and the player is still signed in.
  ASSERT_TRUE(RunUntil([&] { return lobby()->pendingState() == GameManager::GameStateLobbyState::none; }));
  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);
  EXPECT_TRUE(Page().IsVisible());
}

// Certifies twice, once with the pop-up shown and once with it hidden, to tell a refresh on the
// screen from a mere change of the player's data.
TEST_F(FrameRoadTest, ACertificationFromTheWorldHubRefreshesTheShownSettingsPopUp) {
  ASSERT_TRUE(ReachLobby());
  ASSERT_TRUE(ReachWorld());
  ASSERT_TRUE(WorldLoadEnded() && PutTheGreetingAway());
  // Set before the pop-up opens, so that its row comes up pressable and a later Complete can come
  // only from the pushed notification.
  Player::PlayerData::Instance().auth_mailState = Shared::eAuthState::Wait;
  ASSERT_TRUE(Tap("uiParentTop/UI_Main_Hud_New/btn_Setting"));
  Ui::Common::UiBase* setting = root().UiGet(Ui_Type::Ui_Popup_Setting);
  ASSERT_TRUE(setting != nullptr && setting->gameObject().activeInHierarchy()) << root().UiOpenError();
  ASSERT_NE(dynamic_cast<Ui::Popup::PopSetting*>(setting), nullptr) << "the client's own settings pop-up";
  engine::GameObject* row = engine::GameObject::Find(kEMailRow);
  ASSERT_NE(row, nullptr);
  // The pointer is kept across the push: the refresh has to lock this very button.
  const auto* button = row->GetComponent<engine::ui::Button>();
  ASSERT_TRUE(button->interactable()) << "the e-mail is not certified yet";
  // Each call builds a new notification and only sends it; the client handles it while frames run,
  // so a RunUntil follows each call.
  const auto certify = [&] {
    Shared::Auth_InfoNoti noti;
    noti.info->usn = Player::PlayerData::Instance().id;  // the player's own result
    noti.info->auth_type = Shared::eAuthType::Mail;
    noti.info->success = true;
    server().world.Push(server().world.Connections().front(), devserver::MakeReplies(noti));
  };

  certify();
  ASSERT_TRUE(RunUntil([&] { return !button->interactable(); })) << "the shown row locks";
  EXPECT_EQ(Player::PlayerData::Instance().auth_mailState, Shared::eAuthState::Complete);
  EXPECT_EQ(engine::GameObject::Find(std::string(kEMailRow) + "/txt_EMail_Button")->GetComponent<engine::ui::Text>()->text(),
            Text("option_permission_ok"));

  std::vector<Ui::Common::UiBase*> refreshed;
  // The recorder takes the place of the settings' own refresh, so it goes in only after the first
  // half has seen that one work. It holds a local by reference, and the fixture's destructor takes
  // it out again.
  Ui::UiRoot::SetRefreshAuthGroupAction([&](Ui::Common::UiBase& pop) { refreshed.push_back(&pop); });
  ASSERT_TRUE(Tap(std::string(kSetting) + "/btn_Close"));
  // Closing only deactivates the pop-up. The object still exists, which is the case wanted here.
  ASSERT_FALSE(setting->gameObject().activeInHierarchy());
  // Without this step back to Wait, the state would still be Complete from the first push, and the
  // wait below would end before the second notification had arrived, leaving the empty list to
  // prove nothing.
  Player::PlayerData::Instance().auth_mailState = Shared::eAuthState::Wait;
  certify();
  ASSERT_TRUE(RunUntil([] { return Player::PlayerData::Instance().auth_mailState == Shared::eAuthState::Complete; }));
  EXPECT_TRUE(refreshed.empty()) << "a hidden pop-up is not refreshed";
}

TEST_F(FrameRoadTest, InTheLobbyTheBackKeyOpensAndClosesTheLobbysExitPanel) {
  ASSERT_TRUE(ReachLobby());
  engine::GameObject& panel = lobby()->_gameStateExit->gameObject();
  ASSERT_TRUE(Page().IsVisible());
  ASSERT_FALSE(panel.activeSelf());

  // The cover is raised on purpose, so that finding it down after the press shows that the key's
  // handling lowered it.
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
  // The hook is static and would outlast the test, so it goes first. Releasing the singletons
  // drops the table manager with its configuration row, so that the next test starts without one.
  ~StatusBarHookTest() override {
    GameManager::GameStateBase::SetStatusBarConfig(nullptr);
    Util::SingletonRegistry::ReleaseAll();
    device::Services::Reset();
  }

  // As a member it is built before the constructor's body runs and destroyed after the
  // destructor's, so the hook and the singletons come and go while the engine exists.
  engine::Engine engine_;
};

// The bar changes only with a row, its flag and Android together. The cases that must change
// nothing come first, because Unknown can prove that only until the first real change.
TEST_F(StatusBarHookTest, TheStatesToggleTheBarOnlyOnAndroidWithTheConfigurationsFlag) {
  using GameManager::GameStateBase;
  auto& tables = Table::TableMgr::Instance();
  engine::Application::set_platform(engine::RuntimePlatform::Android);
  GameStateBase::SetStatusBar(false);
  EXPECT_EQ(ApplicationChrome::statusBarState(), ApplicationChrome::States::Unknown) << "no configuration row yet";

  // The row arrives after the hook was installed, so the hook has to read the table at each call.
  // A fresh row has the flag off.
  tables.configData = std::make_shared<Data::ConfigData>();
  GameStateBase::SetStatusBar(false);
  EXPECT_EQ(ApplicationChrome::statusBarState(), ApplicationChrome::States::Unknown) << "the row keeps the bar";

  // Row and flag now both allow the change, which leaves the platform as the one thing holding it
  // back.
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
