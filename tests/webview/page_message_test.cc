// The page messages as the lobby page posts them, through the application root to the bridge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "src/data/player_data.h"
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

TEST_F(PageMessageTest, DoubledBracesFoldAndTheParameterFollowsTheLastSeparator) {
  Post(R"(webSendUrl://?{{"url":"wallet"}})");
  Post(R"(webSendUrl://?second://?{})");
  Post(R"(webSendUrl://?{"url":"{{a}}"})");
  EXPECT_EQ(Answers(), (Strings{R"(webSendUrl( {"url":"wallet"}))", R"(webSendUrl( {"url":""}))",
                                R"(webSendUrl( {"url":"{a}"}))"}));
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
  const Strings messages = {R"(callAuthNumber://?{"phoneNum":"0101"})",
                            R"(callAuthNumberCheck://?{"authNum":"123456"})",
                            R"(callAppLogIn://?{"id":"player","pw":"secret","webFunName":"onLogin"})",
                            R"(appGameStart://?{"location":"35"})"};
  for (const std::string& text : messages) Post(text);
  EXPECT_EQ(routed, (Strings{"sms 0101", "code 123456", "login player"}));
  EXPECT_EQ(lobby->locations, Strings{"35"});

  routed.clear();
  GameStateMgr::Instance().SetGameState(GameManager::STATE_WORLD);
  for (const std::string& text : messages) Post(text);
  EXPECT_EQ(routed, Strings{"login player"}) << "a page sign-in reaches the lobby in every state";
  EXPECT_EQ(lobby->locations, Strings{"35"});
  EXPECT_EQ(world->locations, Strings{"35"}) << "the current state decides what a start means";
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

TEST_F(PageMessageTest, AddressesOpenOutsideTheApp) {
  Post(R"(callWebBrowser://?{"url":"https://notice.test/1"})");
  EXPECT_EQ(Browser(), Strings{"https://notice.test/1"});
  Post("callUpdateUi");
  EXPECT_EQ(opened, Strings{GameManager::GameStateBase::updateViewAddresses().android_store});
}

TEST_F(PageMessageTest, TheWorldPagesCloseWithoutAParameter) {
  for (const char* text : {"closeFromWeb", "nextFromWeb"}) {
    bridge->SetInitWorldWeb(root->GetParent(E_Ui_Root_Top), WebType_VQ_WithTalk);
    ASSERT_EQ(device::Services::Headless().web_views.Views().size(), 2u);
    View(1).FinishInitializing();
    View(1).ReportLoadProgress(device::LoadProgressType::Finished, 1.0f);
    EXPECT_TRUE(root->UiOpenError().empty());
    View(1).PostPageMessage(text);
    engine.Tick(0.02f);
    EXPECT_EQ(device::Services::Headless().web_views.Views().size(), 1u) << text;
  }
  // The financial-advice pop-up is asked for; this client has no such screen yet.
  EXPECT_NE(root->UiOpenError().find("UI_FinancialAdvice"), std::string::npos) << root->UiOpenError();
}

}  // namespace
}  // namespace zarvo::vrell::Common
