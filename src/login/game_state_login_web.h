#pragma once

#include <string>

#include "src/core/game_state_base.h"
#include "src/net/http_action_result.h"
#include "src/net/messages/session_messages.h"

namespace zarvo::vrell::GameManager {

// The web login (state LOBBYWEB): one sign-in with an id and a password for
// the lobby page. It posts LoginReq, takes the reply apart, builds the login
// record the lobby hands to the page and returns to the lobby whatever the
// outcome. It has no chart and no per-tick work.
class GameStateLoginWeb : public GameStateBase {
 public:
  // Starts a sign-in; `func` is the page function that gets the login record.
  // An automatic sign-in (with the stored session's credentials) keeps the
  // stored session; a manual one replaces it with the reply's.
  void OnConnectLogin(const std::string& id, const std::string& pw, const std::string& func, bool isAuto);
  void OnLoginComplete(const std::string& error, Shared::LoginAck& ack, Shared::HttpActionResult& rest);

  std::string strId;
  std::string strFunc;

 private:
  void OnLoginFailed(const Shared::LoginAck& ack);
  void OnLoginSucceeded(Shared::LoginAck& ack);

  bool _isAuto = false;
};

}  // namespace zarvo::vrell::GameManager
