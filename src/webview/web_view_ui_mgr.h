#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/device/on_screen_keyboard.h"
#include "platform/device/web_view.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "src/core/game_manager.h"
#include "src/data/web_records.h"
#include "src/webview/canvas_web_view.h"

namespace zarvo::vrell::Common {

// Only the lobby page has a state; WebState_ViewOff is never entered.
enum WebState : std::int32_t {
  WebState_None = 0,
  WebState_Init = 1,
  WebState_ViewOn = 2,
  WebState_ViewOff = 3,
};

// The pages inside the world: the partner bank's chat page and the exchange page.
enum WebType : std::int32_t {
  WebType_VQ_WithTalk = 0,
  WebType_Exchange = 1,
};

// The lobby page's sections.
enum WebTab : std::int32_t {
  WebMenu_home = 0,
  WebMenu_wallet = 1,
  WebMenu_community = 2,
  WebMenu_my = 3,
};

// Where the page messages meant for the lobby go. The lobby sits above this library, so it
// installs them when the scene is assembled; a route not installed drops its message.
struct LobbyPageRoutes {
  std::function<void(const Data::callAppLogIn&)> ManualLoginBeforeConnectInfo;
  std::function<void(const Data::callAuthNumber&)> ConnectAuthNumber;
  std::function<void(const Data::callAuthNumberCheck&)> ConnectAuthNumberCheck;
};

// The bridge between the client and its web pages: the lobby page (the lobby's sign-in and home
// screen, kept for the whole run), the two pages inside the world (made on demand), the page
// messages and the script calls to the lobby page. One instance, on the scene's "WebviewMgr"
// object. Every wait is a callback of the view, so nothing blocks and nothing times out: a view
// that never initialises keeps what waits for it pending.
class WebViewUiMgr : public engine::Component {
 public:
  using OnLoadWebview = std::function<void(const device::LoadProgress&)>;
  // The view it came from, and the text the page posted.
  using OnReceiveMessage = std::function<void(GameManager::PageOrigin origin, const std::string& message)>;

  // The resources of the world pages; each carries a CanvasWebView on its root. The close
  // overlay has a button "CloseButton".
  static constexpr const char* kWorldWebviewResource = "WebView_WithTalk";
  static constexpr const char* kExchangeWebviewResource = "WebView_Exchange";
  static constexpr const char* kCloseWebviewResource = "WebView_Close";

  // The lobby page's UI object and its view, placed in the scene.
  WebViewUiMgr(engine::GameObject& objWebui, CanvasWebView& webview);

  static void SetLobbyPageRoutes(LobbyPageRoutes routes);
  // The base of the lobby page address in a development build: a setting.
  static std::string& devHomeUrl();

  // ---- Lobby page
  // Prepares a lobby visit: shows the page objects, keeps the handlers, sets the first address
  // and hides the page's loading indicator.
  void SetInit(OnLoadWebview loadHandler, OnReceiveMessage messageHandler);
  void ShowInitWebview(bool start, std::function<void()> next) { LoadWebview(std::move(next)); }
  // The first time waits until the view has initialised and loaded its first page and then
  // listens to it; every time shows it and runs `next`.
  void LoadWebview(std::function<void()> next);
  void OpenWebview();
  void CloseNativeWeb();
  // Hides the page objects; once the page has hidden its loading indicator, stops rendering.
  void CloseWebview();
  void ShowWebview();
  bool IsWebviewOn() const;
  void ReLoadWeb();
  WebState webState() const { return _webState; }

  // ---- World pages
  // Opens the page of `type` filling `parent`, reusing its view while it exists.
  void SetInitWorldWeb(engine::Transform* parent, WebType type);
  // Opens the exchange page filling `parent`, with its close overlay above it.
  void SetInitVerticalWorldWeb(engine::Transform* parent);
  static std::string GetWebviewURL(WebType type);
  // Closes both world pages and the overlay.
  void CloseWorldWeb();
  // Opens the partner bank's quest page outside the app.
  static void ShowVqAllBankQuestWeb(std::int32_t groupId, std::int32_t continueNum);

  // ---- Script calls to the lobby page
  // A call is the function name, "( ", the argument and ")"; the bare form is the name and "()".
  // "Waits for the view" means until the lobby view has initialised.
  // "callloadingUi" and "callcloseloadingUi", only while the page is visible.
  void ShowLoading();
  void CloseLoading();
  void WebReload();
  void ShowWebPop(const std::string& msg, bool isUpdate);

  // The record as the argument, after waiting for the view.
  template <class T>
  void SendWebviewData(const std::string& name, const T& record) {
    SendWebData(name, Data::ToJson(record));
  }
  // The same; `callback` gets the script's result once the page function has returned.
  template <class T>
  void SendWebviewData(const std::string& name, const T& record, std::function<void(const std::string&)> callback) {
    RunOnLobbyPage(Call(name, Data::ToJson(record)), Wait::View, std::move(callback));
  }
  // The same; `action` runs once the page function has returned.
  template <class T>
  void SendWebviewDataAction(const std::string& name, const T& record, std::function<void()> action) {
    RunOnLobbyPage(Call(name, Data::ToJson(record)), Wait::View, AfterReturn(std::move(action)));
  }
  // Waits for the view and then for the end of its next page load.
  template <class T>
  void SendDelayWebviewDataAction(const std::string& name, const T& record, std::function<void()> action) {
    RunOnLobbyPage(Call(name, Data::ToJson(record)), Wait::ViewThenLoad, AfterReturn(std::move(action)));
  }
  // The page function named after the record type ("webSendUrl", "webPushReadPage").
  template <class T>
  void SendDirectWebViewData(const T& record) {
    SendWebviewData(std::string(T::kTypeName), record);
  }
  // The same after waiting for the view and then for the end of its next page load.
  template <class T>
  void SendNoneWaitWebviewData(const T& record) {
    RunOnLobbyPage(Call(std::string(T::kTypeName), Data::ToJson(record)), Wait::ViewThenLoad, nullptr);
  }
  // `argText` is the argument as given.
  void SendWebData(const std::string& name, const std::string& argText);
  // The bare form, only when the view has already initialised.
  void SendWebFunc(const std::string& name);
  // The bare form at once; `action` runs once the page function has returned.
  void SendWebFuncWaitAct(const std::string& name, std::function<void()> action);

  // Tells the page the player logged out ("callbackAppLogOut"), `action` once it has returned,
  // and clears the sign-in data at once.
  void WebCallLogOut(std::function<void()> action);
  // The invitation code of the dynamic link that started the app: its query must be exactly
  // "code=<value>" ('?' ignored); otherwise empty.
  static std::string GetDeepLink();
  // Tabs 0 to 3 switch the page's section; other values do nothing.
  void SetChangeTab(int tab);
  void SelectWebTap(const std::string& name);
  // The section name of a tab: 1 to 3 "wallet", "community", "my", any other "home".
  static std::string GetTypeString(int tab);
  void SetBaseTabHome() { SelectWebTap("home"); }
  // The section of `tab`; `action` runs once the page function has returned.
  void SelectTabAndAction(int tab, std::function<void()> action);
  // The same after the end of the page's next load.
  void SelectTabDelayAction(int tab, std::function<void()> action);

  // ---- Page messages
  // A page message cut into its name and JSON parameter, from the view `origin`. Each message
  // is taken only from the views and in the states that use it, and from the lobby view only
  // while it shows a page of the portal; a refused one changes nothing and is logged once,
  // without its contents. A parameter wrapped in doubled braces is read as the plain object; a
  // name the client does not act on, a parameter that does not read as its record, or a record
  // naming an answer function that is no plain name, has no effect.
  void SetData(GameManager::PageOrigin origin, const std::string& name, const std::string& param);
  // A page function the client may call: letters, digits, '_' and '$', pieces joined by dots,
  // none starting with a digit, at most 128 characters. Pages name them; nothing else is ever
  // built into a script.
  static bool IsPageFunctionName(std::string_view name);
  // Whether the lobby view shows a page of the portal (scheme, host and port of its address).
  bool ShowsPortal() const;
  // Whether the world's chat view shows a page of the site its chat address names.
  bool ShowsChatPage() const;
  // Asks the login server for the page signature and answers `webFunName` on the page that
  // asked.
  void ConnectHmac(const std::string& webFunName, GameManager::PageOrigin origin);
  // Sets a new password for the number certified by SMS in this run, and only for it; the page
  // hears the outcome. The certification serves one change.
  void ConnectResetPw(const std::string& id, const std::string& pw);
  // The number whose SMS code the lobby confirmed; empty clears it.
  void SetSmsCertifiedNumber(std::string phoneNum) { _smsCertifiedNumber = std::move(phoneNum); }

 protected:
  // The keyboard relay of the world pages on Android.
  void Update() override;

 private:
  // A view the bridge opened and the listeners it keeps on it; attaching again replaces one.
  struct PageView {
    engine::Handle<CanvasWebView> canvas;
    std::optional<std::uint64_t> message{};
    std::optional<std::uint64_t> load{};
    std::optional<std::uint64_t> focus{};

    device::WebView* view() const { return canvas ? canvas->webView() : nullptr; }
  };
  using Page = PageView WebViewUiMgr::*;
  enum class Wait { View, ViewThenLoad };

  // Empty, and so run nowhere, for a name that is no plain page function.
  static std::string Call(const std::string& name, const std::string& argText) {
    return IsPageFunctionName(name) ? name + "( " + argText + ")" : std::string();
  }
  static std::function<void(const std::string&)> AfterReturn(std::function<void()> action);

  void ActivateLobbyPage();
  void ShowLobbyPage(device::WebView& view, const std::function<void()>& next);
  void RunOnLobbyPage(std::string script, Wait wait, std::function<void(const std::string&)> done);
  void AttachMessages(PageView& page, device::WebView& view, GameManager::PageOrigin origin);

  static CanvasWebView* MakeCustomWebview(const char* resource);
  CanvasWebView* MakeCustomCloseWebview();
  void PrepareWorldPage(PageView& page, engine::Transform* parent, bool native2DMode);
  void StartWorldPage(Page page, const std::string& url, bool waitFirstLoad);
  void ShowWorldPage(PageView& page, device::WebView& view, GameManager::PageOrigin origin);

  void OnFocusedInputField(const PageView& page, device::FocusedInputFieldType type);
  void RelayKeyboard();

  PageView _webview;
  engine::Handle<engine::GameObject> _objWebui;
  OnLoadWebview onWebviewLoadComplete;
  OnReceiveMessage onWebviewReceiveMessage;
  WebState _webState = WebState_None;
  PageView _worldWebview;
  PageView _world_Vertical_Webview;
  engine::Handle<engine::GameObject> _world_WebUI_Close;
  device::OnScreenKeyboard* keyboard = nullptr;  // the device's, while a world page uses it
  bool isKeyBoardOn = false;
  engine::Handle<CanvasWebView> _keyboardPage;  // the page whose text field has the focus
  std::string _smsCertifiedNumber;  // in memory only, for one password change
};

}  // namespace zarvo::vrell::Common
