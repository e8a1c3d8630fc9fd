#pragma once

#include <string>

#include "src/login/ui_login_child_base.h"
#include "src/net/messages/session_messages.h"

namespace zarvo::vrell::GameManager {

// The sign-in title screen: its touch checks the servers once (connect info,
// update demand, maintenance window) and opens the login screen; its two
// video buttons play the title videos.
class UiLoginTitle : public UiLoginChildBase {
 public:
  // Under `root`: "btnTouch", "btnVideo1" and "btnVideo2".
  static UiLoginTitle& Build(engine::GameObject& root);

  void EnterUi() override {}
  void ExitUi() override {}
  void OnClickBack() override {}

  void OnTouchStartTitle();
  void OnClickVideo1();
  void OnClickVideo2();
  void OnCompleteConnectInfo(const Shared::Connect_InfoAck& ack);

 private:
  void ShowUpdatePopup();
};

}  // namespace zarvo::vrell::GameManager
