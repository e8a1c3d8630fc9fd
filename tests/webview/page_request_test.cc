// The page messages that go to the login server, against a scripted server on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "devserver/post_server.h"
#include "src/net/http_client.h"
#include "src/net/messages/session_messages.h"
#include "src/net/network_info.h"
#include "src/net/network_ui.h"
#include "src/core/localization_mgr.h"
#include "src/net/protocol_serializer.h"
#include "tests/webview/webview_fixture.h"
#include "tests/peers/frame_loop.h"

namespace zarvo::vrell::Common {
namespace {

using devserver::PostAnswer;
using Strings = std::vector<std::string>;

class PageRequestTest : public testing::WebViewTest {
 protected:
  PageRequestTest() {
    login.Start();
    Network::NetworkInfo::Instance();
    auto& http = engine::GameObject::Create("HttpClient").AddComponent<Network::HttpClient>();
    http.Initialize({{Shared::eServer::Login, login.url()}});
    Network::NetworkUi::Current().showNetErrorPopup = [this](Shared::eError error) {
      errors.push_back(static_cast<int>(error));
    };
    OpenLobby();
  }
  ~PageRequestTest() override { login.Stop(); }

  // Ticks frames until `done`, giving the server real time to answer.
  bool RunUntil(const std::function<bool()>& done) { return peers::RunUntil(engine, done); }

  devserver::PostServer login{Shared::eServer::Login};
  std::vector<int> errors;
};

TEST_F(PageRequestTest, TheSignatureGoesToThePageFunctionAsTheServerMadeIt) {
  Shared::HMac_InfoAck ack;
  ack.hmac = "h+/=";
  ack.nonce = "n0";
  ack.date_str = "2024-05-01 10:00:00";
  login.Script("Portal/HMacInfo", [ack](const devserver::ReceivedPost&) { return PostAnswer::Of(ack); });
  const std::size_t before = Scripts().size();
  Post(R"(callHmac://?{"webFunName":"onSign"})");
  ASSERT_TRUE(RunUntil([&] { return Scripts().size() > before; }));
  EXPECT_EQ(Scripts().back(),
            R"(onSign( {"webFunName":"onSign","hmac":"h+/=","nonce":"n0","date":"2024-05-01 10:00:00"}))");
  EXPECT_TRUE(errors.empty());
}

TEST_F(PageRequestTest, AFailedSignatureRequestShowsTheNetworkErrorAndAnswersNothing) {
  Shared::HMac_InfoAck refused;
  refused.error = Shared::eError::Net_500;
  login.Script("Portal/HMacInfo", [refused](const devserver::ReceivedPost&) { return PostAnswer::Of(refused); });
  const std::size_t before = Scripts().size();
  Post(R"(callHmac://?{"webFunName":"onSign"})");
  ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
  EXPECT_EQ(errors, std::vector<int>{static_cast<int>(Shared::eError::Net_500)});
  EXPECT_EQ(Scripts().size(), before);
}

TEST_F(PageRequestTest, NilSignatureTextsReachThePageAsNull) {
  Shared::HMac_InfoAck ack;
  ack.hmac = "h";
  login.Script("Portal/HMacInfo", [ack](const devserver::ReceivedPost&) { return PostAnswer::Of(ack); });
  const std::size_t before = Scripts().size();
  Post(R"(callHmac://?{"webFunName":"onSign"})");
  ASSERT_TRUE(RunUntil([&] { return Scripts().size() > before; }));
  EXPECT_EQ(Scripts().back(), R"(onSign( {"webFunName":"onSign","hmac":"h","nonce":null,"date":null}))");
}

TEST_F(PageRequestTest, TheChatPagesSignatureGoesBackToTheChatPage) {
  Shared::HMac_InfoAck ack;
  ack.hmac = "h";
  ack.nonce = "n";
  ack.date_str = "d";
  login.Script("Portal/HMacInfo", [ack](const devserver::ReceivedPost&) { return PostAnswer::Of(ack); });
  GameManager::GameStateMgr::Instance().SetGameState(GameManager::STATE_WORLD);
  OpenWorldPages();
  const std::size_t lobbyScripts = Scripts().size();
  View(1).PostPageMessage(R"(callHmac://?{"webFunName":"x);alert(1);//"})");  // asks for nothing
  View(1).PostPageMessage(R"(callHmac://?{"webFunName":"bank.onSign"})");
  ASSERT_TRUE(RunUntil([&] { return !View(1).scripts().empty(); }));
  EXPECT_EQ(View(1).scripts(), Strings{R"(bank.onSign( {"webFunName":"bank.onSign","hmac":"h","nonce":"n","date":"d"}))"});
  EXPECT_EQ(Scripts().size(), lobbyScripts);
  EXPECT_EQ(login.Posts().size(), 1u) << "only the plain name's request went out";
}

// The page's password change after an SMS check of the number in this run.
class PasswordChangeTest : public PageRequestTest {
 protected:
  PasswordChangeTest() {
    login.Script("Account/PasswordChange", [this](const devserver::ReceivedPost&) { return PostAnswer::Of(answer); });
    GameManager::GameStateBase::SetWebviewPopSink([this](const std::string& msg, bool) { pops.push_back(msg); });
  }

  std::vector<Shared::Password_ChangeReq> Changes() const {
    std::vector<Shared::Password_ChangeReq> changes;
    for (const auto& post : login.Posts()) {
      if (post.path != "Account/PasswordChange") continue;
      auto request = Shared::ProtocolSerializer::Deserialize<Shared::Password_ChangeReq>(std::span(post.body));
      if (request) changes.push_back(request.value());
    }
    return changes;
  }

  Shared::Password_ChangeAck answer;
  Strings pops;
};

TEST_F(PasswordChangeTest, OnlyTheNumberCertifiedInThisRunChangesItsPasswordOnce) {
  bridge->SetSmsCertifiedNumber("01012345678");
  Post(R"(callPasswordChange://?{"id":"01099999999","pw":"n3w"})");
  Post(R"(callPasswordChange://?{"id":"01012345678","pw":"n3w"})");
  ASSERT_TRUE(RunUntil([&] { return !pops.empty(); }));
  const auto changes = Changes();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].nation_no, "82");
  EXPECT_EQ(changes[0].mobile_no, "01012345678");
  EXPECT_EQ(changes[0].password, "n3w");
  EXPECT_EQ(pops, Strings{Common::LocalizationMgr::Instance().GetTextOfId("Popup_Password_Change_Ok")})
      << "the page hears that it worked";

  // The check served that change; a second one waits for a new check.
  Post(R"(callPasswordChange://?{"id":"01012345678","pw":"again"})");
  bridge->SetSmsCertifiedNumber("01012345678");
  GameManager::GameStateMgr::Instance().SetGameState(GameManager::STATE_WORLD);
  Post(R"(callPasswordChange://?{"id":"01012345678","pw":"again"})");
  GameManager::GameStateMgr::Instance().SetGameState(GameManager::STATE_LOBBY);
  Post(R"(callHmac://?{"webFunName":"sentinel"})");  // a post that does go out, after the refused ones
  ASSERT_TRUE(RunUntil([&] { return login.Posts().size() == 2; }));
  EXPECT_EQ(login.Posts().back().path, "Portal/HMacInfo");
  EXPECT_EQ(Changes().size(), 1u);
}

TEST_F(PasswordChangeTest, AFailedChangeReachesThePage) {
  answer.error = Shared::eError::Net_500;
  bridge->SetSmsCertifiedNumber("01012345678");
  Post(R"(callPasswordChange://?{"id":"01012345678","pw":"n3w"})");
  ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
  EXPECT_EQ(errors, std::vector<int>{static_cast<int>(Shared::eError::Net_500)});
  EXPECT_TRUE(pops.empty());
}

// Account messages from a page that may not send them, in a state where they do not belong,
// or from a lobby view that went to another site.
TEST_F(PageRequestTest, HostilePagesChangeNothingSendNothingAndRunNoScript) {
  using GameManager::STATE_LOBBY;
  using GameManager::STATE_TITLE;
  using GameManager::STATE_WORLD;
  Strings routed;
  WebViewUiMgr::SetLobbyPageRoutes({
      .ManualLoginBeforeConnectInfo = [&](const Data::callAppLogIn& r) { routed.push_back("login " + r.id); },
      .ConnectAuthNumber = [&](const Data::callAuthNumber& r) { routed.push_back("sms " + r.phoneNum); },
      .ConnectAuthNumberCheck = [&](const Data::callAuthNumberCheck& r) { routed.push_back("code " + r.authNum); },
  });
  login.Script("Portal/HMacInfo", [](const devserver::ReceivedPost&) { return PostAnswer::Of(Shared::HMac_InfoAck()); });
  SignIn();
  prefs::ProtectedPrefs::Set(GameManager::GameManager::KEY_Session_access_token, "token");
  prefs::ProtectedPrefs::Set(GameManager::GameManager::KEY_Session_refresh_access_token, "refresh");
  bridge->SetSmsCertifiedNumber("01012345678");
  OpenWorldPages();

  const Strings messages = {
      R"(callAppLogIn://?{"id":"attacker","pw":"x","webFunName":"onLogin"})",
      R"(callAppLogOut://?{"webFunName":"onLogOut"})",
      R"(callPasswordChange://?{"id":"01012345678","pw":"owned"})",
      R"(callHmac://?{"webFunName":"onSign"})",
      R"(callAuthNumber://?{"phoneNum":"0101","webFunName":"onSms"})",
      R"(callReferralCode://?{"webFunName":"onCode"})",
  };
  struct Case {
    const char* view;
    GameManager::GameState state;
  };
  const Case cases[] = {
      {"lobby", STATE_TITLE},      {"lobby", STATE_WORLD},      {"world", STATE_TITLE},
      {"world", STATE_LOBBY},      {"world", STATE_WORLD},      {"exchange", STATE_TITLE},
      {"exchange", STATE_LOBBY},   {"exchange", STATE_WORLD},   {"lobby on another site", STATE_LOBBY},
      {"world on another site", STATE_WORLD},
  };
  const auto scripts = [] { return LobbyView().scripts().size() + View(1).scripts().size() + View(2).scripts().size(); };
  const std::size_t scriptsBefore = scripts();
  for (const Case& c : cases) {
    GameManager::GameStateMgr::Instance().SetGameState(c.state);
    const std::string view = c.view;
    for (const std::string& text : messages) {
      // The chat page may ask for its signature in the world.
      if (view == "world" && c.state == STATE_WORLD && text.starts_with("callHmac")) continue;
      if (view == "lobby on another site") {
        LobbyView().LoadUrl("https://portal.test.evil.test/home");
        Post(text);
        LobbyView().LoadUrl("https://portal.test/home");
      } else if (view == "world on another site") {
        const std::string chat = View(1).Url();
        View(1).LoadUrl("https://bank.test.evil.test/talk");
        View(1).PostPageMessage(text);
        View(1).LoadUrl(chat);
      } else {
        (view == "lobby" ? LobbyView() : View(view == "world" ? 1 : 2)).PostPageMessage(text);
      }
      engine.Tick(0.02f);
    }
    EXPECT_TRUE(routed.empty()) << c.view << " in state " << c.state;
    EXPECT_EQ(scripts(), scriptsBefore) << c.view << " in state " << c.state;
  }
  EXPECT_TRUE(Player::PlayerData::Instance().IsLoginOn);
  EXPECT_TRUE(prefs::ProtectedPrefs::Has(GameManager::GameManager::KEY_Session_access_token));
  EXPECT_TRUE(prefs::ProtectedPrefs::Has(GameManager::GameManager::KEY_Session_refresh_access_token));

  // The same page message from the portal's lobby page in the lobby goes out: it is the only post.
  GameManager::GameStateMgr::Instance().SetGameState(STATE_LOBBY);
  Post(R"(callHmac://?{"webFunName":"onSign"})");
  ASSERT_TRUE(RunUntil([&] { return !login.Posts().empty(); }));
  ASSERT_TRUE(RunUntil([&] { return scripts() > scriptsBefore; }));
  const auto posts = login.Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].path, "Portal/HMacInfo");
}

}  // namespace
}  // namespace zarvo::vrell::Common
