// The assembled client on the road from the title to the world, against the
// local servers and their default script: the connect info, the page's
// sign-in, the session check and its re-issue, the account login and both
// hub logins, and the ways the road stops.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/client_scene.h"
#include "tests/app/client_fixture.h"
#include "app/headless_pages.h"
#include "devserver/dev_server.h"
#include "platform/device/services.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_base.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/singleton.h"
#include "src/data/client_table.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/data/web_records.h"
#include "src/login/game_state_lobby.h"
#include "src/login/game_state_title.h"
#include "src/net/http_client.h"
#include "src/net/messages/session_messages.h"
#include "src/net/network_info.h"
#include "src/net/protocol_serializer.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_root_popup.h"
#include "src/webview/canvas_web_view.h"
#include "src/webview/web_view_ui_mgr.h"
#include "tests/peers/frame_loop.h"
#include "tests/peers/page_calls.h"

namespace zarvo::vrell {
namespace {

using GameManager::GameStateMgr;
namespace fs = std::filesystem;

class LoginRoadTest : public testing::ClientRoadTest {};

TEST_F(LoginRoadTest, TheRoadLeadsFromTheTitleIntoTheWorldWithBothHubLogins) {
  ASSERT_TRUE(ReachLobby());
  EXPECT_TRUE(Stored(GameManager::GameManager::KEY_Session).empty()) << "a fresh device keeps no session";
  ASSERT_TRUE(SignInOnPage());
  const std::string key = Stored(GameManager::GameManager::KEY_Session);
  const auto account = server().accounts.AccountOf(key);
  ASSERT_TRUE(account) << "the manual sign-in stores the session it opened";
  EXPECT_EQ(account->id, kId);
  // The login reply's tables are registered, in the client's own version.
  const auto& tables = *Table::TableMgr::Instance().game_table_mgr;
  ASSERT_NE(tables.Get<Table::BuildingInfoTable>(), nullptr);
  EXPECT_NE(tables.Get<Table::BuildingInfoTable>()->TryGet(11), nullptr);
  EXPECT_EQ(tables.Get<Table::AvatarSkillTable>()->_table_version, 0);
  // The town grid is built from them: the devserver's street of four lots.
  EXPECT_EQ(Data::GameDatas::Instance()._dicPopulations.at(0).y, 4);

  ASSERT_TRUE(ReachWorld());
  const auto world_logins = server().world.Calls("Player_LoginReq");
  ASSERT_EQ(world_logins.size(), 1u);
  const nlohmann::json& login = world_logins[0].request;
  EXPECT_EQ(login["id"], kId);
  EXPECT_EQ(login["platform"], 10);
  EXPECT_EQ(login["protocol_version"], 83);
  EXPECT_EQ(login["session_key"], key);
  EXPECT_EQ(login["session_access_token"], Stored(GameManager::GameManager::KEY_Session_access_token));
  EXPECT_EQ(Player::PlayerData::Instance().id, account->usn);

  ASSERT_TRUE(RunUntil([&] { return !server().chat.Calls("Chat_LoginReq").empty(); }));
  const nlohmann::json chat = server().chat.Calls("Chat_LoginReq")[0].request;
  EXPECT_EQ(chat["user_id"], account->usn) << "the chat login names the player of the world login";
  EXPECT_EQ(chat["session_key"], key);
  EXPECT_TRUE(PagePops().empty());
}

// The lobby view signs in only while it shows the portal's page, and what the
// page hears back never holds the password it typed.
TEST_F(LoginRoadTest, OnlyThePortalsPageSignsInAndItsAnswerCarriesNoPassword) {
  ASSERT_TRUE(ReachLobby());
  const std::string portalPage = Page().Url();
  ASSERT_FALSE(portalPage.empty());
  Page().LoadUrl("https://elsewhere.example/login");
  PostFromPage("callAppLogIn", R"({"id":")" + std::string(kId) + R"(","pw":")" + kPw +
                                   R"(","webFunName":"callBackAppLogIn"})");
  PostFromPage("callWebBrowser", R"({"url":"https://elsewhere.example/next"})");
  RunFor(20);
  EXPECT_EQ(Posts("Account/Login"), 0u);
  EXPECT_TRUE(device::Services::Headless().browser.opened().empty());

  Page().LoadUrl(portalPage);
  ASSERT_TRUE(SignInOnPage());
  EXPECT_EQ(Posts("Account/Login"), 1u);
  const auto answers = peers::PageCallRecords<Data::callAppLogIn>(Page(), "callBackAppLogIn");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].isSuccess);
  EXPECT_EQ(answers[0].id, kId);
  EXPECT_EQ(answers[0].pw, "");
  for (const std::string& script : Page().scripts()) EXPECT_EQ(script.find(kPw), std::string::npos) << script;
  EXPECT_EQ(Player::PlayerData::Instance().webLoginData.pw, "");
}

// The partner bank's chat page in the world may close itself, but it speaks
// for no account: its sign-in, sign-out and password change do nothing.
TEST_F(LoginRoadTest, TheWorldsChatPageClosesItselfButSignsNoOneInOrOut) {
  ASSERT_TRUE(ReachLobby());
  ASSERT_TRUE(SignInOnPage());
  ASSERT_TRUE(ReachWorld());
  const std::string access = Stored(GameManager::GameManager::KEY_Session_access_token);
  const std::size_t viewsBefore = device::Services::Headless().web_views.Views().size();
  GameManager::GameStateBase::GetWebviewMgr()->SetInitWorldWeb(Ui::UiRoot::inst->GetParent(Common::E_Ui_Root_Top),
                                                              Common::WebType_VQ_WithTalk);
  ASSERT_TRUE(RunUntil([&] {
    const auto views = device::Services::Headless().web_views.Views();
    return views.size() == viewsBefore + 1 && views.back()->IsVisible();
  }));
  auto chat = device::Services::Headless().web_views.Views().back();
  chat->PostPageMessage(R"(callAppLogIn://?{"id":"someone","pw":"x","webFunName":"onLogin"})");
  chat->PostPageMessage(R"(callAppLogOut://?{"webFunName":"onLogOut"})");
  chat->PostPageMessage(R"(callPasswordChange://?{"id":"01055501234","pw":"owned"})");
  RunFor(20);
  EXPECT_EQ(states().game_state, GameManager::STATE_WORLD);
  EXPECT_EQ(Posts("Account/Login"), 1u);
  EXPECT_EQ(Posts("Account/PasswordChange"), 0u);
  EXPECT_TRUE(Player::PlayerData::Instance().IsLoginOn);
  EXPECT_EQ(Stored(GameManager::GameManager::KEY_Session_access_token), access);
  EXPECT_TRUE(chat->scripts().empty());

  chat->PostPageMessage("closeFromWeb");
  chat.reset();  // the client's own hold is the one that counts
  RunFor(2);
  EXPECT_EQ(device::Services::Headless().web_views.Views().size(), viewsBefore);
}

// An expired access token is re-issued on the road to the world, and the new
// tokens are taken: the world hub takes only the live session's token.
TEST_F(LoginRoadTest, AnExpiredAccessTokenIsReissuedAndTheNewTokensCarryTheRoad) {
  ASSERT_TRUE(ReachLobby());
  ASSERT_TRUE(SignInOnPage());
  const std::string key = Stored(GameManager::GameManager::KEY_Session);
  const std::string old_access = Stored(GameManager::GameManager::KEY_Session_access_token);
  server().accounts.ExpireAccess(key);

  ASSERT_TRUE(ReachWorld());
  const std::string new_access = Stored(GameManager::GameManager::KEY_Session_access_token);
  EXPECT_NE(new_access, old_access);
  EXPECT_EQ(Network::NetworkInfo::Instance().session_access_token, new_access);
  const auto world_logins = server().world.Calls("Player_LoginReq");
  ASSERT_EQ(world_logins.size(), 1u);
  EXPECT_EQ(world_logins[0].request["session_access_token"], new_access);
  EXPECT_EQ(Posts("Session/Session_Check"), 3u) << "start-up check, road check, re-issue";
}

// A second sign-in posted while the first runs, before its connect info is
// answered (false) or while its login is out (true), is refused: the password
// goes out once, the session the first stored stays, and the lobby's road
// after the sign-in runs once. Once it has ended, the page may sign in again.
class SecondSignInTest : public LoginRoadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SecondSignInTest, IsRefusedWhileTheFirstRuns) {
  const bool loginOut = GetParam();
  ASSERT_TRUE(ReachLobby());
  const std::size_t infos = Posts("Connect/ConnectInfo");
  const std::size_t checks = Posts("Session/Session_Check");
  const std::string record =
      R"({"id":")" + std::string(kId) + R"(","pw":")" + kPw + R"(","webFunName":"callBackAppLogIn"})";
  PostFromPage("callAppLogIn", record);
  // The web login is current until its reply has been handled.
  if (loginOut) {
    ASSERT_TRUE(RunUntil([&] { return states().game_state == GameManager::STATE_LOBBYWEB; }));
  }
  PostFromPage("callAppLogIn", record);
  ASSERT_TRUE(RunUntil([&] {
    return PageCalls("callBackAppLogIn") >= 1 && Player::PlayerData::Instance().IsLoginOn &&
           lobby()->pendingState() == GameManager::GameStateLobbyState::none;
  }));
  RunFor(30);

  EXPECT_EQ(Posts("Connect/ConnectInfo"), infos + 2) << "the sign-in's, then the lobby road's";
  ASSERT_EQ(Posts("Account/Login"), 1u);
  for (const auto& post : server().login.Posts()) {
    if (post.path != "Account/Login") continue;
    const auto login = Shared::ProtocolSerializer::Deserialize<Shared::LoginReq>(std::span(post.body));
    ASSERT_TRUE(login);
    EXPECT_EQ(login.value().access_token, kPw);
  }
  const auto account = server().accounts.AccountOf(Stored(GameManager::GameManager::KEY_Session));
  ASSERT_TRUE(account) << "the session of the sign-in is kept";
  EXPECT_EQ(account->id, kId);
  EXPECT_EQ(Posts("Session/Session_Check"), checks + 1);
  EXPECT_EQ(PageCalls("callBackAppLogIn"), 1);
  EXPECT_TRUE(PagePops().empty());
  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);

  PostFromPage("callAppLogIn", record);
  EXPECT_TRUE(RunUntil([&] { return Posts("Account/Login") == 2 && PageCalls("callBackAppLogIn") == 2; }));
}

INSTANTIATE_TEST_SUITE_P(LoginRoad, SecondSignInTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WhileTheLoginIsOut" : "BeforeTheConnectInfo"; });

// The page's second code request while the first is out sends no second
// text; once it is answered, the page may ask again.
TEST_F(LoginRoadTest, ASecondSmsRequestWhileOneIsOutSendsNoSecondText) {
  ASSERT_TRUE(ReachLobby());
  const std::string request = R"({"phoneNum":")" + std::string(kId) + R"(","webFunName":"onSms","reqType":0})";
  PostFromPage("callAuthNumber", request);
  PostFromPage("callAuthNumber", request);
  ASSERT_TRUE(RunUntil([&] { return PageCalls("onSms") == 1; }));
  RunFor(20);
  EXPECT_EQ(Posts("PlatformOAuth/AuthSMS"), 1u);
  EXPECT_EQ(PageCalls("onSms"), 1);
  EXPECT_EQ(PagePops().size(), 1u) << "one notice of the text sent";

  PostFromPage("callAuthNumber", request);
  EXPECT_TRUE(RunUntil([&] { return Posts("PlatformOAuth/AuthSMS") == 2 && PageCalls("onSms") == 2; }));
}

TEST_F(LoginRoadTest, ASecondCodeCheckWhileOneIsOutGoesNowhereAndTheFirstIsAnsweredToItsPage) {
  ASSERT_TRUE(ReachLobby());
  PostFromPage("callAuthNumber", R"({"phoneNum":")" + std::string(kId) + R"(","webFunName":"onSms","reqType":0})");
  ASSERT_TRUE(RunUntil([&] { return PageCalls("onSms") == 1; }));
  const std::string code = devserver::kDevAuthCode;
  PostFromPage("callAuthNumberCheck", R"({"authNum":")" + code + R"(","webFunName":"onCheck"})");
  PostFromPage("callAuthNumberCheck", R"({"authNum":")" + code + R"(","webFunName":"onSecondCheck"})");
  ASSERT_TRUE(RunUntil([&] { return PageCalls("onCheck") == 1; }));
  RunFor(20);
  EXPECT_EQ(Posts("PlatformOAuth/AuthSMSNumber"), 1u);
  EXPECT_EQ(PageCalls("onSecondCheck"), 0);

  PostFromPage("callAuthNumberCheck", R"({"authNum":")" + code + R"(","webFunName":"onSecondCheck"})");
  EXPECT_TRUE(RunUntil([&] { return PageCalls("onSecondCheck") == 1; }));
}

TEST_F(LoginRoadTest, AnUpdateDemandStopsTheSignInWithTheStorePopUp) {
  ASSERT_TRUE(ReachLobby());
  ScriptConnectInfo([](Shared::Connect_InfoAck& ack) { ack.recommended_update = 1; });
  PostFromPage("callAppLogIn", R"({"id":"01055501234","pw":"road-pw","webFunName":"callBackAppLogIn"})");
  ASSERT_TRUE(RunUntil([&] { return !PagePops().empty(); }));
  RunFor(20);

  EXPECT_EQ(PagePops().back().msg, Text("Page_Version_Up_Download"));
  EXPECT_TRUE(PagePops().back().isUpdate);
  EXPECT_EQ(Posts("Account/Login"), 0u);
  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);

  // The stopped sign-in is over: the page's next one goes out.
  const std::size_t infos = Posts("Connect/ConnectInfo");
  PostFromPage("callAppLogIn", R"({"id":"01055501234","pw":"road-pw","webFunName":"callBackAppLogIn"})");
  EXPECT_TRUE(RunUntil([&] { return Posts("Connect/ConnectInfo") == infos + 1; }));
}

TEST_F(LoginRoadTest, AMaintenanceWindowKeepsThePlayerOutOfTheWorld) {
  ASSERT_TRUE(ReachLobby());
  ASSERT_TRUE(SignInOnPage());
  ScriptConnectInfo([](Shared::Connect_InfoAck& ack) {
    ack.server_block_begin = ack.kr_time.AddHours(-1);
    ack.server_block_end = ack.kr_time.AddHours(1);
    ack.server_block_msg = "Server_Maintenace";
  });
  PostFromPage("appGameStart", R"({"location":"11"})");
  ASSERT_TRUE(RunUntil([&] { return !PagePops().empty(); }));
  RunFor(20);

  EXPECT_EQ(PagePops().back().msg, Text("Server_Maintenace")) << "the text of the key the server names";
  EXPECT_TRUE(server().world.Connections().empty());
  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);
  EXPECT_EQ(lobby()->lobbyState(), GameManager::LobbyState::LobbyState_WEB) << "the page takes requests again";
}

// The chat hub refuses the login: the player goes back to the lobby page
// with the error, both hub connections closed, rather than staying in a
// world without chat.
TEST_F(LoginRoadTest, AFailedChatLoginReturnsToTheLobby) {
  ASSERT_TRUE(ReachLobby());
  ASSERT_TRUE(SignInOnPage());
  server().chat.Script("Chat_LoginReq", [](const devserver::HubCall&) {
    return devserver::MakeReplies(Shared::Chat_LoginAck(engine::DateTime(), Shared::eError::Invalid_SessionToken));
  });
  PostFromPage("appGameStart", R"({"location":"11"})");
  ASSERT_TRUE(RunUntil([&] { return !server().chat.Calls("Chat_LoginReq").empty(); }));
  ASSERT_TRUE(RunUntil([&] {
    return states().game_state == GameManager::STATE_LOBBY && server().world.Connections().empty() &&
           server().chat.Connections().empty();
  }));

  EXPECT_EQ(lobby()->lobbyState(), GameManager::LobbyState::LobbyState_WEB);
  // The error shows on the page when the refusal comes before the world is
  // entered, else as the client's own pop-up.
  ASSERT_TRUE(Ui::UiRoot::inst);
  EXPECT_TRUE(Ui::UiRoot::inst->uiRootPopup()->IsOpen() || !PagePops().empty());
}

// The device's back key on the lobby page asks before leaving: the question
// stands over the page and its tab bar, which take no touch while it is
// asked; cancelled, the bar takes touches again; confirmed, the app ends.
TEST_F(LoginRoadTest, TheBackKeyAsksOverThePageAndItsTabBarBeforeLeaving) {
  constexpr const char* kExit = "objStateLobby/GameStateLobbyExit";
  ASSERT_TRUE(ReachLobby());
  ASSERT_TRUE(RunUntil([] { return !Ui::UiRoot::inst->objLoading()->activeSelf(); }));
  engine::GameObject* home = engine::GameObject::Find("WebUi/WebviewButtonLayer/btn_Home");
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(engine::ui::EventSystem::current().Probe(*home).reaches());

  engine::Input::PressKey(engine::KeyCode::Escape);
  RunFor(1);
  ASSERT_TRUE(Shown(kExit));
  const engine::ui::TouchProbe covered = engine::ui::EventSystem::current().Probe(*home);
  EXPECT_FALSE(covered.reaches()) << "the tab bar takes a touch under the question";
  ASSERT_TRUE(covered.took);
  EXPECT_EQ(covered.took->transform().Path(), kExit);
  ASSERT_TRUE(Tap(std::string(kExit) + "/btnCancel"));
  EXPECT_FALSE(Shown(kExit));
  EXPECT_TRUE(engine::ui::EventSystem::current().Probe(*home).reaches());

  engine::Input::PressKey(engine::KeyCode::Escape);
  RunFor(1);
  ASSERT_TRUE(Tap(std::string(kExit) + "/btnConfirm"));
  EXPECT_TRUE(engine_.quitRequested());
}

}  // namespace
}  // namespace zarvo::vrell
