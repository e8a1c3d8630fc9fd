#include "src/webview/web_view_ui_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/rect.h"
#include "platform/engine/screen.h"
#include "platform/engine/vector2.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/touch_screen.h"
#include "src/core/safe_area.h"
#include "src/data/config_data.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/ui/widget_builder.h"
#include "tests/webview/webview_fixture.h"

namespace zarvo::vrell::Common {
namespace {

using device::HeadlessWebView;
using device::LoadProgressType;
using Strings = std::vector<std::string>;

class WebViewUiMgrTest : public testing::WebViewTest {};

TEST_F(WebViewUiMgrTest, TheLobbyPageShowsOnceInitialisedAndLoaded) {
  int shown = 0;
  std::vector<LoadProgressType> progress;
  bridge->SetInit([&](const device::LoadProgress& report) { progress.push_back(report.type); }, nullptr);
  EXPECT_EQ(LobbyView().initial_url(), "https://portal.test/home?lang=ko&country=KR");
  bridge->LoadWebview([&] { ++shown; });
  EXPECT_EQ(bridge->webState(), WebState_Init);

  LobbyView().FinishInitializing();
  EXPECT_EQ(shown, 0) << "the first page has not loaded yet";
  LobbyView().ReportLoadProgress(LoadProgressType::Finished, 1.0f);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(bridge->webState(), WebState_ViewOn);
  EXPECT_TRUE(bridge->IsWebviewOn());
  EXPECT_TRUE(LobbyView().settings().rendering_enabled);
  EXPECT_EQ(LobbyView().settings().text_zoom, 100);

  LobbyView().ReportLoadProgress(LoadProgressType::Started, 0.0f);
  EXPECT_EQ(progress, std::vector<LoadProgressType>{LoadProgressType::Started})
      << "the load handler listens from the first show on";
}

// The device keeps 96 pixels at the top (cut-out and status bar) and 48 at the
// bottom of its 1080 x 1920 screen. On Android with the status bar in play the
// lobby page keeps to the rest; elsewhere, or with the bar left alone, the
// page is left as laid out.
TEST_F(WebViewUiMgrTest, TheLobbyPageKeepsToTheSafeAreaOnlyOnAndroidWithTheStatusBarSwitched) {
  engine::Screen::set_safeArea(engine::Rect(0, 48, 1080, 1920 - 96 - 48));
  engine::Transform* page = bridge->transform().Find("WebUi/Webview");
  ASSERT_NE(page, nullptr);
  auto& rect = dynamic_cast<engine::ui::RectTransform&>(*page);
  const struct {
    const char* what;
    engine::RuntimePlatform platform;
    bool statusBarOnOff;
    bool fitted;
  } cases[] = {
      {"Android, the status bar left alone", engine::RuntimePlatform::Android, false, false},
      {"an iPhone, the status bar switched", engine::RuntimePlatform::IPhonePlayer, true, false},
      {"Android, the status bar switched", engine::RuntimePlatform::Android, true, true},
      {"Android again: still one", engine::RuntimePlatform::Android, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Application::set_platform(c.platform);
    Table::TableMgr::Instance().configData->isStatusBarOnOff = c.statusBarOnOff;
    bridge->SetInit(nullptr, nullptr);
    Run(0.02f);
    EXPECT_EQ(page->gameObject().GetComponents<SafeArea>().size(), c.fitted ? 1u : 0u);
    if (c.fitted) {
      EXPECT_EQ(rect.anchorMin(), engine::Vector2(0, 48.0f / 1920));
      EXPECT_EQ(rect.anchorMax(), engine::Vector2(1, (1920.0f - 96) / 1920));
    }
  }
  // The area changes (the device turned, a bar went): the page follows.
  engine::Screen::set_safeArea(engine::Rect(0, 0, 1080, 1920 - 96));
  Run(0.02f);
  EXPECT_EQ(rect.anchorMin(), engine::Vector2(0, 0));
  EXPECT_EQ(rect.anchorMax(), engine::Vector2(1, (1920.0f - 96) / 1920));
}

TEST_F(WebViewUiMgrTest, ADevelopmentBuildStartsTheLobbyPageOnTheDevelopmentHomePage) {
  settings->SetServerType(Data::GameSetMgr::ServerType::ServerType_151);
  bridge->SetInit(nullptr, nullptr);
  EXPECT_EQ(LobbyView().initial_url(), "https://dev.test/home?lang=ko&country=KR");
}

TEST_F(WebViewUiMgrTest, ASecondLobbyVisitShowsTheKeptPageWithoutNewInitialisation) {
  int messages = 0;
  auto visit = [&](int& shown) {
    bridge->SetInit(nullptr, [&](GameManager::PageOrigin, const std::string&) { ++messages; });
    bridge->LoadWebview([&] { ++shown; });
  };
  int first = 0;
  visit(first);
  LobbyView().FinishInitializing();
  LobbyView().ReportLoadProgress(LoadProgressType::Finished, 1.0f);
  ASSERT_EQ(first, 1);

  // Leaving the lobby hides the page; rendering stops once the page has closed its indicator.
  bridge->CloseWebview();
  EXPECT_EQ(Scripts().back(), "callcloseloadingUi()");
  EXPECT_TRUE(LobbyView().settings().rendering_enabled);
  LobbyView().CompleteScripts();
  EXPECT_FALSE(LobbyView().settings().rendering_enabled);

  int second = 0;
  visit(second);
  EXPECT_EQ(second, 1) << "no wait on the second visit";
  EXPECT_TRUE(LobbyView().settings().rendering_enabled);
  EXPECT_EQ(device::Services::Headless().web_views.Views().size(), 1u);
  EXPECT_EQ(LobbyView().loaded_urls().size(), 1u);
  Post("webSendUrl://?{}");
  EXPECT_EQ(messages, 1) << "the message listener is attached once";
}

TEST_F(WebViewUiMgrTest, ScriptCallsHaveOneBlankAfterTheParenthesisOrTheBareForm) {
  OpenLobby();
  const std::size_t before = Scripts().size();
  bridge->SendWebData("webReload", "");
  bridge->SendWebviewData("pageFn", Data::webSendUrl{.url = "x"});
  bridge->SendDirectWebViewData(Data::webPushReadPage{.url = "link", .param = "menu"});
  bridge->ShowWebPop("Version_Check", true);
  bridge->SendWebFunc("callcloseloadingUi");
  EXPECT_EQ(Strings(Scripts().begin() + static_cast<std::ptrdiff_t>(before), Scripts().end()),
            (Strings{"webReload( )", R"(pageFn( {"url":"x"}))", R"(webPushReadPage( {"url":"link","param":"menu"}))",
                     R"(setErrorPup( {"msg":"Version_Check","isUpdate":true}))", "callcloseloadingUi()"}));
}

TEST_F(WebViewUiMgrTest, SendsWaitForTheViewAndActionsForThePageToReturn) {
  bridge->SetInit(nullptr, nullptr);
  Strings done;
  bridge->SendWebviewDataAction("first", Data::webSendUrl{.url = "a"}, [&] { done.push_back("first"); });
  bridge->SendDelayWebviewDataAction("afterLoad", Data::webSendUrl{.url = "b"}, [&] { done.push_back("afterLoad"); });
  bridge->SendWebviewData("withResult", Data::webSendUrl{.url = "c"},
                          [&](const std::string& result) { done.push_back("result " + result); });
  bridge->SendWebFunc("dropped");
  bridge->SendWebFuncWaitAct("atOnce", [&] { done.push_back("atOnce"); });
  EXPECT_EQ(Scripts(), Strings{"atOnce()"}) << "only the bare call with an action runs before initialisation";

  LobbyView().SetScriptResult(R"(withResult( {"url":"c"}))", "ok");
  LobbyView().FinishInitializing();
  EXPECT_EQ(Scripts(), (Strings{"atOnce()", R"(first( {"url":"a"}))", R"(withResult( {"url":"c"}))"}));
  EXPECT_TRUE(done.empty()) << "nothing runs before the page returns";
  LobbyView().CompleteScripts();
  EXPECT_EQ(done, (Strings{"atOnce", "first", "result ok"}));

  LobbyView().ReportLoadProgress(LoadProgressType::Finished, 1.0f);
  EXPECT_EQ(Scripts().back(), R"(afterLoad( {"url":"b"}))");
  LobbyView().CompleteScripts();
  EXPECT_EQ(done.back(), "afterLoad");
}

TEST_F(WebViewUiMgrTest, TheLoadingIndicatorIsCalledOnlyWhileThePageIsVisible) {
  bridge->SetInit(nullptr, nullptr);
  LobbyView().FinishInitializing();
  bridge->ShowLoading();
  bridge->CloseLoading();
  EXPECT_TRUE(Scripts().empty()) << "the page is not shown yet";

  bridge->OpenWebview();
  bridge->ShowLoading();
  bridge->CloseLoading();
  bridge->CloseNativeWeb();
  bridge->ShowLoading();
  EXPECT_EQ(Scripts(), (Strings{"callloadingUi( )", "callcloseloadingUi( )"}));
}

TEST_F(WebViewUiMgrTest, TheClientsLogOutCallsItsOwnFunctionAndClearsTheSignInAtOnce) {
  OpenLobby();
  auto& player = Player::PlayerData::Instance();
  SignIn();
  int after = 0;
  bridge->WebCallLogOut([&] { ++after; });
  EXPECT_EQ(Scripts().back(), R"(callbackAppLogOut( {"is_logOut":true,"webFunName":"callbackAppLogOut"}))");
  EXPECT_FALSE(player.IsLoginOn);
  EXPECT_EQ(player.webLoginData, Data::callAppLogIn{});
  EXPECT_EQ(after, 0);
  LobbyView().CompleteScripts();
  EXPECT_EQ(after, 1);
}

TEST_F(WebViewUiMgrTest, TheInvitationCodeIsTheValueOfALoneCodePair) {
  const std::pair<const char*, const char*> cases[] = {
      {"?code=AB12", "AB12"}, {"code=AB12", "AB12"}, {"?co?de=AB12", "AB12"}, {"", ""},
      {"?code=AB12&x=1", ""}, {"?ref=AB12", ""},     {"?code", ""},           {"?code=", ""},
  };
  for (const auto& [query, code] : cases) {
    Player::PlayerData::Instance().strDeepLinkValue = query;
    EXPECT_EQ(WebViewUiMgr::GetDeepLink(), code) << query;
  }
}

TEST_F(WebViewUiMgrTest, TabsZeroToThreeSwitchThePageSection) {
  OpenLobby();
  for (int tab : {0, 1, 2, 3, 4, -1}) bridge->SetChangeTab(tab);
  EXPECT_EQ(Scripts(), (Strings{R"(webSendUrl( {"url":"home"}))", R"(webSendUrl( {"url":"wallet"}))",
                                R"(webSendUrl( {"url":"community"}))", R"(webSendUrl( {"url":"my"}))"}));
}

class WorldPageTest : public testing::WebViewTest {
 protected:
  engine::Transform* Top() const { return root->GetParent(E_Ui_Root_Top); }
  bool LoadingCover() const { return root->objLoading()->activeSelf(); }
  static engine::GameObject* Object(const char* name) { return engine::GameObject::Find(name); }
};

TEST_F(WorldPageTest, TheChatPageShowsAfterItsFirstLoadTheExchangePageOnceInitialised) {
  bridge->SetInitWorldWeb(Top(), WebType_VQ_WithTalk);
  HeadlessWebView& talk = View(1);
  EXPECT_EQ(talk.initial_url(), "https://bank.test/talk");
  EXPECT_EQ(talk.settings().resolution, 0.5f);
  EXPECT_TRUE(talk.settings().native_2d_mode);
  EXPECT_FALSE(talk.settings().native_on_screen_keyboard) << "Android types through the relay";
  EXPECT_FALSE(talk.settings().keyboard_enabled);
  EXPECT_TRUE(LoadingCover());
  talk.FinishInitializing();
  EXPECT_FALSE(talk.settings().visible);
  EXPECT_TRUE(LoadingCover());
  talk.ReportLoadProgress(LoadProgressType::Finished, 1.0f);
  EXPECT_TRUE(talk.settings().visible);
  EXPECT_TRUE(talk.settings().rendering_enabled);
  EXPECT_FALSE(LoadingCover());

  bridge->SetInitVerticalWorldWeb(Top());
  HeadlessWebView& exchange = View(2);
  EXPECT_EQ(exchange.initial_url(), "https://bank.test/exchange");
  EXPECT_FALSE(exchange.settings().native_2d_mode);
  exchange.FinishInitializing();
  EXPECT_TRUE(exchange.settings().visible);
  EXPECT_FALSE(LoadingCover());
  engine::GameObject* overlay = Object(WebViewUiMgr::kCloseWebviewResource);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->transform().parent(), Top());
  EXPECT_GT(overlay->transform().GetSiblingIndex(),
            Object(WebViewUiMgr::kExchangeWebviewResource)->transform().GetSiblingIndex())
      << "the overlay lies above its page";
}

TEST_F(WorldPageTest, AnOpenPageIsReusedAndTheCloseButtonClosesBothPages) {
  bridge->SetInitWorldWeb(Top(), WebType_Exchange);
  View(1).FinishInitializing();
  EXPECT_TRUE(View(1).settings().visible) << "only the chat page waits for its first load";
  bridge->SetInitWorldWeb(Top(), WebType_Exchange);
  bridge->SetInitVerticalWorldWeb(Top());
  View(2).FinishInitializing();
  EXPECT_EQ(device::Services::Headless().web_views.Views().size(), 3u);

  engine::Transform* close = Object(WebViewUiMgr::kCloseWebviewResource)->transform().Find("CloseButton");
  close->gameObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
  engine.Tick(0.02f);
  EXPECT_EQ(device::Services::Headless().web_views.Views().size(), 1u) << "only the lobby view is left";
  EXPECT_EQ(Object(WebViewUiMgr::kCloseWebviewResource), nullptr);
  bridge->CloseWorldWeb();  // nothing open: nothing happens
}

// As on a phone, a shown page takes every touch inside its frame, at its
// point of the frame, and the control behind it gets none; the close laid
// over the page takes its own touch, and a hidden page takes none.
TEST_F(WorldPageTest, AShownPageTakesTheTouchesInItsFrameAndItsCloseTakesItsOwn) {
  using device::PagePointer;
  using device::PointerPhase;
  using engine::ui::TouchScreen;
  engine::Screen::SetResolution(1920, 1080, true);
  engine::ui::Button& behind = Ui::WidgetBuilder::Button(Top()->gameObject(), "btn_Behind");
  Ui::WidgetBuilder::AtCentre(behind.gameObject(), {0, 0}, {400, 300});
  int pressed = 0;
  behind.onClick.Add([&] { ++pressed; });
  const engine::Vector2 middle(960, 540);

  bridge->SetInitVerticalWorldWeb(Top());
  HeadlessWebView& page = View(1);
  page.FinishInitializing();
  ASSERT_TRUE(page.settings().visible);
  TouchScreen::Tap(middle);
  TouchScreen::Down(0, {900, 600});
  TouchScreen::Move(0, {900, 560});
  TouchScreen::Up(0, {900, 560});
  EXPECT_EQ(pressed, 0) << "the page lies over the button";
  // The page fills the screen: its frame's y runs down from the screen's top.
  EXPECT_EQ(page.pointers(), (std::vector<PagePointer>{{PointerPhase::Down, 960, 540},
                                                       {PointerPhase::Up, 960, 540},
                                                       {PointerPhase::Down, 900, 480},
                                                       {PointerPhase::Move, 900, 520},
                                                       {PointerPhase::Up, 900, 520}}));

  page.Hide();
  TouchScreen::Tap(middle);
  EXPECT_EQ(pressed, 1) << "a hidden page takes no touch";
  EXPECT_EQ(page.pointers().size(), 5u);
  page.Show();

  engine::GameObject& close = Object(WebViewUiMgr::kCloseWebviewResource)->transform().Find("CloseButton")->gameObject();
  const engine::ui::TouchProbe probe = TouchScreen::Tap(close);
  EXPECT_TRUE(probe.reaches()) << probe.miss;
  engine.Tick(0.02f);
  EXPECT_EQ(Object(WebViewUiMgr::kExchangeWebviewResource), nullptr) << "the close closed the page";
  TouchScreen::Tap(middle);
  EXPECT_EQ(pressed, 2);
}

TEST_F(WorldPageTest, TheKeyboardRelaySendsTheTypedTextInOrderToTheFocusedPage) {
  bridge->SetInitWorldWeb(Top(), WebType_VQ_WithTalk);
  bridge->SetInitVerticalWorldWeb(Top());
  View(1).FinishInitializing();
  View(1).ReportLoadProgress(LoadProgressType::Finished, 1.0f);
  View(2).FinishInitializing();
  auto& keyboard = device::Services::Headless().keyboard;

  struct Case {
    std::size_t page;
    std::string typed;
    device::KeyboardStatus end;
    Strings keys;
  };
  const Case cases[] = {
      {1, "123", device::KeyboardStatus::Done, {"Clear", "1", "2", "3", "Enter"}},
      {2, "45", device::KeyboardStatus::LostFocus, {"Clear", "4", "5", "Enter"}},
      {1, "", device::KeyboardStatus::Done, {"Clear", "Enter"}},
      {2, "9", device::KeyboardStatus::Canceled, {}},
  };
  for (const Case& c : cases) {
    const std::size_t opened = keyboard.requests().size();
    const Strings before = View(c.page).keys();
    View(c.page).SetFocused(true);
    View(c.page).FocusInputField(device::FocusedInputFieldType::Text);
    ASSERT_EQ(keyboard.requests().size(), opened + 1) << c.typed;
    EXPECT_EQ(keyboard.requests().back().text, "");
    EXPECT_EQ(keyboard.requests().back().layout, device::KeyboardLayout::DecimalPad);
    EXPECT_FALSE(keyboard.requests().back().hide_input_line);
    keyboard.Type(c.typed);
    engine.Tick(0.02f);
    EXPECT_EQ(View(c.page).keys(), before) << "nothing before the keyboard closes";
    keyboard.Close(c.end);
    engine.Tick(0.02f);
    Strings sent(View(c.page).keys().begin() + static_cast<std::ptrdiff_t>(before.size()), View(c.page).keys().end());
    EXPECT_EQ(sent, c.keys) << c.typed;
    EXPECT_EQ(View(c.page).settings().focused, c.keys.empty()) << "a relay takes the focus away";
  }

  View(1).FocusInputField(device::FocusedInputFieldType::None);
  EXPECT_EQ(keyboard.requests().size(), 4u) << "a field that is not text opens no keyboard";
}

TEST_F(WorldPageTest, TheBankQuestPageOpensOutsideWithThePlayersNumber) {
  Player::PlayerData::Instance().id = 1234;
  WebViewUiMgr::ShowVqAllBankQuestWeb(7, 2);
  settings->SetServerType(Data::GameSetMgr::ServerType::ServerType_151);
  WebViewUiMgr::ShowVqAllBankQuestWeb(7, 3);
  EXPECT_EQ(device::Services::Headless().browser.opened(),
            (Strings{"https://bank.test/quest?user=1234&group=7&step=2",
                     "https://bank-dev.test/quest?user=1234&group=7&step=3"}));
}

}  // namespace
}  // namespace zarvo::vrell::Common
