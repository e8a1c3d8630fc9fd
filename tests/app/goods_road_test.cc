// The assembled client on the road into the world, watching what the login
// replies carry into the player's goods: the world login's balances reach the
// HUD, and a table set that does not register stops the road before the
// world hub.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/client_scene.h"
#include "tests/app/client_fixture.h"
#include "app/headless_pages.h"
#include "devserver/dev_server.h"
#include "devserver/dev_tables.h"
#include "platform/device/services.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/singleton.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/login/game_state_lobby.h"
#include "src/login/game_state_title.h"
#include "src/net/http_client.h"
#include "src/net/messages/session_messages.h"
#include "src/net/protocol_serializer.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_templates.h"
#include "src/webview/canvas_web_view.h"
#include "tests/peers/frame_loop.h"
#include "tests/peers/page_calls.h"

namespace zarvo::vrell {
namespace {

using GameManager::GameStateMgr;
namespace fs = std::filesystem;

constexpr const char* kHud = "uiParentTop/UI_Main_Hud_New";

class GoodsRoadTest : public testing::ClientRoadTest {
 protected:
  static void StartWorldOnPage() { PostFromPage("appGameStart", R"({"location":"11"})"); }

  static std::string TextAt(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }

  // The account login answered as the default script does, but with `tables`.
  void ScriptLoginTables(const std::function<Shared::GameTableAll()>& tables) {
    const std::string world = server().world.url();
    const std::string chat = server().chat.url();
    devserver::DevAccounts& accounts = server().accounts;
    server().login.Script("Account/Login", [=, &accounts](const devserver::ReceivedPost& post) {
      auto decoded = Shared::ProtocolSerializer::Deserialize<Shared::LoginReq>(std::span(post.body));
      if (!decoded) return devserver::PostAnswer::Status(400);
      const Shared::LoginReq& req = decoded.value();
      const auto session = accounts.Login(req.id.value_or(""), req.access_token.value_or(""), req.auto_login);
      if (!session) return devserver::PostAnswer::Status(403);
      Shared::LoginAck ack;
      ack.session_key = std::to_string(session->usn);
      ack.session_access_token = session->access_token;
      ack.session_refresh_token = session->refresh_token;
      ack.nick = req.id;
      ack.world_addr = Shared::ServerAddress{world, 0};
      ack.chat_addr = Shared::ServerAddress{chat, 0};
      ack.tables = tables();
      return devserver::PostAnswer::Of(std::move(ack));
    });
  }

};

// A new player's world login carries 77 Qel; the HUD's profile and its goods
// panel show it, and 0 of the other currency of the table.
TEST_F(GoodsRoadTest, TheWorldLoginsBalanceShowsOnTheHud) {
  ASSERT_TRUE(ReachLobby());
  ASSERT_TRUE(SignInOnPage());
  ASSERT_TRUE(ReachWorld());  // the first avatar is free
  // The HUD, once the loading cover over it is gone.
  ASSERT_TRUE(RunUntil([&] { return Shown(kHud) && !Shown("UiRoot/objLoading"); }));
  ASSERT_TRUE(PutTheGreetingAway());

  ASSERT_EQ(server().world.Calls("Player_LoginReq").size(), 1u);
  const std::string hud(kHud);
  EXPECT_EQ(TextAt(hud + "/Game_Hud_Profile/Txt_Money"), "77");
  ASSERT_TRUE(Tap(hud + "/_img_GoodsButton"));
  EXPECT_EQ(TextAt(hud + "/_obj_GoodsPopup/Game_Hud_Goods/txt_Goods_0"), "77");
  EXPECT_EQ(TextAt(hud + "/_obj_GoodsPopup/Game_Hud_Goods/txt_Goods_1"), "0");
  EXPECT_TRUE(PagePops().empty());
}

// The login reply's room table lists one key twice: the sign-in fails with
// the table error on the page, nothing of the set is built on, no session is
// kept, and a world start the page asks for anyway never reaches the world hub.
TEST_F(GoodsRoadTest, ATableSetThatDoesNotRegisterStopsTheRoadBeforeTheWorldHub) {
  ASSERT_TRUE(ReachLobby());
  ScriptLoginTables([] {
    Shared::GameTableAll set = devserver::DevTables();
    set.room_info_table->rows->push_back(set.room_info_table->rows->front());
    return set;
  });
  PostFromPage("callAppLogIn", R"({"id":")" + std::string(kId) + R"(","pw":")" + kPw +
                                   R"(","webFunName":"callBackAppLogIn"})");
  ASSERT_TRUE(RunUntil([&] { return !PagePops().empty() && states().game_state == GameManager::STATE_LOBBY; }));

  // The table error's row of the content set, with its code.
  EXPECT_EQ(PagePops().back().msg, "The game data could not be read. Please sign in again.\n[-106]");
  EXPECT_FALSE(Player::PlayerData::Instance().IsLoginOn);
  EXPECT_FALSE(prefs::ProtectedPrefs::Get(GameManager::GameManager::KEY_Session)) << "no session of it is kept";
  EXPECT_TRUE(Data::GameDatas::Instance()._dicPopulations.empty()) << "no town grid from half a set";

  const std::size_t checks = Posts("Session/Session_Check");
  StartWorldOnPage();
  ASSERT_TRUE(RunUntil([&] { return Posts("Session/Session_Check") > checks; }));
  RunFor(50);
  EXPECT_EQ(PageCalls("callBackAppLogIn"), 0);
  EXPECT_TRUE(server().world.Calls("Player_LoginReq").empty());
  EXPECT_TRUE(server().world.Connections().empty());
  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);
}

}  // namespace
}  // namespace zarvo::vrell
