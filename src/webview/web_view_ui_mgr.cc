/*
 * Joins the client to its web pages: the lobby page, and two world pages made when asked for.
 * Opening a page waits for its view to initialise and, for some, for a first load, then hooks the
 * view's messages to the handler given to SetInit. SetData takes a message by name through
 * kPageRoutes: the route's gate, the portal check for lobby messages, then the handler, whose
 * answer goes back to the page as a script call. Delayed callbacks that use the bridge hold a
 * handle to it and test it first, as the bridge may be gone by then.
 */
#include "src/webview/web_view_ui_mgr.h"

#include <algorithm>
#include <any>
#include <array>
#include <iostream>
#include <set>
#include <utility>
#include <vector>

#include "platform/device/services.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/prefs/protected_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/utf8_char.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/game_manager.h"
#include "src/core/game_resource_manager.h"
#include "src/core/game_state_base.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/safe_area.h"
#include "src/core/string_format.h"
#include "src/data/config_data.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/http_client.h"
#include "src/net/messages/session_messages.h"
#include "src/net/network_ui.h"
#include "src/net/trusted_address.h"
#include "src/ui/ui_base.h"
#include "src/ui/ui_root.h"
#include "src/webview/web_view_ctr.h"

namespace zarvo::vrell::Common {

namespace {

using GameManager::GameStateMgr;
using Player::PlayerData;

bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

// No settings object counts as live, so the choices between a live and a development address take
// the live one. WebHomeUrl differs: without settings it has no base address to give.
bool IsGameLive() {
  Data::GameSetMgr* settings = Data::GameSetMgr::Instance();
  return settings == nullptr || settings->IsGameLive();
}

// The base of the lobby page address: the portal address when live, else the development page.
std::string WebHomeUrl() {
  Data::GameSetMgr* settings = Data::GameSetMgr::Instance();
  if (settings == nullptr) return {};
  return settings->IsGameLive() ? settings->GetWebviewUrl() : WebViewUiMgr::devHomeUrl();
}

// The page addresses of the content configuration; all empty before it is loaded.
const Data::ConfigData& Config() {
  // The static empty record outlives the call, so a reference can be returned even when there is
  // no configuration, and callers need no null test.
  static const Data::ConfigData none;
  const auto& config = Table::TableMgr::Instance().configData;
  return config ? *config : none;
}

// Only web addresses leave the app: another scheme could start any app of the device.
void OpenOutside(const std::string& url) {
  if (!Network::TrustedAddress::IsBrowsable(url)) {
    std::clog << "web view: an address that is no web page is not opened\n";
    return;
  }
  device::Services::Get<device::SystemBrowser>().OpenURL(url);
}

// The UI root's loading cover, when there is a UI root.
void ShowUiLoading(bool on) {
  if (!Ui::UiRoot::inst) return;
  if (on) {
    Ui::UiRoot::inst->ShowLoading();
  } else {
    Ui::UiRoot::inst->CloseLoading();
  }
}

// Makes the object fill `parent` at scale one.
void Fill(engine::GameObject& object, engine::Transform* parent) {
  object.transform().SetParent(parent, false);
  // Zero offsets fill the parent only because the page templates stretch the root's anchors from
  // zero to one; the anchors are not set here. An object with a plain transform gets just the
  // parent and the scale.
  if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&object.transform())) {
    rect->set_anchoredPosition(engine::Vector2(0, 0));
    rect->set_offsetMin(engine::Vector2(0, 0));
    rect->set_offsetMax(engine::Vector2(0, 0));
  }
  object.transform().set_localScale(engine::Vector3(1, 1, 1));
}

// Swaps the listener kept under `token` for a new one, so setting a page up again leaves one
// listener on the event and not two. The token must come from this same event: a PageView is reset
// whole when its view is closed, which keeps an old view's token from being used on a new view.
template <class... Args, class Listener>
void Reattach(engine::Event<Args...>& event, std::optional<std::uint64_t>& token, Listener listener) {
  if (token) event.Remove(*token);
  token = event.Add(std::move(listener));
}

// One set of routes for the whole run, made on first use and apart from any bridge object, so it
// can be filled before a bridge exists. A route left empty makes its message do nothing, as the
// handlers test it before the call.
LobbyPageRoutes& LobbyRoutes() {
  static LobbyPageRoutes routes;
  return routes;
}

using GameManager::GameState;
using GameManager::PageOrigin;

bool IsLobbyState(GameState state) {
  return state == GameManager::STATE_LOBBY || state == GameManager::STATE_LOBBYWEB;
}

// Who may send a message: the view it came from and the state the client is in. A message
// of the lobby view counts only while that view shows a page of the portal.
using PageGate = bool (*)(PageOrigin origin, GameState state);

// Sign-in, sign-out, codes and the page's own section: the lobby's sign-in page, in the lobby.
bool AccountGate(PageOrigin origin, GameState state) { return origin == PageOrigin::Lobby && IsLobbyState(state); }
// What works on the lobby screen itself only (SMS codes, the password).
bool LobbyGate(PageOrigin origin, GameState state) {
  return origin == PageOrigin::Lobby && state == GameManager::STATE_LOBBY;
}
// Asks nothing about the state, so the update notice can be requested in any of them; the portal
// check in SetData still applies.
bool LobbyPageGate(PageOrigin origin, GameState) { return origin == PageOrigin::Lobby; }
// The lobby page in the lobby, or the partner bank's chat page in the world.
bool HmacGate(PageOrigin origin, GameState state) {
  return LobbyGate(origin, state) || (origin == PageOrigin::WorldTalk && state == GameManager::STATE_WORLD);
}
bool WorldPageGate(PageOrigin origin, GameState) { return origin != PageOrigin::Lobby; }
// Lets every origin and state through the gate. A message from the lobby view must still pass the
// portal check in SetData.
bool AnyPageGate(PageOrigin, GameState) { return true; }

const char* OriginName(PageOrigin origin) {
  switch (origin) {
    case PageOrigin::Lobby:
      return "lobby";
    case PageOrigin::WorldTalk:
      return "world chat";
    case PageOrigin::Exchange:
      return "exchange";
  }
  return "unknown";
}

// One line per kind of refusal, without the message's contents: a page that keeps posting
// does not fill the log.
void LogRefused(std::string_view name, std::string_view why) {
  // Kept for the whole run. The names passed in are route names, record type names or literals,
  // not text from the page, so a page cannot make the set grow by inventing names. A refusal in
  // another state has another key and gets its own line.
  static std::set<std::string, std::less<>> logged;
  std::string key = std::string(name) + ": " + std::string(why);
  if (!logged.insert(key).second) return;
  std::clog << "web view: page message " << key << '\n';
}

// The record of the message; a record naming a page function that is no plain name is
// refused whole, so nothing is done for it and nothing answers it.
template <class T, class Act>
void WithRecord(const std::string& json, Act act) {
  // A parameter that does not parse as the record ends here without a log line, and the page gets
  // no answer.
  std::optional<T> record = Data::FromJson<T>(json);
  if (!record) return;
  // Decided at compile time: a record type without a webFunName field skips the test. For one that
  // has the field, an empty name is refused as well, since IsPageFunctionName takes no empty name.
  if constexpr (requires { record->webFunName; }) {
    if (!WebViewUiMgr::IsPageFunctionName(record->webFunName)) {
      LogRefused(T::kTypeName, "refused: its answer function is no plain name");
      return;
    }
  }
  act(*record);
}

using PageHandler = void (*)(WebViewUiMgr& bridge, PageOrigin origin, const std::string& json);

// One row of the message table. Gate and handler are plain function pointers, which lets the table
// be constexpr but means a handler's lambda can capture nothing: what it needs of the bridge must
// come through its parameters.
struct PageRoute {
  std::string_view name;
  PageGate gate;
  PageHandler handler;
};

// The page messages the client acts on. "callBuyItem", "callHideMenu" and "callbundleInfo" lead
// to nothing in the client, so they are not listed.
constexpr PageRoute kPageRoutes[] = {
    {"callAppLogIn", AccountGate,
     [](WebViewUiMgr&, PageOrigin, const std::string& json) {
       WithRecord<Data::callAppLogIn>(json, [](const Data::callAppLogIn& record) {
         if (const auto& route = LobbyRoutes().ManualLoginBeforeConnectInfo) route(record);
       });
     }},
    {"appGameStart", AccountGate,
     [](WebViewUiMgr&, PageOrigin, const std::string& json) {
       // Only the lobby state goes anywhere on it; the web login keeps the base's empty GoWorld.
       WithRecord<Data::appGameStart>(json, [](const Data::appGameStart& record) {
         if (GameManager::GameStateBase* state = GameStateMgr::Instance().CurrentState()) {
           state->GoWorld(record.location);
         }
       });
     }},
    {"callAuthNumber", LobbyGate,
     [](WebViewUiMgr&, PageOrigin, const std::string& json) {
       WithRecord<Data::callAuthNumber>(json, [](const Data::callAuthNumber& record) {
         if (const auto& route = LobbyRoutes().ConnectAuthNumber) route(record);
       });
     }},
    {"callAuthNumberCheck", LobbyGate,
     [](WebViewUiMgr&, PageOrigin, const std::string& json) {
       WithRecord<Data::callAuthNumberCheck>(json, [](const Data::callAuthNumberCheck& record) {
         if (const auto& route = LobbyRoutes().ConnectAuthNumberCheck) route(record);
       });
     }},
    {"callHmac", HmacGate,
     [](WebViewUiMgr& bridge, PageOrigin origin, const std::string& json) {
       // The signature is the portal's: the chat view asks for it only while it shows the chat site.
       if (origin == PageOrigin::WorldTalk && !bridge.ShowsChatPage()) {
         LogRefused("callHmac", "refused: the chat view shows no page of the chat site");
         return;
       }
       WithRecord<Data::callHmac>(json,
                                  [&](const Data::callHmac& record) { bridge.ConnectHmac(record.webFunName, origin); });
     }},
    {"callReferralCode", AccountGate,
     [](WebViewUiMgr& bridge, PageOrigin, const std::string& json) {
       WithRecord<Data::callReferralCode>(json, [&](const Data::callReferralCode& record) {
         // The answer reuses the request's record type and carries the code from the deep link the
         // app was started with, or nothing when GetDeepLink finds none.
         bridge.SendWebviewData(record.webFunName, Data::callReferralCode{.webFunName = record.webFunName,
                                                                          .propose_no = WebViewUiMgr::GetDeepLink()});
       });
     }},
    {"callAppLogOut", AccountGate,
     [](WebViewUiMgr& bridge, PageOrigin, const std::string& json) {
       WithRecord<Data::callAppLogOut>(json, [&](const Data::callAppLogOut& record) {
         // The two stored tokens, the login data and the certified number are dealt with before
         // the page is answered, so a page that reacts to is_logOut at once does not meet the old
         // session. With the number gone, a password change needs a new SMS check.
         prefs::ProtectedPrefs::Delete(GameManager::GameManager::KEY_Session_access_token);
         prefs::ProtectedPrefs::Delete(GameManager::GameManager::KEY_Session_refresh_access_token);
         PlayerData::Instance().SetInitLoginData();
         bridge.SetSmsCertifiedNumber({});
         bridge.SendWebviewData(record.webFunName,
                                Data::callAppLogOut{.is_logOut = true, .webFunName = record.webFunName});
       });
     }},
    {"webSendUrl", AccountGate,
     [](WebViewUiMgr& bridge, PageOrigin, const std::string& json) {
       // The page's tab request comes back to the page.
       WithRecord<Data::webSendUrl>(json,
                                    [&](const Data::webSendUrl& record) { bridge.SendDirectWebViewData(record); });
     }},
    {"callPasswordChange", LobbyGate,
     [](WebViewUiMgr& bridge, PageOrigin, const std::string& json) {
       WithRecord<Data::callPasswordChange>(
           json, [&](const Data::callPasswordChange& record) { bridge.ConnectResetPw(record.id, record.pw); });
     }},
    {"callWebBrowser", AccountGate,
     [](WebViewUiMgr&, PageOrigin, const std::string& json) {
       WithRecord<Data::callWebBrowser>(json, [](const Data::callWebBrowser& record) { OpenOutside(record.url); });
     }},
    {"callSignUp", AccountGate,
     [](WebViewUiMgr&, PageOrigin, const std::string& json) {
       WithRecord<Data::callSignUp>(json, [](const Data::callSignUp& record) {
         GameManager::AdBrixManager::Instance().CallSignUpEvent(record.nickName);
       });
     }},
    {"callUpdateUi", LobbyPageGate,
     [](WebViewUiMgr&, PageOrigin, const std::string&) { GameManager::GameStateBase::ShowUpdateView(); }},
    {"closeFromWeb", WorldPageGate, [](WebViewUiMgr& bridge, PageOrigin, const std::string&) { bridge.CloseWorldWeb(); }},
    {"nextFromWeb", WorldPageGate,
     [](WebViewUiMgr& bridge, PageOrigin, const std::string&) {
       // The world pages close first and in any case; the pop-up follows only when there is a UI
       // root.
       bridge.CloseWorldWeb();
       if (!Ui::UiRoot::inst) return;
       // A return from the chat page, not a first visit.
       if (Ui::UiBase* advice = Ui::UiRoot::inst->UiOpen(Ui_Type::UI_FinancialAdvice,
                                                          Ui::UiRoot::inst->GetParent(E_Ui_Root_Popup))) {
         // The value travels in a std::any and must stay a bool, because the receiver has to ask
         // for the exact type that was put in.
         advice->SetDataValue(std::any(false));
       }
     }},
    // The partner bank's app, for the signed-in player. The address leaves the client, so it
    // carries the player's number as the other bank links do, never the session key.
    {"callVqHalwyn", AnyPageGate,
     [](WebViewUiMgr&, PageOrigin, const std::string&) {
       WebViewCtr::Instance().ShowWebview(WebviewKind::WebViewKind_VQ_HALWYNBANK);
     }},
};

}  // namespace

// Keeps the web UI object and the lobby canvas; nothing is hooked up yet. The browser view exists
// only once the canvas has been active, so the methods below get it through _webview.view() and
// allow for null.
WebViewUiMgr::WebViewUiMgr(engine::GameObject& objWebui, CanvasWebView& webview) : _objWebui(&objWebui) {
  _webview.canvas = &webview;
}

void WebViewUiMgr::SetLobbyPageRoutes(LobbyPageRoutes routes) { LobbyRoutes() = std::move(routes); }

// Returned as a reference that can be written to: a new address holds for the rest of the run, and
// WebHomeUrl reads it afresh on each call.
std::string& WebViewUiMgr::devHomeUrl() {
  static std::string address = "https://dev.vrell.example/vue/home";
  return address;
}

// ---- Lobby page

void WebViewUiMgr::ActivateLobbyPage() {
  // Switched on from the outside in. The canvas makes its browser view when it first becomes
  // active, so SetInit and LoadWebview call this before they ask for the view.
  gameObject().SetActive(true);
  if (_objWebui) _objWebui->SetActive(true);
  if (_webview.canvas) _webview.canvas->gameObject().SetActive(true);
}

// Prepares a lobby visit without showing the view, which is LoadWebview's part. The listeners on
// the view look the two handlers up when an event comes, so a later visit can replace the handlers
// here without hooking the view again.
void WebViewUiMgr::SetInit(OnLoadWebview loadHandler, OnReceiveMessage messageHandler) {
  // Where the status bar may show, the page keeps clear of it and of the cut-out.
  if (OnAndroid() && Config().isStatusBarOnOff && _webview.canvas &&
      _webview.canvas->gameObject().GetComponent<SafeArea>() == nullptr) {
    // Added once: the test above finds the component on later visits.
    _webview.canvas->gameObject().AddComponent<SafeArea>();
  }
  ActivateLobbyPage();
  onWebviewLoadComplete = std::move(loadHandler);
  onWebviewReceiveMessage = std::move(messageHandler);
  keyboard = nullptr;
  if (device::WebView* view = _webview.view()) {
    const Data::LocalInfo& local = PlayerData::Instance().local_info_data;
    // webLangUrl is the format. It gets the base address, the device's language and its country,
    // in that order.
    const std::string address = Util::StringFormat::Format(Config().webLangUrl, WebHomeUrl(),
                                                           local.str_device_local_Language,
                                                           local.str_device_local_country);
    view->SetInitialUrl(address);
    // A view that initialised before the first lobby visit has no page yet: it goes to the
    // lobby's now. One that shows a page keeps it.
    if (view->IsInitialized() && view->Url().empty()) view->LoadUrl(address);
  }
  // Reaches the page only if the view is visible already, for instance on a return to a page that
  // was left showing; for a hidden view it does nothing.
  CloseLoading();
}

void WebViewUiMgr::LoadWebview(std::function<void()> next) {
  ActivateLobbyPage();
  device::WebView* view = _webview.view();
  if (view == nullptr) return;
  const engine::Handle<WebViewUiMgr> self = this;
  auto show = [self, view, next = std::move(next)] {
    if (self) self->ShowLobbyPage(*view, next);
  };
  // Only the first call with a view goes through the waits below. The state leaves WebState_None
  // at once, so later calls show the page directly and hook nothing a second time.
  if (_webState != WebState_None) {
    show();
    return;
  }

  _webState = WebState_Init;
  view->WhenInitialized([self, view, show] {
    view->WhenNextLoadFinished([self, view, show] {
      if (!self) return;
      if (OnAndroid()) view->SetTextZoom(100);
      // The listeners go on before `show` runs `next`, so `next` can count on messages and load
      // progress reaching the handlers.
      self->AttachMessages(self->_webview, *view, GameManager::PageOrigin::Lobby);
      Reattach(view->LoadProgressChanged, self->_webview.load, [self](const device::LoadProgress& progress) {
        if (!self) return;
        if (const OnLoadWebview handler = self->onWebviewLoadComplete) handler(progress);
      });
      show();
    });
  });
}

void WebViewUiMgr::ShowLobbyPage(device::WebView& view, const std::function<void()>& next) {
  view.Show();
  view.SetRenderingEnabled(true);
  // Set before `next` runs, so code in it that looks at the state already finds the view on.
  // `next` may be empty.
  _webState = WebState_ViewOn;
  if (next) next();
}

// The origin is fixed when the view is hooked and is not read from the message, so a page cannot
// claim to be another one. World pages use the same handler as the lobby page: without a SetInit
// before them, their messages go nowhere.
void WebViewUiMgr::AttachMessages(PageView& page, device::WebView& view, GameManager::PageOrigin origin) {
  const engine::Handle<WebViewUiMgr> self = this;
  Reattach(view.MessageEmitted, page.message, [self, origin](const std::string& message) {
    if (!self) return;
    // A copy: the handler may set up the next lobby visit, which replaces it.
    if (const OnReceiveMessage handler = self->onWebviewReceiveMessage) handler(origin, message);
  });
}

void WebViewUiMgr::OpenWebview() {
  if (device::WebView* view = _webview.view()) view->Show();
}

// Hides the browser view alone; the web UI object with its tab bar stays active. CloseWebview does
// the opposite, switching the object off without calling Hide.
void WebViewUiMgr::CloseNativeWeb() {
  if (device::WebView* view = _webview.view()) view->Hide();
}

void WebViewUiMgr::CloseWebview() {
  if (_objWebui) _objWebui->SetActive(false);
  device::WebView* view = _webview.view();
  if (view == nullptr) return;
  // Rendering stops in the callback, after the page's function has returned, so the page still
  // gets to run it with rendering on. In the Windows editor rendering is left on.
  SendWebFuncWaitAct("callcloseloadingUi", [view] {
    if (engine::Application::platform() != engine::RuntimePlatform::WindowsEditor) view->SetRenderingEnabled(false);
  });
}

// Undoes the two changes of CloseWebview, the inactive object and the stopped rendering. It does
// not call Show, so a view hidden by CloseNativeWeb needs OpenWebview.
void WebViewUiMgr::ShowWebview() {
  if (_objWebui) _objWebui->SetActive(true);
  if (device::WebView* view = _webview.view()) view->SetRenderingEnabled(true);
}

bool WebViewUiMgr::IsWebviewOn() const {
  // In the Windows editor the canvas object's own active flag stands for the view; elsewhere the
  // view's visibility decides.
  if (engine::Application::platform() == engine::RuntimePlatform::WindowsEditor) {
    return _webview.canvas && _webview.canvas->gameObject().activeSelf();
  }
  const device::WebView* view = _webview.view();
  return view != nullptr && view->IsVisible();
}

void WebViewUiMgr::ReLoadWeb() {
  // A canvas under a switched-off parent counts as closed: after CloseWebview nothing is reloaded.
  if (!_webview.canvas || !_webview.canvas->gameObject().activeInHierarchy()) return;
  if (device::WebView* view = _webview.view()) view->Reload();
}

// ---- World pages

CanvasWebView* WebViewUiMgr::MakeCustomWebview(const char* resource) {
  engine::GameObject* object = Util::GameResourceManager::Instance().CreateObject(resource);
  if (object == nullptr) return nullptr;
  auto* canvas = object->GetComponent<CanvasWebView>();
  // An object without the web view component is of no use to the callers, which get only the
  // canvas back, so it is destroyed here and not left in the scene.
  if (canvas == nullptr) engine::Engine::Current().DestroyImmediate(*object);
  return canvas;
}

// Makes the page first and the overlay second: if the page fails, an overlay already there is left
// alone. If the overlay or its button is missing, the page is still returned.
CanvasWebView* WebViewUiMgr::MakeCustomCloseWebview() {
  CanvasWebView* canvas = MakeCustomWebview(kExchangeWebviewResource);
  if (canvas == nullptr) return nullptr;
  if (_world_WebUI_Close) engine::Engine::Current().DestroyImmediate(*_world_WebUI_Close);
  _world_WebUI_Close = Util::GameResourceManager::Instance().CreateObject(kCloseWebviewResource);
  engine::Transform* close = _world_WebUI_Close ? _world_WebUI_Close->transform().Find("CloseButton") : nullptr;
  if (auto* button = close ? close->gameObject().GetComponent<engine::ui::Button>() : nullptr) {
    // Cleared before the add, so that one click closes the pages once.
    button->onClick.Clear();
    button->onClick.Add([self = engine::Handle<WebViewUiMgr>(this)] {
      if (self) self->CloseWorldWeb();
    });
  }
  return canvas;
}

void WebViewUiMgr::SetInitWorldWeb(engine::Transform* parent, WebType type) {
  // A chat page already open is used again: it moves to the new parent and gets its address anew.
  // If none can be made the slot stays empty, and the next call tries again.
  if (!_worldWebview.canvas) _worldWebview = {.canvas = MakeCustomWebview(kWorldWebviewResource)};
  if (!_worldWebview.canvas) return;
  PrepareWorldPage(_worldWebview, parent, true);
  // The chat page shows once its first page has loaded.
  StartWorldPage(&WebViewUiMgr::_worldWebview, GetWebviewURL(type), type == WebType_VQ_WithTalk);
}

// The exchange page works as the chat page does, in a slot of its own, with the close overlay and
// without the wait for a first load.
void WebViewUiMgr::SetInitVerticalWorldWeb(engine::Transform* parent) {
  if (!_world_Vertical_Webview.canvas) _world_Vertical_Webview = {.canvas = MakeCustomCloseWebview()};
  if (!_world_Vertical_Webview.canvas) return;
  PrepareWorldPage(_world_Vertical_Webview, parent, false);
  // Placed after the view, so the overlay lies above it.
  if (_world_WebUI_Close) Fill(*_world_WebUI_Close, parent);
  StartWorldPage(&WebViewUiMgr::_world_Vertical_Webview, GetWebviewURL(WebType_Exchange), false);
}

// Puts the UI root's loading cover up; ShowWorldPage takes it down. The settings made here must
// come before StartWorldPage gives the view its address.
void WebViewUiMgr::PrepareWorldPage(PageView& page, engine::Transform* parent, bool native2DMode) {
  ShowUiLoading(true);
  Fill(page.canvas->gameObject(), parent);
  device::WebView* view = page.view();
  if (view == nullptr) return;
  view->SetResolution(0.5f);
  view->SetNative2DMode(native2DMode);
  // On Android the page's fields take the device keyboard through the relay instead.
  view->SetNativeOnScreenKeyboardEnabled(!OnAndroid());
  view->SetKeyboardEnabled(!OnAndroid());
}

// `page` is a pointer to a member, not to a view: the callbacks look the slot up again when they
// run, because it may have been emptied or refilled in the meantime.
void WebViewUiMgr::StartWorldPage(Page page, const std::string& url, bool waitFirstLoad) {
  device::WebView* view = (this->*page).view();
  if (view == nullptr) return;
  view->SetInitialUrl(url);
  const engine::Handle<WebViewUiMgr> self = this;
  // The waits belong to the view, so they end with it; a page closed meanwhile is left alone.
  auto current = [self, page, view] { return self && (self.get()->*page).view() == view; };
  view->WhenInitialized([self, page, view, waitFirstLoad, current] {
    if (!current()) return;
    if (OnAndroid()) {
      Reattach(view->FocusedInputFieldChanged, (self.get()->*page).focus,
               [self, page](device::FocusedInputFieldType type) {
                 if (self) self->OnFocusedInputField(self.get()->*page, type);
               });
    }
    // Kept dark and hidden until `show` runs. Without a first load to wait for that is at once;
    // the chat page stays hidden behind the loading cover until its load has finished.
    view->SetRenderingEnabled(false);
    view->Hide();
    auto show = [self, page, view, current] {
      if (!current()) return;
      // The slot decides the origin, not the address or the type asked for: whatever runs in
      // _worldWebview sends its messages as WorldTalk, and the gates judge it as that.
      const auto origin = page == &WebViewUiMgr::_worldWebview ? GameManager::PageOrigin::WorldTalk
                                                                : GameManager::PageOrigin::Exchange;
      self->ShowWorldPage(self.get()->*page, *view, origin);
    };
    if (waitFirstLoad) {
      view->WhenNextLoadFinished(show);
    } else {
      show();
    }
  });
}

void WebViewUiMgr::ShowWorldPage(PageView& page, device::WebView& view, GameManager::PageOrigin origin) {
  ShowUiLoading(false);
  view.SetRenderingEnabled(true);
  view.Show();
  if (OnAndroid()) view.SetTextZoom(100);
  AttachMessages(page, view, origin);
  // Forgets a keyboard opened for an earlier page; Update relays nothing while this is null.
  keyboard = nullptr;
}

std::string WebViewUiMgr::GetWebviewURL(WebType type) {
  const Data::ConfigData& addresses = Config();
  // Only the exchange type has addresses of its own; other types all get the chat page's.
  if (type == WebType_Exchange) return IsGameLive() ? addresses.webVqExchangeUrl : addresses.webVqExchangeUrl_Dev;
  return IsGameLive() ? addresses.webVqUrl : addresses.webVqUrl_Dev;
}

void WebViewUiMgr::CloseWorldWeb() {
  // Closes whichever world pages are open and may be called with none. Resetting the slot clears
  // the listener tokens along with the canvas, so the next open starts with a new view, and waits
  // still pending for the old one fail their test.
  for (PageView* page : {&_worldWebview, &_world_Vertical_Webview}) {
    if (!page->canvas) continue;
    if (device::WebView* view = page->view()) view->Hide();
    engine::Engine::Current().Destroy(page->canvas->gameObject());
    *page = {};
  }
  if (_world_WebUI_Close) {
    engine::Engine::Current().DestroyImmediate(*_world_WebUI_Close);
    _world_WebUI_Close = nullptr;
  }
}

void WebViewUiMgr::ShowVqAllBankQuestWeb(std::int32_t groupId, std::int32_t continueNum) {
  const Data::ConfigData& addresses = Config();
  // The format gets the player's number, the group and the step, in that order, and the result
  // opens in the system's browser, not in a page of the client.
  OpenOutside(Util::StringFormat::Format(IsGameLive() ? addresses.strVqQuestUrl : addresses.strDevVqQuestUrl,
                                         PlayerData::Instance().id, groupId, continueNum));
}

// ---- Keyboard relay

void WebViewUiMgr::OnFocusedInputField(const PageView& page, device::FocusedInputFieldType type) {
  if (type != device::FocusedInputFieldType::Text) return;
  // Remembered before the test for a visible keyboard: if the keyboard is already up for another
  // field, it is not opened again, and its text goes to the page focused last.
  _keyboardPage = page.canvas;
  isKeyBoardOn = true;
  device::OnScreenKeyboard& device = device::Services::Get<device::OnScreenKeyboard>();
  if (device.IsVisible()) return;
  device.Open("", device::KeyboardLayout::DecimalPad, false);
  keyboard = &device;
}

void WebViewUiMgr::Update() {
  if (!OnAndroid() || !isKeyBoardOn || keyboard == nullptr) return;
  const device::KeyboardStatus status = keyboard->Status();
  // Polled on each update, since the text is read only at the end. Finishing and losing focus are
  // treated alike: what has been typed so far is sent to the page.
  if (status == device::KeyboardStatus::Done || status == device::KeyboardStatus::LostFocus) RelayKeyboard();
}

void WebViewUiMgr::RelayKeyboard() {
  // The flag and the pointer are reset before anything is sent, so the next Update does not relay
  // the same text again. The text is read first, while the pointer is still there.
  isKeyBoardOn = false;
  const std::string text = keyboard->Text();
  keyboard = nullptr;
  device::WebView* page = _keyboardPage ? _keyboardPage->webView() : nullptr;
  if (page == nullptr) return;
  std::vector<std::string_view> characters;
  // Splits the text into whole characters, as one character may take several bytes. The pieces are
  // views into `text`, which must stay alive and unchanged until the last key is sent.
  for (std::string_view rest = text; !rest.empty();) characters.push_back(engine::ui::PopUtf8Char(rest).bytes);
  // "Clear" comes first so the text replaces what the field held. "12.5" is sent as Clear, 1, 2,
  // ., 5, Enter; an empty text still clears the field and enters it.
  page->SendKey("Clear");
  for (const std::string_view character : characters) page->SendKey(std::string(character));
  page->SendKey("Enter");
  page->SetFocused(false);
}

// ---- Script calls

std::function<void(const std::string&)> WebViewUiMgr::AfterReturn(std::function<void()> action) {
  // An empty action stays an empty function. Wrapped in a lambda it would look like a real
  // callback to RunOnLobbyPage, which tests `done` to choose between its two calls.
  if (!action) return nullptr;
  return [action = std::move(action)](const std::string&) { action(); };
}

void WebViewUiMgr::RunOnLobbyPage(std::string script, Wait wait, std::function<void(const std::string&)> done) {
  device::WebView* view = _webview.view();
  // With no view or no script, `done` is dropped and never called, so a caller must not count on
  // it to go on.
  if (view == nullptr || script.empty()) return;
  auto run = [view, script = std::move(script), done = std::move(done)] {
    if (done) {
      view->RunScript(script, done);
    } else {
      view->RunScript(script);
    }
  };
  // Wait::View runs the script once the view is initialised; otherwise the script waits for a load
  // to finish after that too.
  if (wait == Wait::View) {
    view->WhenInitialized(std::move(run));
  } else {
    view->WhenInitialized([view, run = std::move(run)] { view->WhenNextLoadFinished(run); });
  }
}

void WebViewUiMgr::ShowLoading() {
  const device::WebView* view = _webview.view();
  // Sent only while the page can be seen; a hidden page gets no request that it would act on
  // later.
  if (view != nullptr && view->IsVisible()) SendWebData("callloadingUi", "");
}

void WebViewUiMgr::CloseLoading() {
  const device::WebView* view = _webview.view();
  if (view != nullptr && view->IsVisible()) SendWebData("callcloseloadingUi", "");
}

void WebViewUiMgr::WebReload() {
  if (_objWebui) _objWebui->SetActive(true);
  // Asks the page to reload itself through its own function, while ReLoadWeb reloads the view from
  // outside.
  SendWebData("webReload", "");
}

void WebViewUiMgr::ShowWebPop(const std::string& msg, bool isUpdate) {
  SendWebviewData("setErrorPup", Data::setErrorPup{.msg = msg, .isUpdate = isUpdate});
}

void WebViewUiMgr::SendWebData(const std::string& name, const std::string& argText) {
  RunOnLobbyPage(Call(name, argText), Wait::View, nullptr);
}

void WebViewUiMgr::SendWebFunc(const std::string& name) {
  device::WebView* view = _webview.view();
  // Runs now or not at all: a call made before the view is initialised is dropped and not kept for
  // later, unlike those that go through RunOnLobbyPage.
  if (view != nullptr && view->IsInitialized() && IsPageFunctionName(name)) view->RunScript(name + "()");
}

void WebViewUiMgr::SendWebFuncWaitAct(const std::string& name, std::function<void()> action) {
  device::WebView* view = _webview.view();
  // `action` runs after the page's function has returned. Without a view, or with a name that is
  // refused, it does not run.
  if (view != nullptr && IsPageFunctionName(name)) view->RunScript(name + "()", AfterReturn(std::move(action)));
}

void WebViewUiMgr::WebCallLogOut(std::function<void()> action) {
  const std::string name = GameManager::GameManager::GetWebCallBackFuncName("callAppLogOut").value_or("");
  // The page is told first, then the login data and the certified number are reset. The stored
  // session tokens are not deleted here, as they are in the callAppLogOut handler.
  SendWebviewData(name, Data::callAppLogOut{.is_logOut = true, .webFunName = name}, AfterReturn(std::move(action)));
  PlayerData::Instance().SetInitLoginData();
  _smsCertifiedNumber.clear();
}

std::string WebViewUiMgr::GetDeepLink() {
  std::string query = PlayerData::Instance().strDeepLinkValue;
  // Accepts a single code=value pair. "?code=AB12" becomes "code=AB12", its sign stands at index
  // 4, and "AB12" is returned. "?code=A&x=1" has a second equals sign and gives nothing, as does
  // any key other than "code".
  std::erase(query, '?');
  const std::size_t equals = query.find('=');
  if (equals == std::string::npos || query.find('=', equals + 1) != std::string::npos) return {};
  if (std::string_view(query).substr(0, equals) != "code") return {};
  return query.substr(equals + 1);
}

void WebViewUiMgr::SetChangeTab(int tab) {
  // GetTypeString turns unknown numbers into "home", so without this test a number out of range
  // would move the page to its home tab. The test relies on home and my being the lowest and
  // highest tab values.
  if (tab < WebMenu_home || tab > WebMenu_my) return;
  SelectWebTap(GetTypeString(tab));
}

std::string WebViewUiMgr::GetTypeString(int tab) {
  switch (tab) {
    case WebMenu_wallet:
      return "wallet";
    case WebMenu_community:
      return "community";
    case WebMenu_my:
      return "my";
    default:
      return "home";
  }
}

void WebViewUiMgr::SelectTabAndAction(int tab, std::function<void()> action) {
  const Data::webSendUrl record{.url = GetTypeString(tab)};
  SendWebviewDataAction(std::string(Data::webSendUrl::kTypeName), record, std::move(action));
}

void WebViewUiMgr::SelectTabDelayAction(int tab, std::function<void()> action) {
  const Data::webSendUrl record{.url = GetTypeString(tab)};
  SendDelayWebviewDataAction(std::string(Data::webSendUrl::kTypeName), record, std::move(action));
}

void WebViewUiMgr::SelectWebTap(const std::string& name) { SendDirectWebViewData(Data::webSendUrl{.url = name}); }

// ---- Page messages

bool WebViewUiMgr::IsPageFunctionName(std::string_view name) {
  constexpr std::size_t kMaxLength = 128;
  // The name becomes part of a script, as in name + "()", so nothing but a plain name or dotted
  // path may pass. "page.onLogin" passes; "1a", "a..b" and "a(1)" do not.
  if (name.empty() || name.size() > kMaxLength) return false;
  const auto starts = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$'; };
  const auto continues = [&](char c) { return starts(c) || (c >= '0' && c <= '9'); };
  // Dotted names ("page.onLogin") are member paths: each piece is a name of its own.
  bool pieceStart = true;
  for (const char c : name) {
    if (c == '.') {
      // A dot where a piece should begin means an empty piece, as in ".a" or "a..b".
      if (pieceStart) return false;
      pieceStart = true;
    } else if (pieceStart ? starts(c) : continues(c)) {
      pieceStart = false;
    } else {
      return false;
    }
  }
  // Still waiting for a piece means the name ended in a dot, as in "page.".
  return !pieceStart;
}

bool WebViewUiMgr::ShowsPortal() const {
  const device::WebView* view = _webview.view();
  // Uses the address the view is at now, so a lobby view that has moved to another site loses the
  // right to send messages, and gets it back on its return.
  return view != nullptr && Network::TrustedAddress::IsSameSite(view->Url(), WebHomeUrl());
}

bool WebViewUiMgr::ShowsChatPage() const {
  const device::WebView* view = _worldWebview.view();
  // Looks at the chat slot alone. With the chat page closed there is no view, and the answer is
  // false.
  return view != nullptr && Network::TrustedAddress::IsSameSite(view->Url(), GetWebviewURL(WebType_VQ_WithTalk));
}

void WebViewUiMgr::SetData(PageOrigin origin, const std::string& name, const std::string& param) {
  const auto* route = std::find_if(std::begin(kPageRoutes), std::end(kPageRoutes),
                                   [&](const PageRoute& entry) { return entry.name == name; });
  // A name that is not in the table is dropped without a log line; a known name that fails a check
  // is logged.
  if (route == std::end(kPageRoutes)) return;
  const GameState state = GameStateMgr::Instance().game_state;
  if (!route->gate(origin, state)) {
    LogRefused(route->name, std::string("refused from the ") + OriginName(origin) + " page in state " +
                                std::to_string(static_cast<int>(state)));
    return;
  }
  if (origin == PageOrigin::Lobby && !ShowsPortal()) {
    LogRefused(route->name, "refused: the lobby view shows no page of the portal");
    return;
  }
  // A parameter wrapped in a doubled pair of braces is the plain object; braces inside it,
  // string values included, are the page's own.
  std::string_view json = param;
  // `{{"a":1}}` is 9 characters long; the 7 from index 1 on are `{"a":1}`. A nested object such as
  // `{"a":{"b":1}}` also ends in two braces but does not begin with two, so it stays whole.
  if (json.size() >= 4 && json.starts_with("{{") && json.ends_with("}}")) json = json.substr(1, json.size() - 2);
  route->handler(*this, origin, std::string(json));
}

void WebViewUiMgr::ConnectHmac(const std::string& webFunName, GameManager::PageOrigin origin) {
  Network::HttpClient* http = Network::HttpClient::client.get();
  if (http == nullptr) return;  // no road before the scene's network is assembled
  http->Post<Shared::HMac_InfoReq, Shared::HMac_InfoAck>(
      Shared::HMac_InfoReq(), [self = engine::Handle<WebViewUiMgr>(this), webFunName, origin](
                                  const std::string&, Shared::HMac_InfoAck& ack, Shared::HttpActionResult&) {
        // On an error the player sees the popup and the page gets no answer. This comes before the
        // handle test, so the popup shows even if the bridge has gone.
        if (ack.error != Shared::eError::None) {
          Network::NetworkUi::Current().ShowNetErrorPopup(ack.error);
          return;
        }
        if (!self) return;
        const Data::callHmac answer{
            .webFunName = webFunName, .hmac = ack.hmac, .nonce = ack.nonce, .date = ack.date_str};
        if (origin == GameManager::PageOrigin::Lobby) {
          self->SendWebviewData(webFunName, answer);
          return;
        }
        // The chat page asked: the answer goes to it, while it is still open.
        device::WebView* view = self->_worldWebview.view();
        // The slot is read when the answer arrives, not when the request was made, so the script
        // never runs on a view closed in between.
        const std::string script = Call(webFunName, Data::ToJson(answer));
        if (view != nullptr && !script.empty()) view->RunScript(script);
      });
}

void WebViewUiMgr::ConnectResetPw(const std::string& id, const std::string& pw) {
  // The password can be changed only for the number that last passed the SMS check. Testing `id`
  // for emptiness matters: with no certified number stored, an empty `id` would otherwise compare
  // equal.
  if (id.empty() || pw.empty() || id != _smsCertifiedNumber) {
    LogRefused("callPasswordChange", "refused: the number has no SMS check of this run");
    return;
  }
  Network::HttpClient* http = Network::HttpClient::client.get();
  if (http == nullptr) return;
  // One SMS check serves one request: the number is used up before sending, so a change the server
  // refuses needs a new check. It comes after the client test, so a missing client does not use it
  // up.
  _smsCertifiedNumber.clear();
  http->Post<Shared::Password_ChangeReq, Shared::Password_ChangeAck>(
      Shared::Password_ChangeReq("82", id, pw),
      [](const std::string&, Shared::Password_ChangeAck& ack, Shared::HttpActionResult&) {
        // In the lobby both reach the page as its notice.
        if (ack.error != Shared::eError::None) {
          Network::NetworkUi::Current().ShowNetErrorPopup(ack.error);
          return;
        }
        // Goes through the state base's sink, which WebViewAssembly ties to ShowWebPop. The
        // callback holds nothing of the bridge and needs no handle.
        GameManager::GameStateBase::ShowWebviewPop(
            Common::LocalizationMgr::Instance().GetTextOfId("Popup_Password_Change_Ok"));
      });
}

}  // namespace zarvo::vrell::Common
