#include "src/login/game_state_lobby.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/device/services.h"
#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/system_info.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/sound_manager.h"
#include "src/core/string_format.h"
#include "src/data/assetbundle_mgr.h"
#include "src/data/game_datas.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/login/game_state_login_web.h"
#include "src/login/login_layout.h"
#include "src/net/http_action_result.h"
#include "src/net/http_client.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/net/network_info.h"
#include "src/net/trusted_address.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/webview/web_view_ui_mgr.h"

namespace zarvo::vrell::GameManager {

namespace {

using enum GameStateLobbyState;
using enum LobbyState;
using Network::NetworkInfo;
using Player::PlayerData;

constexpr std::int32_t kWorldProtocolVersion = 83;
constexpr std::int32_t kOpenWorldBuilding = 11;
constexpr const char* kNationNo = "82";  // the calling code every certification sends

// The lobby page's manager and the UI root: parts of the scene the lobby runs in.
Common::WebViewUiMgr& Page() { return *GameStateBase::GetWebviewMgr(); }
Ui::UiRoot& Root() { return *Ui::UiRoot::inst; }

std::string Text(std::string_view key) { return Common::LocalizationMgr::Instance().GetTextOfId(key); }

// A whole decimal number, or none.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool HasStoredSession() {
  return prefs::ProtectedPrefs::Has(GameManager::KEY_Session) &&
         prefs::ProtectedPrefs::Has(GameManager::KEY_Session_access_token) &&
         prefs::ProtectedPrefs::Has(GameManager::KEY_Session_refresh_access_token);
}

// The tokens a valid session reply carries become the held and stored ones;
// an absent token leaves the held one.
void TakeTokens(const Shared::Session_CheckAck& ack) {
  NetworkInfo& network = NetworkInfo::Instance();
  const auto take = [](const std::optional<std::string>& token, std::string& held, const char* key) {
    if (!token || token->empty()) return;
    held = *token;
    prefs::ProtectedPrefs::Set(key, held);
  };
  take(ack.session_access_token, network.session_access_token, GameManager::KEY_Session_access_token);
  take(ack.session_refresh_token, network.session_refresh_token, GameManager::KEY_Session_refresh_access_token);
}

// Connect-info failures on the page: a transfer failure with its name, any
// other code as the network error pop-up.
void ShowConnectInfoError(Shared::eError error) {
  if (error == Shared::eError::Net_500) {
    GameStateBase::ShowWebviewPop(
        Util::StringFormat::Format("{0}\n[{1}]", Text("Version_Check"), Shared::ToString(error)));
  } else {
    Root().ShowNetErrorPopup(error);
  }
}

// A road's request failed: a transfer failure as the version notice, any
// other code as the network error pop-up.
void ShowRoadError(Shared::eError error) {
  if (error == Shared::eError::Net_500) {
    GameStateBase::ShowWebviewPop(Text("Version_Check"));
  } else {
    Root().ShowNetErrorPopup(error);
  }
}

// Shows the page's loading indicator and opens the world hub.
void ConnectGameServer() {
  Page().ShowLoading();
  if (NetworkInfo::Instance().game_server) NetworkInfo::Instance().game_server->NetStart();
}

// The update demand; the page offers the store.
void ShowUpdatePop() { Page().ShowWebPop(Text("Page_Version_Up_Download"), true); }

// A callback that reaches the lobby only while it exists: the replies, page
// calls and hub events it waits for may outlive it.
template <class F>
auto Guarded(GameStateLobby* lobby, F f) {
  return [self = engine::Handle<GameStateLobby>(lobby), f = std::move(f)](auto&&... args) {
    if (self) f(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace

// ---- Exit panel

GameStateLobbyExit& GameStateLobbyExit::Build(engine::GameObject& root) {
  auto& panel = root.AddComponent<GameStateLobbyExit>();
  const engine::Handle<GameStateLobbyExit> self(&panel);
  // A question over the lobby page: its backdrop takes every touch behind it.
  LoginLayout::Question(root);
  LoginLayout::Answer(root, "btnConfirm", 0, 2).onClick.Add([self] {
    if (self) self->OnClickConfrim();
  });
  LoginLayout::Answer(root, "btnCancel", 1, 2).onClick.Add([self] {
    if (self) self->OnClickCancel();
  });
  return panel;
}

void GameStateLobbyExit::OnClickConfrim() {
  if (_actConfirm) _actConfirm();
}

void GameStateLobbyExit::OnClickCancel() {
  if (_actCancel) _actCancel();
}

// ---- Lifecycle

void GameStateLobby::Init() {
  _lobby_state = LobbyState_WEB;
  // Registered once for the whole run.
  auto& protocol = net::NetProtocolMgr::Instance();
  protocol.GameEvent_OnConnected.Add(Guarded(this, [this] { OnConnectedGameServer(); }));
  protocol.GameEvent_OnClosed.Add(Guarded(this, [this] { OnCloseGameServer(); }));
  protocol.ChatEvent_OnConnected.Add(Guarded(this, [this] { OnConnectedChatServer(); }));
  IsTokenSend = false;
  IsStartWeb = false;
  GameManager::Instance().isDeleteUser = false;
  Table::TableMgr::Instance().SetLocalTable();
}

void GameStateLobby::EnterState() {
  GameStateBase::EnterState();
  _lobby_state = LobbyState_WEB;
  isExit = false;
  _isServerBlockTime = false;
  if (auto* patcher = Data::AssetbundleMgr::Instance()) patcher->LoadAssetBundleOptionGroup(1);
  SoundManager::Instance().StopSoundType(Common::SoundType_BGM);
  SetScreenPortrait();
  if (_gameStateExit) {
    _gameStateExit->_actConfirm = [] { engine::Application::Quit(); };
    _gameStateExit->_actCancel = Guarded(this, [this] { CloseExitPanel(); });
    _gameStateExit->gameObject().SetActive(false);
  }
  SetStatusBar(true);
  if (_isLoginHandOver) {
    _lobby_state = LobbyState_GOWORLD_LOADING;
    SetChangeState(GameStateLobbyState_ConnectWorldLogin);
    return;
  }
  SetChangeState(GameStateLobbyState_WebviewInit);
}

void GameStateLobby::LeaveState() {
  GameStateBase::LeaveState();
  _isLoginHandOver = false;
  if (auto* patcher = Data::AssetbundleMgr::Instance()) patcher->UnloadAssetBundleOptionGroup(1);
}

void GameStateLobby::SetChangeState(GameStateLobbyState state) {
  _gameStateLobbyState = state;
  _saveGameStateLobbyState = state;
}

bool GameStateLobby::TakeOverWorldLogin(const std::string& id) {
  if (isTest) return false;
  PlayerData& player = PlayerData::Instance();
  // The world login names the account of the login record.
  if (player.webLoginData.id.empty()) player.webLoginData.id = id;
  player.saveBuildId = kOpenWorldBuilding;
  _isLoginHandOver = true;
  if (GameStateMgr::Instance().SetGameState(STATE_LOBBY)) return true;
  _isLoginHandOver = false;
  return false;
}

void GameStateLobby::StateUpdate(float dt) {
  if (_gameStateLobbyState == none) return;
  RunStep(std::exchange(_gameStateLobbyState, none));
}

void GameStateLobby::RunStep(GameStateLobbyState step) {
  switch (step) {
    case GameStateLobbyState_NW_EnterConnectInfo:
      RequestConnectInfo(&GameStateLobby::OnAutoLoginBeforeCompleteConnectInfo);
      break;
    case GameStateLobbyState_GetPushToken:
      StartCoroutine(GetTokenAsync());
      break;
    case GameStateLobbyState_SendPushToken:
      ConnecntSendToekn(PlayerData::Instance().GetToken());
      break;
    case GameStateLobbyState_WebviewInit:
      WebviewInit();
      break;
    case GameStateLobbyState_EnterSessionCheck:
    case GameStateLobbyState_GoWorldSessionCheck:
      CheckSessionState();
      break;
    case GameStateLobbyState_Logout:
      Logout();
      break;
    case GameStateLobbyState_WebviewCallBackLogin:
      WebviewCallBackLogin();
      break;
    case GameStateLobbyState_SessionDataGoLogin:
      SessionDataGoLogin();
      break;
    case GameStateLobbyState_ActionPushData:
      ActionPushData();
      break;
    case GameStateLobbyState_ConnectInfoWorld:
      RequestConnectInfo(&GameStateLobby::OnCompleteConnectInfo);
      break;
    case GameStateLobbyState_ConnectWorld:
      ConnectWorld();
      break;
    case GameStateLobbyState_ConnectWorldLogin:
      OnConnectPlayerLogin();
      break;
    case GameStateLobbyState_GoWorld:
      GameStateMgr::Instance().SetGameState(STATE_WORLD);
      break;
    case GameStateLobbyState_CharacterSelect:
      CharacterSelect();
      break;
    case GameStateLobbyState_PortalShopConnectInfo:
      RequestConnectInfo(&GameStateLobby::OnPortalShopCompleteConnectInfo);
      break;
    case GameStateLobbyState_PortalShopLoginConnectWorldServer:
      ConnectGameServer();
      break;
    case GameStateLobbyState_PortalShopLogin:
      OnConnectPortalShopLogin();
      break;
    case GameStateLobbyState_PortalShopTradeConnect:
      OnConnectPortalTrade();
      break;
    case GameStateLobbyState_GoTitle:
      GoTitle();
      break;
    default:  // a value without a step
      break;
  }
}

// ---- Requests

template <class TReq, class TAck>
void GameStateLobby::Post(TReq req, std::function<void(TAck& ack)> done) {
  auto reply = Guarded(this, [done = std::move(done)](const std::string&, TAck& ack, Shared::HttpActionResult&) {
    done(ack);
  });
  Network::HttpClient::PostOrFail<TReq, TAck>(std::move(req), std::move(reply));
}

void GameStateLobby::RequestConnectInfo(ConnectInfoDone done) {
  OnConnectInfo(Guarded(this, [this, done](const std::string&, Shared::Connect_InfoAck& ack,
                                           Shared::HttpActionResult&) { (this->*done)(ack); }));
}

// ---- Page set-up and the session

void GameStateLobby::WebviewInit() {
  _isLoginHandOver = false;
  Common::WebViewUiMgr& page = Page();
  page.SetInit([](const device::LoadProgress&) { GameManager::Instance().OnWebvuewLoadEnd(); },
               [](PageOrigin origin, const std::string& message) {
                 GameManager::Instance().OnResWebviewMessage(message, origin);
               });
  page.ShowInitWebview(IsStartWeb, Guarded(this, [this] {
                         IsStartWeb = true;
                         _lobby_state = LobbyState_WEB;
                         Page().CloseLoading();
                         SetChangeState(GameStateLobbyState_NW_EnterConnectInfo);
                       }));
}

void GameStateLobby::OnAutoLoginBeforeCompleteConnectInfo(const Shared::Connect_InfoAck& ack) {
  if (ack.error != Shared::eError::None) {
    SetChangeState(none);
    ShowConnectInfoError(ack.error);
    return;
  }
  if (ack.recommended_update == 1) {
    SetChangeState(none);
    ShowUpdatePop();
    return;
  }
  // Decides what a failed session check does: inside the window it shows nothing.
  _isServerBlockTime =
      !ack.white_list_user && IsCheckBlock(ack.kr_time, ack.server_block_begin, ack.server_block_end);
  _serverBlockMsg = ack.ServerBlockMessage();
  SetChangeState(GameStateLobbyState_EnterSessionCheck);
}

void GameStateLobby::CheckSessionState() {
  if (!HasStoredSession()) {
    // Without a session the page shows its own sign-in; only a withdrawal just
    // made still logs the page out.
    if (GameManager& app = GameManager::Instance(); app.isDeleteUser) {
      app.isDeleteUser = false;
      SetChangeState(GameStateLobbyState_Logout);
    }
    return;
  }
  SendSessionCheck(0, false, &GameStateLobby::OnActionTokenState);
}

void GameStateLobby::SendSessionCheck(std::int32_t tokenReqType, bool reissued, SessionDone done) {
  NetworkInfo& network = NetworkInfo::Instance();
  network.LoadToken();
  Shared::Session_CheckReq req;
  req.token_req_type = tokenReqType;
  req.session_refresh_token = network.session_refresh_token;
  req.session_key = network.session_key;
  req.session_access_token = network.session_access_token;
  Post<Shared::Session_CheckReq, Shared::Session_CheckAck>(
      std::move(req), [this, reissued, done](Shared::Session_CheckAck& ack) {
        if (ack.error != Shared::eError::None) return (this->*done)(SessionVerdict::Failed, ack);
        switch (ack.token_state) {
          case 0:
            TakeTokens(ack);
            return (this->*done)(SessionVerdict::Valid, ack);
          case 1:
            if (!reissued) return SendSessionCheck(1, true, done);
            return (this->*done)(SessionVerdict::Refused, ack);
          case 2:
            return (this->*done)(SessionVerdict::Ended, ack);
          default:
            return (this->*done)(SessionVerdict::Refused, ack);
        }
      });
}

void GameStateLobby::OnActionTokenState(SessionVerdict verdict, const Shared::Session_CheckAck& ack) {
  switch (verdict) {
    case SessionVerdict::Failed:
      if (_isServerBlockTime) {
        // The servers are closed for maintenance: the player learns why.
        SetChangeState(GameStateLobbyState_ServerBlockTime);
        ShowWebviewPop(Text(_serverBlockMsg));
      } else {
        Root().ShowNetErrorPopup(ack.error);
      }
      return;
    case SessionVerdict::Valid:
      if (_saveGameStateLobbyState == GameStateLobbyState_EnterSessionCheck) {
        PlayerData& player = PlayerData::Instance();
        if (player.IsLoginOn) {
          SetChangeState(GameStateLobbyState_WebviewCallBackLogin);
          return;
        }
        // The account's credentials, only for the automatic sign-in that follows.
        player.webLoginData = Data::callAppLogIn{};
        player.webLoginData.id = ack.id.value_or(std::string());
        player.webLoginData.pw = ack.pw.value_or(std::string());
        SetChangeState(GameStateLobbyState_SessionDataGoLogin);
      } else if (_saveGameStateLobbyState == GameStateLobbyState_GoWorldSessionCheck) {
        SetChangeState(GameStateLobbyState_ConnectInfoWorld);
      }
      return;
    case SessionVerdict::Ended:
    case SessionVerdict::Refused:
      SetChangeState(GameStateLobbyState_Logout);
      return;
  }
}

void GameStateLobby::Logout() {
  PlayerData::Instance().SetInitLoginData();
  Page().WebCallLogOut(nullptr);
}

void GameStateLobby::WebviewCallBackLogin() {
  const Data::callAppLogIn& record = PlayerData::Instance().webLoginData;
  Page().SendWebviewDataAction(record.webFunName, record, Guarded(this, [this] {
                                 if (!IsTokenSend) {
                                   SetChangeState(GameStateLobbyState_GetPushToken);
                                 } else if (PlayerData::Instance().isPushSend) {
                                   SetChangeState(GameStateLobbyState_ActionPushData);
                                 } else {
                                   SetChangeState(none);
                                 }
                               }));
}

void GameStateLobby::SessionDataGoLogin() {
  PlayerData& player = PlayerData::Instance();
  const std::string id = player.webLoginData.id;
  // The password leaves the record as it goes to the sign-in.
  const std::string pw = std::exchange(player.webLoginData.pw, std::string());
  auto* loginWeb = dynamic_cast<GameStateLoginWeb*>(GameStateMgr::Instance().GetState(STATE_LOBBYWEB));
  if (loginWeb == nullptr) return;
  Page().ShowLoading();
  GameStateMgr::Instance().SetGameState(STATE_LOBBYWEB);
  loginWeb->OnConnectLogin(id, pw, GameManager::GetWebCallBackFuncName(Data::callAppLogIn::kTypeName).value_or(""),
                           true);
}

void GameStateLobby::ManualLoginBeforeConnectInfo(const Data::callAppLogIn& data) {
  // One sign-in at a time, the stored session's automatic one included.
  if (_isPageSignInOn || GameStateMgr::Instance().game_state == STATE_LOBBYWEB) return;
  _isPageSignInOn = true;
  _sendLoginData = data;
  RequestConnectInfo(&GameStateLobby::OnManualLoginBeforeCompleteConnectInfo);
}

void GameStateLobby::OnManualLoginBeforeCompleteConnectInfo(const Shared::Connect_InfoAck& ack) {
  // From here on the web login, current until it returns, stands for the running sign-in.
  _isPageSignInOn = false;
  if (ack.error != Shared::eError::None) {
    ShowConnectInfoError(ack.error);
    return;
  }
  if (ack.recommended_update == 1) {
    _lobby_state = LobbyState_WEB;
    ShowUpdatePop();
    return;
  }
  auto* loginWeb = dynamic_cast<GameStateLoginWeb*>(GameStateMgr::Instance().GetState(STATE_LOBBYWEB));
  if (loginWeb == nullptr) return;
  GameStateMgr::Instance().SetGameState(STATE_LOBBYWEB);
  loginWeb->OnConnectLogin(_sendLoginData.id, std::exchange(_sendLoginData.pw, std::string()),
                           _sendLoginData.webFunName, false);
}

// ---- Push token and push page

engine::Routine GameStateLobby::GetTokenAsync() {
  if (!PlayerData::Instance().GetToken().empty()) {
    SetChangeState(GameStateLobbyState_SendPushToken);
    co_return;
  }
  if (NetworkInfo::Instance().session_key.empty()) co_return;
  const engine::Completion<std::string> token;
  device::Services::Get<device::PushMessaging>().RequestToken(
      [token](const std::string& value) { token.Complete(value); });
  while (!token.done()) co_await engine::EndOfFrame{};
  PlayerData::Instance().SetToken(token.value());
  SetChangeState(GameStateLobbyState_SendPushToken);
}

void GameStateLobby::ConnecntSendToekn(const std::string& token) {
  const std::optional<std::int64_t> usn = ParseWhole<std::int64_t>(NetworkInfo::Instance().session_key);
  if (!usn) return;
  Post<Shared::FirebaseTokenReq, Shared::FirebaseTokenAck>(
      Shared::FirebaseTokenReq(token, *usn), [this](Shared::FirebaseTokenAck& ack) {
        if (ack.error != Shared::eError::None) return;  // the next call-back login tries again
        IsTokenSend = true;
        Page().SendDirectWebViewData(PlayerData::Instance().webPushData);
      });
}

void GameStateLobby::ActionPushData() {
  PlayerData& player = PlayerData::Instance();
  player.isPushSend = false;
  SetChangeState(none);
  Page().SendDirectWebViewData(player.webPushData);
  player.webPushData = Data::webPushReadPage{};
}

// ---- SMS certification for the page

void GameStateLobby::ConnectAuthNumber(const Data::callAuthNumber& data) {
  if (data.phoneNum.empty()) {
    Root().ShowSingleWarringPop(Text("Popup_Common_Title"), Text("Popup_Option_Permission_Error"));
    return;
  }
  // The request out keeps its record: a second post sends no second text.
  if (_isAuthNumberOn) return;
  _isAuthNumberOn = true;
  _webAuthnumber = data;
  Root().ShowLoading();
  Post<Shared::AuthSMSReq, Shared::AuthSMSAck>(
      Shared::AuthSMSReq(kNationNo, data.phoneNum, static_cast<Shared::eSMSReqType>(data.reqType)),
      [this](Shared::AuthSMSAck& ack) {
        _isAuthNumberOn = false;
        if (ack.error != Shared::eError::None) {
          _webAuthnumber = Data::callAuthNumber{};
          Root().ShowNetErrorPopup(ack.error);
          return;
        }
        ShowWebviewPop(Text("Popup_Phone_Number_Permission_send"));
        _webAuthnumber.isSuccess = true;
        Page().SendWebviewData(_webAuthnumber.webFunName, _webAuthnumber);
      });
}

void GameStateLobby::ConnectAuthNumberCheck(const Data::callAuthNumberCheck& data) {
  if (data.authNum.empty()) {
    ShowWebviewPop(Text("Popup_Option_Permission_Error"));
    return;
  }
  // After a failed code request no number is kept: there is nothing the
  // code could certify.
  const std::string phone = _webAuthnumber.phoneNum;
  if (phone.empty()) {
    ShowWebviewPop(Text("Popup_Option_Permission_Error"));
    return;
  }
  // The check out keeps its record: the answer goes to the page that asked.
  if (_isAuthNumberCheckOn) return;
  _isAuthNumberCheckOn = true;
  _webcheckData = data;
  Root().ShowLoading();
  Post<Shared::AuthSMSNumberReq, Shared::AuthSMSNumberAck>(
      Shared::AuthSMSNumberReq(kNationNo, phone, data.authNum),
      [this, phone](Shared::AuthSMSNumberAck& ack) {
        _isAuthNumberCheckOn = false;
        if (ack.error != Shared::eError::None) {
          ShowWebviewPop(Text("Popup_WrongNumber"));
          return;
        }
        // The page may now set a new password for this number.
        Page().SetSmsCertifiedNumber(phone);
        ShowWebviewPop(Text("UILoginType_Zub_Phone_Permission_Ok"));
        _webcheckData.isSuccess = true;
        _webcheckData.propose_no = Common::WebViewUiMgr::GetDeepLink();
        Page().SendWebviewData(_webcheckData.webFunName, _webcheckData);
      });
}

// ---- Back key, tabs and the world hub

void GameStateLobby::StateUpdate() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

void GameStateLobby::OnBackKey() {
  if (_lobby_state != LobbyState_WEB || GameStateMgr::Instance().game_state != STATE_LOBBY) return;
  if (isExit) {
    CloseExitPanel();
    return;
  }
  isExit = true;
  Root().CloseLoading();
  Page().CloseNativeWeb();
  if (_gameStateExit) _gameStateExit->gameObject().SetActive(true);
}

void GameStateLobby::CloseExitPanel() {
  if (_gameStateExit) _gameStateExit->gameObject().SetActive(false);
  isExit = false;
  Page().OpenWebview();
}

void GameStateLobby::OnClosedGameServer() {
  Page().CloseLoading();
  // A hand-over from the native login has no page to fall back on yet.
  if (_isLoginHandOver) ReopenPage();
  // The road to the world needs this hub: one that closed, opened or not,
  // ends the road, so the page's next request to enter starts it again.
  if (_lobby_state != LobbyState_GOWORLD_LOADING) return;
  ReopenPage();
  if (!Data::GameDatas::Instance()._isLogOutEvent) Root().ShowNetErrorPopup(Shared::eError::Net_500);
}

// ---- The road to the world

void GameStateLobby::GoWorld(const std::string& location) {
  if (_lobby_state == LobbyState_GOWORLD_LOADING) return;
  _lobby_state = LobbyState_GOWORLD_LOADING;
  PlayerData::Instance().saveBuildId = ParseWhole<std::int32_t>(location).value_or(kOpenWorldBuilding);
  SendSessionCheck(0, false, &GameStateLobby::OnWorldCheckSession);
}

void GameStateLobby::OnWorldCheckSession(SessionVerdict verdict, const Shared::Session_CheckAck& ack) {
  switch (verdict) {
    case SessionVerdict::Failed:
      _lobby_state = LobbyState_WEB;
      Root().ShowNetErrorPopup(ack.error);
      return;
    case SessionVerdict::Ended:
      _lobby_state = LobbyState_WEB;
      Page().WebCallLogOut([] { PlayerData::Instance().SetInitLoginData(); });
      return;
    case SessionVerdict::Valid:
      _lobby_state = LobbyState_GOWORLD_LOADING;
      RequestConnectInfo(&GameStateLobby::OnCompleteConnectInfo);
      return;
    case SessionVerdict::Refused:  // the road ends; the page may ask again
      _lobby_state = LobbyState_WEB;
      return;
  }
}

void GameStateLobby::OnCompleteConnectInfo(const Shared::Connect_InfoAck& ack) {
  Page().CloseLoading();
  if (ack.error != Shared::eError::None) {
    _lobby_state = LobbyState_WEB;
    ShowRoadError(ack.error);
    return;
  }
  GameManager::Instance().isAppUpdate = ack.recommended_update == 1;
  const bool iosBuild = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
  const std::string bundle = ack.BundleAddress(iosBuild).value_or(std::string());
  // The bundles become the game's code and texts: an address this build may
  // not fetch them from is never taken, and stops the road as on the title.
  const Data::GameSetMgr* settings = Data::GameSetMgr::Instance();
  const bool trusted = Network::TrustedAddress::IsHttpServer(bundle, settings == nullptr || settings->IsGameLive());
  if (Data::AssetbundleMgr* patcher = Data::AssetbundleMgr::Instance(); patcher != nullptr && trusted) {
    patcher->SetPatchUrl(bundle);
  }
  if (IsRoadClosed(ack)) return;
  if (!trusted) {
    _lobby_state = LobbyState_WEB;
    GameStateBase::ShowWebviewPop(Text("Version_Check"));
    return;
  }
  // Bundles of another address are patched by the title first.
  const std::string saved = Data::GameSetMgr::GetBundlePath();
  SetChangeState(!saved.empty() && saved == bundle ? GameStateLobbyState_ConnectWorld : GameStateLobbyState_GoTitle);
}

bool GameStateLobby::IsRoadClosed(const Shared::Connect_InfoAck& ack) {
  if (ack.recommended_update == 1) {
    _lobby_state = LobbyState_WEB;
    ShowUpdatePop();
    return true;
  }
  if (!ack.white_list_user && IsCheckBlock(ack.kr_time, ack.server_block_begin, ack.server_block_end)) {
    _lobby_state = LobbyState_WEB;
    ShowWebviewPop(Text(ack.ServerBlockMessage()));
    return true;
  }
  return false;
}

void GameStateLobby::GoTitle() {
  SetChangeState(none);
  if (engine::GameObject* manager = system::HierarchyMgr::Instance().common_webviewMgr()) manager->SetActive(false);
  GameStateMgr::Instance().SetGameState(STATE_TITLE);
}

void GameStateLobby::ConnectWorld() {
  _lobby_state = LobbyState_GOWORLD_LOADING;
  ConnectGameServer();
}

void GameStateLobby::OnConnectedGameServer() {
  if (isTest) return;
  SetChangeState(_saveGameStateLobbyState == GameStateLobbyState_PortalShopLoginConnectWorldServer
                     ? GameStateLobbyState_PortalShopLogin
                     : GameStateLobbyState_ConnectWorldLogin);
}

void GameStateLobby::OnConnectPlayerLogin() {
  const NetworkInfo& network = NetworkInfo::Instance();
  const PlayerData& player = PlayerData::Instance();
  Shared::Player_LoginReq req(kWorldProtocolVersion, engine::SystemInfo::deviceModel(),
                              engine::SystemInfo::operatingSystem(), network.session_key,
                              network.session_access_token);
  req.id = player.webLoginData.id;
  req.platform = player.platform;
  if (auto* patcher = Data::AssetbundleMgr::Instance()) patcher->LoadAssetBundleOptionGroup(2);
  net::NetProtocolMgr::Instance().Send<Shared::Player_LoginReq, Shared::Player_LoginAck>(
      std::move(req), Guarded(this, [this](Shared::ActionResultBase& ack) { OnPlayerLoginAck(ack); }));
}

void GameStateLobby::OnPlayerLoginAck(Shared::ActionResultBase& ack) {
  const auto* login = dynamic_cast<const Shared::Player_LoginAck*>(&ack);
  if (ack.error != Shared::eError::None || login == nullptr) {
    Root().ShowNetErrorPopup(ack.error);
    ReopenPage();
    // A hub left open would never announce itself again, and the next
    // request to enter the world would wait for it for ever.
    NetworkInfo::Instance().CloseGameServer();
    return;
  }
  PlayerData& player = PlayerData::Instance();
  player.SetPlayerData(*login);
  player.id = login->user_id;
  if (NetworkInfo::Instance().chat_server) NetworkInfo::Instance().chat_server->NetStart();
}

void GameStateLobby::OnConnectedChatServer() {
  const NetworkInfo& network = NetworkInfo::Instance();
  const PlayerData& player = PlayerData::Instance();
  net::NetProtocolMgr::Instance().ChatSend<Shared::Chat_LoginReq, Shared::Chat_LoginAck>(
      Shared::Chat_LoginReq(player.id, network.session_key, network.session_access_token),
      [](Shared::ActionResultBase&) {},  // a successful chat login needs nothing more
      Guarded(this, [this](Shared::eError) { OnChatLoginFailed(); }));
  // The road goes on without waiting for the chat login's answer.
  SetChangeState(player.avatars.empty() ? GameStateLobbyState_CharacterSelect : GameStateLobbyState_GoWorld);
}

void GameStateLobby::OnChatLoginFailed() {
  // The protocol manager has shown the error; the road is undone.
  const GameStateLobbyState pending = _gameStateLobbyState;
  const bool selecting =
      _saveGameStateLobbyState == GameStateLobbyState_CharacterSelect && pending != GameStateLobbyState_CharacterSelect;
  if (pending == GameStateLobbyState_GoWorld || pending == GameStateLobbyState_CharacterSelect) SetChangeState(none);
  ReopenPage();
  NetworkInfo::Instance().CloseServer();
  if (selecting) Root().uiRoot3D()->CloseUi(Common::Ui_Type::Ui_CharacterSelect);
  GameStateMgr& states = GameStateMgr::Instance();
  if (selecting || states.game_state != STATE_LOBBY) states.SetGameState(STATE_LOBBY);
}

void GameStateLobby::ReopenPage() {
  Root().CloseLoading();
  Page().CloseLoading();
  _lobby_state = LobbyState_WEB;
  // After a hand-over from the native login the page was never set up: it
  // is now, as at an ordinary entry, so the player has it to go on with.
  if (_isLoginHandOver) SetChangeState(GameStateLobbyState_WebviewInit);
}

void GameStateLobby::CharacterSelect() {
  // From here on the hand-over goes as the lobby's own road.
  _isLoginHandOver = false;
  SetStatusBar(false);
  SetScreenLandscape();
  Page().CloseWebview();
  _lobby_state = LobbyState_WEB;
  Ui::UiRoot& root = Root();
  root.CloseLoading();
  root.SetInitUi();
  // A first choice of avatar, not a change of avatar.
  if (Ui::UiBase* selection = root.UiOpen(Common::Ui_Type::Ui_CharacterSelect)) {
    selection->SetDataValue(std::any(false));
    selection->OpenUi();
  }
}

// ---- The portal-shop road

void GameStateLobby::OnPortalShopWebCallBack(Shared::eTradeType trade_type, std::uint32_t goods_id,
                                             std::int64_t amount) {
  _trade_type = trade_type;
  _goods_id = goods_id;
  _amount = amount;
  SetChangeState(GameStateLobbyState_PortalShopConnectInfo);
}

void GameStateLobby::OnPortalShopWebCallBack(std::uint32_t goods_id, std::int64_t amount) {
  OnPortalShopWebCallBack(Shared::eTradeType::PORTAL_PAY, goods_id, amount);
}

void GameStateLobby::OnPortalShopCompleteConnectInfo(const Shared::Connect_InfoAck& ack) {
  if (ack.error != Shared::eError::None) {
    ShowRoadError(ack.error);
    return;
  }
  if (IsRoadClosed(ack)) return;
  SetChangeState(GameStateLobbyState_PortalShopLoginConnectWorldServer);
}

void GameStateLobby::OnConnectPortalShopLogin() {
  _lobby_state = LobbyState_WEB;
  net::NetProtocolMgr::Instance().Send<Shared::Portal_Shop_LoginReq, Shared::Portal_Shop_LoginAck>(
      Shared::Portal_Shop_LoginReq(PlayerData::Instance().webLoginData.id,
                                   prefs::ProtectedPrefs::Get(GameManager::KEY_Session),
                                   prefs::ProtectedPrefs::Get(GameManager::KEY_Session_access_token),
                                   PlayerData::Instance().platform),
      Guarded(this, [this](Shared::ActionResultBase& ack) {
        if (ack.error != Shared::eError::None) {
          Root().ShowNetErrorPopup(ack.error);
          ReopenPage();
          return;
        }
        SetChangeState(GameStateLobbyState_PortalShopTradeConnect);
      }));
}

void GameStateLobby::OnConnectPortalTrade() {
  net::NetProtocolMgr::Instance().Send<Shared::Portal_TradeReq, Shared::Portal_TradeAck>(
      Shared::Portal_TradeReq(_trade_type, _goods_id, _amount), Guarded(this, [this](Shared::ActionResultBase& ack) {
        // Whatever the answer, the purchase is over.
        SetChangeState(GameStateLobbyState_PortalShopTradeConnectComplete);
        Page().CloseLoading();
        const auto* trade = dynamic_cast<const Shared::Portal_TradeAck*>(&ack);
        if (ack.error != Shared::eError::None || trade == nullptr) {
          ShowRoadError(ack.error);
          return;
        }
        // The page's record holds 32-bit numbers: a larger holding shows as
        // the largest one, never as a cut-off (negative) number.
        const auto count = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            trade->remains, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        const Data::callBuyItem bought{static_cast<std::int32_t>(trade->item_id), count, 0, 0};
        Page().SendWebviewData("callBackBuyItem", bought);
        NetworkInfo::Instance().CloseGameServer();
      }));
}

// The hub closed after a completed purchase: the road is done.
void GameStateLobby::OnCloseGameServer() {
  if (_saveGameStateLobbyState == GameStateLobbyState_PortalShopTradeConnectComplete) SetChangeState(none);
}

void GameStateLobby::TestConnectP() {
  isTest = true;
  ConnectGameServer();
}

void GameStateLobby::TestCloseP() { NetworkInfo::Instance().CloseGameServer(); }

}  // namespace zarvo::vrell::GameManager
