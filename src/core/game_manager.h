#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/event.h"
#include "src/core/singleton_mono.h"

namespace zarvo::vrell::Common {
class WebViewUiMgr;
}  // namespace zarvo::vrell::Common

namespace zarvo::vrell::GameManager {

// The web view a page message came from: the lobby's page or one of the two pages inside the
// world (the partner bank's chat page and the exchange page). Pages do not say who they are;
// the view they run in does.
enum class PageOrigin { Lobby, WorldTalk, Exchange };

// The application root. When first activated, before its first frame, it
// switches the state machine to TITLE; it has no ticks of its own.
class GameManager : public zarvo::vrell::Util::SingletonMono<GameManager> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.GameManager.GameManager";

  // Names of the protected-store entries of the session key and tokens.
  static constexpr const char* KEY_Session = "KEY_Session";
  static constexpr const char* KEY_Session_access_token = "KEY_Session_access_token";
  static constexpr const char* KEY_Session_refresh_access_token = "KEY_Session_refresh_access_token";

  // The connect-info reply recommended an update.
  bool isAppUpdate = false;
  // The account was withdrawn; the lobby reads and clears it.
  bool isDeleteUser = false;

  // Splits a page message once, at its first "://?": the name is the text
  // before it, the parameter everything after it (a later separator belongs to
  // the parameter); without a separator the whole text is the name and the
  // parameter is empty.
  static std::pair<std::string, std::string> SplitPageMessage(std::string_view text);
  // The web view's page-message handler: hands the view, name and parameter to
  // the web-view manager through the sink it registered at assembly.
  void OnResWebviewMessage(std::string_view text, PageOrigin origin);
  void OnWebvuewLoadEnd() {}
  using PageMessageSink =
      std::function<void(PageOrigin origin, const std::string& name, const std::string& param)>;
  void SetPageMessageSink(PageMessageSink sink) { page_message_sink_ = std::move(sink); }

  // The web-view bridge, as GameStateBase::GetWebviewMgr finds it; defined
  // with the bridge in the web-view library.
  static Common::WebViewUiMgr* GetWebviewMgr();

  // The page function that receives the answer to an app call, or none.
  static std::optional<std::string> GetWebCallBackFuncName(std::string_view typeName);

  // Raised when the application resumes while LOBBY is current (outside the
  // desktop editor); the player data clears its web-login move mark on it.
  engine::Event<> resumedInLobby;

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  PageMessageSink page_message_sink_;
};

}  // namespace zarvo::vrell::GameManager
