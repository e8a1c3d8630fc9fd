#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "src/core/game_state_base.h"
#include "src/data/web_records.h"
#include "src/net/messages/session_messages.h"
#include "src/net/messages/shared_enums.h"

namespace zarvo::vrell::GameManager {

enum class LobbyState : std::int32_t {
  LobbyState_WEB = 0,  // the page is in charge; the back key works
  LobbyState_EXIT = 1,
  LobbyState_LOADING = 2,
  LobbyState_GOWORLD_LOADING = 3,  // the road to the world runs
};

// The lobby's chart: each value is one step the next fixed tick runs.
enum class GameStateLobbyState : std::int32_t {
  none = 0,
  GameStateLobbyState_NW_EnterConnectInfo = 1,
  GameStateLobbyState_GetPushToken = 2,
  GameStateLobbyState_SendPushToken = 3,
  GameStateLobbyState_WebviewInit = 4,
  GameStateLobbyState_EnterSessionCheck = 5,
  GameStateLobbyState_EnterReSessionCheck = 6,
  GameStateLobbyState_Logout = 7,
  GameStateLobbyState_WebviewLogout = 8,
  GameStateLobbyState_WebviewCallBackLogin = 9,
  GameStateLobbyState_WebviewDataGoLogin = 10,
  GameStateLobbyState_SessionDataGoLogin = 11,
  GameStateLobbyState_ExitUiOn = 12,
  GameStateLobbyState_GoWorldSessionCheck = 13,
  GameStateLobbyState_ActionPushData = 14,
  GameStateLobbyState_ServerBlockTime = 15,
  GameStateLobbyState_VersionUpdate = 16,
  GameStateLobbyState_ConnectInfoWorld = 17,
  GameStateLobbyState_ConnectWorld = 18,
  GameStateLobbyState_ConnectChat = 19,
  GameStateLobbyState_ConnectWorldLogin = 20,
  GameStateLobbyState_GoWorld = 21,
  GameStateLobbyState_CharacterSelect = 22,
  GameStateLobbyState_WebviewSendToken = 23,
  GameStateLobbyState_PortalShopConnectInfo = 24,
  GameStateLobbyState_PortalShopLoginConnectWorldServer = 25,
  GameStateLobbyState_PortalShopLogin = 26,
  GameStateLobbyState_PortalShopTradeConnect = 27,
  GameStateLobbyState_PortalShopTradeConnectComplete = 28,
  GameStateLobbyState_GoTitle = 29,
};

// The lobby's exit question: confirm quits, cancel returns to the page.
class GameStateLobbyExit : public engine::Component {
 public:
  using Action = std::function<void()>;

  GameStateLobbyExit() : Component(false) {}

  // The panel's widget tree on root: the buttons "btnConfirm" and "btnCancel".
  static GameStateLobbyExit& Build(engine::GameObject& root);

  void OnClickConfrim();
  void OnClickCancel();

  Action _actConfirm;
  Action _actCancel;
};

// The lobby (state LOBBY): hosts the lobby page, restores and checks the
// stored session, hands sign-ins to the web-login state, registers the push
// token, serves the page's SMS requests, runs the road to the world and books
// the web shop's purchases through the world hub. Its flow is a chart of
// one-shot steps: handlers and replies only store the next step, and the next
// fixed tick takes it and runs exactly that step.
class GameStateLobby : public GameStateBase {
 public:
  void Init() override;
  void EnterState() override;
  void LeaveState() override;
  // Runs the pending step.
  void StateUpdate(float dt) override;
  // Every frame: the device's back key.
  void StateUpdate() override;
  void OnClosedGameServer() override;
  // The page's "appGameStart": the road to the world, at the building the
  // location names (11 unless it is a number).
  void GoWorld(const std::string& location) override;

  // The device's back key went down: the exit question, or back to the page.
  // Only while the page is in charge and LOBBY is current.
  void OnBackKey();

  // The page's messages, routed here by the page manager.
  void ManualLoginBeforeConnectInfo(const Data::callAppLogIn& data);
  void ConnectAuthNumber(const Data::callAuthNumber& data);
  void ConnectAuthNumberCheck(const Data::callAuthNumberCheck& data);

  // A web-shop purchase to book through the world hub; the page hears the
  // result as "callBackBuyItem". Without a kind it is a portal payment.
  void OnPortalShopWebCallBack(Shared::eTradeType trade_type, std::uint32_t goods_id, std::int64_t amount);
  void OnPortalShopWebCallBack(std::uint32_t goods_id, std::int64_t amount);
  // Developer tests of the portal road: a bare world-hub connection that the
  // lobby leaves alone from then on, and its close.
  void TestConnectP();
  void TestCloseP();

  // Sets the pending and the saved step.
  void SetChangeState(GameStateLobbyState state);
  // The native login's integration screens opened the world hub themselves:
  // the lobby becomes current and takes the road over at the world login,
  // without setting its page up. `id` names the account when no login record
  // does. False when a developer test owns the hub.
  bool TakeOverWorldLogin(const std::string& id);

  GameStateLobbyState pendingState() const { return _gameStateLobbyState; }
  GameStateLobbyState savedState() const { return _saveGameStateLobbyState; }
  LobbyState lobbyState() const { return _lobby_state; }
  bool isServerBlockTime() const { return _isServerBlockTime; }

  engine::Handle<GameStateLobbyExit> _gameStateExit;
  bool IsTokenSend = false;  // registered with the login server in this run
  bool IsStartWeb = false;   // the page has been set up once in this run
  bool isExit = false;       // the exit question is showing
  bool isTest = false;       // a developer test owns the world hub: its connection is ignored for the run

 private:
  // What a session check (with at most one re-issue) came to.
  enum class SessionVerdict { Failed, Valid, Ended, Refused };
  using SessionDone = void (GameStateLobby::*)(SessionVerdict verdict, const Shared::Session_CheckAck& ack);
  using ConnectInfoDone = void (GameStateLobby::*)(const Shared::Connect_InfoAck& ack);

  // Posts to the login server; `done` runs only while the lobby exists.
  // Without an HTTP client the answer is a transfer failure.
  template <class TReq, class TAck>
  void Post(TReq req, std::function<void(TAck& ack)> done);
  void RequestConnectInfo(ConnectInfoDone done);

  void RunStep(GameStateLobbyState step);

  // Step 4.
  void WebviewInit();
  // Step 1 and its reply.
  void OnAutoLoginBeforeCompleteConnectInfo(const Shared::Connect_InfoAck& ack);
  // Steps 5 and 13: the stored session, checked.
  void CheckSessionState();
  void OnActionTokenState(SessionVerdict verdict, const Shared::Session_CheckAck& ack);
  // Session_CheckReq with the stored tokens; a re-issue demand is answered
  // once with a re-issue, and a second one counts as refused. Valid answers'
  // tokens are taken.
  void SendSessionCheck(std::int32_t tokenReqType, bool reissued, SessionDone done);
  // Step 7.
  void Logout();
  // Step 9.
  void WebviewCallBackLogin();
  // Step 11.
  void SessionDataGoLogin();
  void OnManualLoginBeforeCompleteConnectInfo(const Shared::Connect_InfoAck& ack);
  // Steps 2, 3 and 14.
  engine::Routine GetTokenAsync();
  void ConnecntSendToekn(const std::string& token);
  void ActionPushData();

  // The road to the world.
  void OnWorldCheckSession(SessionVerdict verdict, const Shared::Session_CheckAck& ack);
  void OnCompleteConnectInfo(const Shared::Connect_InfoAck& ack);
  void ConnectWorld();
  void OnConnectPlayerLogin();
  void OnPlayerLoginAck(Shared::ActionResultBase& ack);
  void OnConnectedGameServer();
  void OnConnectedChatServer();
  void OnChatLoginFailed();
  void CharacterSelect();
  void GoTitle();
  // An update demand or the maintenance window ends a road on the page.
  bool IsRoadClosed(const Shared::Connect_InfoAck& ack);

  // The portal-shop road: steps 24, 26 and 27, and the world hub's close.
  void OnPortalShopCompleteConnectInfo(const Shared::Connect_InfoAck& ack);
  void OnConnectPortalShopLogin();
  void OnConnectPortalTrade();
  void OnCloseGameServer();
  // The road stopped: both covers close and the page takes requests again.
  void ReopenPage();
  void CloseExitPanel();

  LobbyState _lobby_state = LobbyState::LobbyState_WEB;
  // Entered from the native login at the world login: the page has not been
  // set up, so a road that stops sets it up rather than leave nothing shown.
  bool _isLoginHandOver = false;
  Data::callAppLogIn _sendLoginData;
  // A sign-in of the page runs, from its connect info until the web login
  // returns to the lobby: a second one would reuse the record whose password
  // the first took, and its refusal would forget the session the first stored.
  bool _isPageSignInOn = false;
  bool _isServerBlockTime = false;
  std::string _serverBlockMsg;  // the window's notice, shown when a session check fails inside it
  GameStateLobbyState _gameStateLobbyState = GameStateLobbyState::none;
  GameStateLobbyState _saveGameStateLobbyState = GameStateLobbyState::none;
  Data::callAuthNumber _webAuthnumber;
  bool _isAuthNumberOn = false;  // the page's SMS code request is out: a second sends no second text
  bool _isAuthNumberCheckOn = false;  // the page's code check is out: a second is not sent
  Data::callAuthNumberCheck _webcheckData;
  // The pending portal-shop purchase.
  Shared::eTradeType _trade_type = Shared::eTradeType::NONE;
  std::uint32_t _goods_id = 0;
  std::int64_t _amount = 0;
};

}  // namespace zarvo::vrell::GameManager
