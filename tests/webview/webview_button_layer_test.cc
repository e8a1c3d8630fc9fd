// The lobby page's native tab bar, the tab operations of the bridge and the
// button component that opens an address outside the app.
#include "src/webview/webview_button_layer.h"

#include <string>
#include <vector>

#include "platform/device/services.h"
#include "platform/ui/image.h"
#include "src/webview/ui_webview_func.h"
#include "tests/webview/webview_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using Common::WebviewButtonLayer;
using Common::WebViewUiMgr;
using Strings = std::vector<std::string>;

// Scene path of the bar. The tests find the component by it and also put it in front of a button's
// name to click that button, so moving or renaming the object breaks both uses.
constexpr const char* kBar = "WebUi/WebviewButtonLayer";

class WebviewTabTest : public WebViewTest {
 protected:
  // Looks the component up anew on each call and dereferences it without a check, so the bar has
  // to be in the scene already; the tests that use it call OpenLobby first.
  static WebviewButtonLayer& Bar() {
    return *engine::GameObject::Find(kBar)->GetComponent<WebviewButtonLayer>();
  }
  // The picture of a tab's button, hidden or not.
  static std::string Picture(int tab) {
    // The tab number is the index into the image list, so the list order is part of what is
    // tested. A number outside the list makes at() throw, while an image without a sprite reads as
    // "none".
    const auto& sprite = Bar()._listButtonImage.at(static_cast<std::size_t>(tab))->sprite();
    return sprite ? sprite->name() : "none";
  }
  static Strings Pictures() { return {Picture(0), Picture(1), Picture(2), Picture(3)}; }
};

TEST_F(WebviewTabTest, TheTabsSwitchThePageSectionAndTheirPictures) {
  OpenLobby();
  EXPECT_EQ(Pictures(), (Strings{"Webview_Tab_Home_On", "Webview_Tab_Wallet_Off", "Webview_Tab_Community_Off",
                                 "Webview_Tab_My_Off"}));
  // Opening the lobby may already have run scripts, and the list only grows, so the comparison
  // below starts from this count.
  const std::size_t before = Scripts().size();
  for (const char* button : {"btn_Community", "btn_My", "btn_Wallet", "btn_Home"}) {
    ASSERT_TRUE(Click(std::string(kBar) + "/" + button)) << button;
  }
  // The text is compared exactly, including the space before the brace, and in click order rather
  // than tab order.
  EXPECT_EQ(Strings(Scripts().begin() + static_cast<std::ptrdiff_t>(before), Scripts().end()),
            (Strings{R"(webSendUrl( {"url":"community"}))", R"(webSendUrl( {"url":"my"}))",
                     R"(webSendUrl( {"url":"wallet"}))", R"(webSendUrl( {"url":"home"}))"}));
  // The loop ended on Home, which is also the tab lit at the start. A further click on another tab
  // is needed to show that the pictures move.
  ASSERT_TRUE(Click(std::string(kBar) + "/btn_My"));
  EXPECT_EQ(Pictures(), (Strings{"Webview_Tab_Home_Off", "Webview_Tab_Wallet_Off", "Webview_Tab_Community_Off",
                                 "Webview_Tab_My_On"}));
}

TEST_F(WebviewTabTest, OutsideTheLobbyTheBarDoesNothing) {
  OpenLobby();
  // The state changes only after the page is open, so the buttons still exist and accept the
  // click; it is the handler behind them that must do nothing.
  GameManager::GameStateMgr::Instance().SetGameState(GameManager::STATE_WORLD);
  const std::size_t before = Scripts().size();
  ASSERT_TRUE(Click(std::string(kBar) + "/btn_Community"));
  Bar().OnClickMy();
  EXPECT_EQ(Scripts().size(), before);
  EXPECT_EQ(Picture(Common::WebMenu_community), "Webview_Tab_Community_Off");
}

TEST_F(WebviewTabTest, OnlyTheFourTabsHaveSectionsAndOtherValuesReadAsHome) {
  OpenLobby();
  const std::size_t before = Scripts().size();
  // Values just outside 0 to 3 send no script, although GetTypeString names them "home" below. The
  // name alone therefore cannot tell a valid tab from an invalid one.
  bridge->SetChangeTab(4);
  bridge->SetChangeTab(-1);
  EXPECT_EQ(Scripts().size(), before);
  struct Case {
    int tab;
    const char* name;
  };
  for (const Case c : {Case{0, "home"}, Case{1, "wallet"}, Case{2, "community"}, Case{3, "my"}, Case{4, "home"},
                       Case{-1, "home"}}) {
    EXPECT_EQ(WebViewUiMgr::GetTypeString(c.tab), c.name) << c.tab;
  }
  bool returned = false;
  // The script goes out at once, but the callback waits until the page has finished running it.
  bridge->SelectTabAndAction(2, [&] { returned = true; });
  EXPECT_EQ(Scripts().back(), R"(webSendUrl( {"url":"community"}))");
  EXPECT_FALSE(returned);
  LobbyView().CompleteScripts();
  EXPECT_TRUE(returned) << "once the page function returned";
  bool loaded = false;
  // Here the script itself is held back as well: a finished load sends it, and only its completion
  // runs the callback.
  bridge->SelectTabDelayAction(3, [&] { loaded = true; });
  EXPECT_NE(Scripts().back(), R"(webSendUrl( {"url":"my"}))") << "it waits for the next page load";
  LobbyView().ReportLoadProgress(device::LoadProgressType::Finished, 1.0f);
  EXPECT_EQ(Scripts().back(), R"(webSendUrl( {"url":"my"}))");
  LobbyView().CompleteScripts();
  EXPECT_TRUE(loaded);
  bridge->SetBaseTabHome();
  EXPECT_EQ(Scripts().back(), R"(webSendUrl( {"url":"home"}))");
}

TEST_F(WebviewTabTest, HiddenButtonsKeepTheirPictures) {
  OpenLobby();
  engine::GameObject::Find(std::string(kBar) + "/btn_Wallet")->SetActive(false);
  Bar().SetChangeButtonState(Common::WebMenu_community);
  EXPECT_EQ(Pictures(), (Strings{"Webview_Tab_Home_Off", "Webview_Tab_Wallet_Off", "Webview_Tab_Community_On",
                                 "Webview_Tab_My_Off"}));
  // Home is lit first, so the all-off result shows that choosing the hidden wallet button also
  // switches the previous tab off.
  Bar().SetChangeButtonState(Common::WebMenu_home);
  Bar().SetChangeButtonState(Common::WebMenu_wallet);
  EXPECT_EQ(Pictures(), (Strings{"Webview_Tab_Home_Off", "Webview_Tab_Wallet_Off", "Webview_Tab_Community_Off",
                                 "Webview_Tab_My_Off"}))
      << "a hidden chosen button leaves every button off";
}

TEST_F(WebviewTabTest, TheHomeAndWalletHandlersDriveThePageLoadingIndicator) {
  OpenLobby();
  Bar().OnClickHome();
  // rfind with position 0 is a prefix test, which leaves the script's arguments unchecked.
  EXPECT_EQ(Scripts().back().rfind("callloadingUi(", 0), 0u) << Scripts().back();
  Bar().OnClickWallet();
  EXPECT_EQ(Scripts().back().rfind("callcloseloadingUi(", 0), 0u) << Scripts().back();
}

TEST_F(WebviewTabTest, AButtonsAddressOpensOutsideTheAppEitherWayButOnlyAsAWebPage) {
  engine::GameObject& button = engine::GameObject::Create("LinkButton");
  auto& func = button.AddComponent<Ui::UiWebviewFunc>("https://vrell.example/notice", true);
  func.FuncCallWebview();
  func.webBrowser = false;
  func.webviewUrl = "https://vrell.example/faq";
  func.FuncCallWebview();
  // Both values of the flag are tried with a scheme that is not a web page, and the list of opened
  // addresses must still hold just the two earlier ones.
  for (const bool browser : {true, false}) {
    func.webBrowser = browser;
    func.webviewUrl = "intent://settings";
    func.FuncCallWebview();
  }
  EXPECT_EQ(device::Services::Headless().browser.opened(),
            (Strings{"https://vrell.example/notice", "https://vrell.example/faq"}));
}

}  // namespace
}  // namespace zarvo::vrell::testing
