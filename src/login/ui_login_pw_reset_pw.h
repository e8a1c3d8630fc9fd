#pragma once

#include <string>

#include "src/login/ui_login_create_pw.h"
#include "src/net/messages/session_messages.h"

namespace zarvo::vrell::GameManager {

// Password reset, last screen: the new password for the certified number.
class UiLoginPwResetPw : public UiLoginPwBase {
 public:
  static UiLoginPwResetPw& Build(engine::GameObject& root);

  void OnClickBack() override;

  // The account's phone number; it stays for a second attempt.
  std::string _strId;

 protected:
  void OnPasswordSet(const std::string& pw) override;

};

}  // namespace zarvo::vrell::GameManager
