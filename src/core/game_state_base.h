#pragma once

#include <functional>
#include <string>

#include "platform/engine/engine.h"
#include "src/core/game_state.h"

namespace Shared {
struct Connect_InfoAck;
struct HttpActionResult;
}  // namespace Shared

namespace zarvo::vrell::Common {
class WebViewUiMgr;
}  // namespace zarvo::vrell::Common

namespace zarvo::vrell::GameManager {

// Base of the state components, one on each state root of the scene. Only the
// current state's object is active, so only it is ticked: the per-frame tick
// reaches StateUpdate(), the fixed-step tick StateUpdate(dt).
class GameStateBase : public engine::Component {
 public:
  virtual void Init() {}
  // Activates the state's object and forgets the last server verdict.
  virtual void EnterState();
  // Deactivates the state's object.
  virtual void LeaveState();
  virtual void StartState() {}
  virtual void StateUpdate(float dt) {}
  virtual void StateUpdate() {}
  virtual void OnClosedGameServer() {}
  virtual void GoWorld(const std::string& location) {}

  ServerState serverState() const { return _serverState; }

  // True strictly inside the window: after its start and before its end.
  static bool IsCheckBlock(const engine::DateTime& serverTime, const engine::DateTime& blockTime,
                           const engine::DateTime& blockEndTime);

  // Shows or hides the Android status bar (full screen when hidden), only on
  // Android and only when the configuration lets the states toggle it.
  static void SetStatusBar(bool isOn);
  // Whether the configuration lets the states toggle the status bar; the
  // assembly installs the client configuration's switch. Without it, or
  // before the configuration is registered, the answer is no.
  static void SetStatusBarConfig(std::function<bool()> isStatusBarOnOff);

  // Both landscape orientations allowed, both portrait ones forbidden.
  static void SetScreenAutorotateLandscape();
  static void SetScreenPortrait();
  // Landscape-left, then auto-rotation.
  static void SetScreenLandscape();
  // All four auto-rotation flags off.
  static void SetScreenAutorotateReset();
  // The quality level, at most the last one.
  static void SetQuality(int lv);
  static int GetQuality();

  // The addresses ShowUpdateView opens: settings of the build.
  struct UpdateViewAddresses {
    std::string android_store = "market://details?id=com.zarvo.vrell";
    std::string ios_store = "itms-apps://apps.apple.com/app/vrell";
    std::string web_page = "https://vrell.example/";
  };
  static UpdateViewAddresses& updateViewAddresses();
  // Opens the store page of the device's platform, else the product's web page.
  static void ShowUpdateView();

  // Asks the manager server for the connect info (the application version
  // goes with it) and hands the answer to `ack`; without any network, shows
  // the version-check warning whose button quits, and sends nothing. Defined
  // with the HTTP road in the network library, which the states link.
  using ConnectInfoCallback =
      std::function<void(const std::string& error, Shared::Connect_InfoAck& ack, Shared::HttpActionResult& rest)>;
  static void OnConnectInfo(ConnectInfoCallback ack);

  // Asks the web page to show its error pop-up with `msg`. The web-view
  // manager installs how at assembly; until then nothing is shown.
  static void ShowWebviewPop(const std::string& msg);
  static void SetWebviewPopSink(std::function<void(const std::string& msg, bool isUpdate)> showWebPop);

  // The web-view bridge on the scene's "WebviewMgr" object, or null. Defined
  // with the bridge in the web-view library, which the states link.
  static Common::WebViewUiMgr* GetWebviewMgr();

 protected:
  // The first activation runs Init, once per component.
  void Awake() override { Init(); }
  void FixedUpdate() override { StateUpdate(engine::Time::fixedDeltaTime()); }
  void Update() override { StateUpdate(); }

  ServerState _serverState = ServerState_none;
};

}  // namespace zarvo::vrell::GameManager
