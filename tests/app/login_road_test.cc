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
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/game_manager.h"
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

}  // namespace
}  // namespace zarvo::vrell
