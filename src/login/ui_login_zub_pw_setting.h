#pragma once

#include <string>

#include "src/login/ui_login_create_pw.h"
#include "src/net/messages/session_messages.h"

namespace zarvo::vrell::GameManager {

// Integration account, password screen: a new password for the account just
// signed in (new mode), or a changed one after a reset (change mode).
class UiLoginZubPwSetting : public UiLoginPwBase {
 public:
  static UiLoginZubPwSetting& Build(engine::GameObject& root);

  void OnClickBack() override;
  void ConnectPwSetting();

  std::string _strId;
  std::string _strPw;
  bool isChangePW = false;

 protected:
  void OnPasswordSet(const std::string& pw) override;
  void OnPasswordRefused() override { _strPw.clear(); }

 private:
  void OnCompletePwSetting(const Shared::Intergration_NewPasswordAck& ack);
};

// The world hub's connection starts behind the loading cover; the lobby
// hears of it.
void StartWorldHub();
// A user number that does not parse: the warning, then the login screen.
void WarnUsn(UiLoginChildBase& screen);

}  // namespace zarvo::vrell::GameManager
