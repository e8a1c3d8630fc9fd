// The page messages as the lobby page posts them, through the application root to the bridge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/application.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/network_info.h"
#include "tests/webview/webview_fixture.h"

namespace zarvo::vrell::Common {
namespace {

using GameManager::GameStateMgr;
using Strings = std::vector<std::string>;

class PageMessageTest : public testing::WebViewTest {
 protected:
  PageMessageTest() {
    OpenLobby();
    shownScripts = Scripts().size();
    WebViewUiMgr::SetLobbyPageRoutes({
        .ManualLoginBeforeConnectInfo = [this](const Data::callAppLogIn& r) { routed.push_back("login " + r.id); },
        .ConnectAuthNumber = [this](const Data::callAuthNumber& r) { routed.push_back("sms " + r.phoneNum); },
        .ConnectAuthNumberCheck = [this](const Data::callAuthNumberCheck& r) { routed.push_back("code " + r.authNum); },
    });
    engine::Application::SetOpenURLHandler([this](const std::string& url) { opened.push_back(url); });
  }

  // The scripts the page got since the lobby page was shown.
  Strings Answers() const {
    return Strings(Scripts().begin() + static_cast<std::ptrdiff_t>(shownScripts), Scripts().end());
  }
  static const Strings& Browser() { return device::Services::Headless().browser.opened(); }

  std::size_t shownScripts = 0;
  Strings routed;
  Strings opened;  // through the application's address handler
};

TEST_F(PageMessageTest, OnlyADoubledOuterPairFoldsAndTheParameterFollowsTheFirstSeparator) {
  Post(R"(webSendUrl://?{{"url":"wallet"}})");
  Post(R"(webSendUrl://?second://?{})");  // "second://?{}" is no JSON object
  Post(R"(webSendUrl://?{"url":"{{a}}"})");
  Post(R"(webSendUrl://?{"url":"a://?b"})");
  EXPECT_EQ(Answers(), (Strings{R"(webSendUrl( {"url":"wallet"}))", R"(webSendUrl( {"url":"{{a}}"}))",
                                R"(webSendUrl( {"url":"a://?b"}))"}));
}

TEST_F(PageMessageTest, AnAnswerFunctionThatIsNoPlainNameRunsNothing) {
  SignIn();
  prefs::ProtectedPrefs::Set(GameManager::GameManager::KEY_Session_access_token, "token");
  for (const char* name : {"x);alert(1);//", "", "1abc", "a..b", "a.", ".a", "a b", "a(", "onLogin\n"}) {
    const std::string quoted = Data::ToJson(Data::callReferralCode{.webFunName = name, .propose_no = ""});
    Post("callReferralCode://?" + quoted);
    Post(R"(callAppLogOut://?{"webFunName":)" + nlohmann::json(name).dump() + "}");
    Post(R"(callAppLogIn://?{"id":"player","webFunName":)" + nlohmann::json(name).dump() + "}");
    Post(R"(callAuthNumber://?{"phoneNum":"0101","webFunName":)" + nlohmann::json(name).dump() + "}");
  }
  EXPECT_TRUE(Answers().empty());
  EXPECT_TRUE(routed.empty());
  EXPECT_TRUE(Player::PlayerData::Instance().IsLoginOn) << "a refused log-out clears nothing";
  EXPECT_TRUE(prefs::ProtectedPrefs::Has(GameManager::GameManager::KEY_Session_access_token));

  for (const char* name : {"onCode", "_page.$answer", "window.app.onCode2"}) {
    Post("callReferralCode://?" + Data::ToJson(Data::callReferralCode{.webFunName = name, .propose_no = ""}));
  }
  EXPECT_EQ(Answers().size(), 3u) << "dotted and '$' names are plain names";
  EXPECT_FALSE(WebViewUiMgr::IsPageFunctionName(std::string(129, 'a')));
  EXPECT_TRUE(WebViewUiMgr::IsPageFunctionName(std::string(128, 'a')));
}

TEST_F(PageMessageTest, UnknownNamesAndUnreadableParametersHaveNoEffect) {
  auto& player = Player::PlayerData::Instance();
  SignIn();
  prefs::ProtectedPrefs::Set(GameManager::GameManager::KEY_Session_access_token, "token");
  for (const char* text :
       {"callAppLogOut://?not json", R"(callAppLogOut://?{"webFunName":7})", "callAppLogOut", R"(webSendUrl://?["x"])",
        R"(callAppLogIn://?{"id":true})", "callWebBrowser", R"(callHmac://?{"webFunName":"f")",
        R"(appGameStart://?{"location":35})", R"(CallAppLogOut://?{"webFunName":"f"})",
        R"(callBuyItem://?{"item_id1":1})", R"(callHideMenu://?{"isHide":true})", "callbundleInfo"}) {
    Post(text);
  }
  EXPECT_TRUE(Answers().empty());
  EXPECT_TRUE(routed.empty());
  EXPECT_TRUE(lobby->locations.empty());
  EXPECT_TRUE(Browser().empty());
  EXPECT_TRUE(player.IsLoginOn);
  EXPECT_TRUE(prefs::ProtectedPrefs::Has(GameManager::GameManager::KEY_Session_access_token));
}

TEST_F(PageMessageTest, LobbyMessagesReachTheLobbyOnlyWhileItIsCurrent) {
  const Strings messages = {R"(callAuthNumber://?{"phoneNum":"0101","webFunName":"onSms"})",
                            R"(callAuthNumberCheck://?{"authNum":"123456","webFunName":"onCheck"})",
                            R"(callAppLogIn://?{"id":"player","pw":"secret","webFunName":"onLogin"})",
                            R"(appGameStart://?{"location":"35"})"};
  for (const std::string& text : messages) Post(text);
  EXPECT_EQ(routed, (Strings{"sms 0101", "code 123456", "login player"}));
  EXPECT_EQ(lobby->locations, Strings{"35"});

  routed.clear();
  GameStateMgr::Instance().SetGameState(GameManager::STATE_WORLD);
  for (const std::string& text : messages) Post(text);
  EXPECT_TRUE(routed.empty()) << "the lobby page speaks for the account only in the lobby";
  EXPECT_EQ(lobby->locations, Strings{"35"});
  EXPECT_TRUE(world->locations.empty());
  EXPECT_TRUE(Answers().empty());
}

TEST_F(PageMessageTest, ThePagesLogOutIsAnsweredToItsOwnFunction) {
  auto& player = Player::PlayerData::Instance();
  SignIn();
  for (const char* key : {GameManager::GameManager::KEY_Session_access_token,
                          GameManager::GameManager::KEY_Session_refresh_access_token}) {
    prefs::ProtectedPrefs::Set(key, "token");
  }
  Post(R"(callAppLogOut://?{"is_logOut":false,"webFunName":"pageLogOut"})");
  EXPECT_EQ(Answers(), Strings{R"(pageLogOut( {"is_logOut":true,"webFunName":"pageLogOut"}))"});
  EXPECT_FALSE(player.IsLoginOn);
  EXPECT_FALSE(prefs::ProtectedPrefs::Has(GameManager::GameManager::KEY_Session_access_token));
  EXPECT_FALSE(prefs::ProtectedPrefs::Has(GameManager::GameManager::KEY_Session_refresh_access_token));
}

TEST_F(PageMessageTest, TheReferralCodeAnswerCarriesTheInvitationCode) {
  Player::PlayerData::Instance().strDeepLinkValue = "?code=INV42";
  Post(R"(callReferralCode://?{"webFunName":"onCode","propose_no":"ignored"})");
  EXPECT_EQ(Answers(), Strings{R"(onCode( {"webFunName":"onCode","propose_no":"INV42"}))"});
}

TEST_F(PageMessageTest, OnlyWebAddressesOpenOutsideTheApp) {
  for (const char* url : {"https://notice.test/1", "http://notice.test/2", "javascript:alert(1)", "file:///etc/passwd",
                          "intent://scan#Intent;scheme=zxing;end", "bankapp://transfer?to=x", "notice.test/3", ""}) {
    Post("callWebBrowser://?" + Data::ToJson(Data::callWebBrowser{.url = url}));
  }
  EXPECT_EQ(Browser(), (Strings{"https://notice.test/1", "http://notice.test/2"}));
  Post("callUpdateUi");
  EXPECT_EQ(opened, Strings{GameManager::GameStateBase::updateViewAddresses().android_store});
}

TEST_F(PageMessageTest, ThePartnerBankAppGetsThePlayersNumberNeverTheSessionKey) {
  Player::PlayerData::Instance().id = 5001;
  Network::NetworkInfo::Instance().session_key = "secret-session";
  Table::TableMgr::Instance().listWebUrl = {"https://pass.test/?usn=", "https://bw.test/?usn=", "https://nft.test/?usn=",
                                            "https://bankapp.test/link?usn={0}&step={1}"};
  OpenWorldPages();
  View(1).PostPageMessage("callVqHalwyn");
  EXPECT_EQ(Browser(), Strings{"https://bankapp.test/link?usn=5001&step=1"});
  Table::TableMgr::Instance().listWebUrl.resize(3);
  View(2).PostPageMessage("callVqHalwyn");
  EXPECT_EQ(Browser().size(), 1u) << "a table without the bank row opens nothing";
}

TEST_F(PageMessageTest, TheWorldPagesCloseWithoutAParameter) {
  GameStateMgr::Instance().SetGameState(GameManager::STATE_WORLD);
  Post("closeFromWeb");
  bridge->SetInitWorldWeb(root->GetParent(E_Ui_Root_Top), WebType_VQ_WithTalk);
  View(1).FinishInitializing();
  View(1).ReportLoadProgress(device::LoadProgressType::Finished, 1.0f);
  Post("closeFromWeb");
  EXPECT_EQ(device::Services::Headless().web_views.Views().size(), 2u) << "the lobby page does not close them";
  View(1).PostPageMessage("closeFromWeb");
  engine.Tick(0.02f);
  EXPECT_EQ(device::Services::Headless().web_views.Views().size(), 1u);
}

}  // namespace
}  // namespace zarvo::vrell::Common
