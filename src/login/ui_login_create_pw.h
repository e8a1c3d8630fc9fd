#pragma once

#include <string>

#include "platform/engine/object.h"
#include "platform/ui/input_field.h"
#include "src/login/ui_login_child_base.h"

namespace Shared {
struct Password_ChangeAck;
}

namespace zarvo::vrell::GameManager {

// The password screens' shared part: the password twice, the rule and the
// repetition checked before the password goes anywhere.
class UiLoginPwBase : public UiLoginChildBase {
 public:
  // Under `root`: the inputs "_inputPw" and "_inputRePw" and the button "btnConfirm".
  void BuildWidgets(engine::GameObject& root);

  void EnterUi() override;
  void ExitUi() override;
  void OnClickSetPw();

  engine::Handle<engine::ui::InputField> _inputPw;
  engine::Handle<engine::ui::InputField> _inputRePw;

 protected:
  // Both checks passed.
  virtual void OnPasswordSet(const std::string& pw) = 0;
  // A check failed; nothing was kept.
  virtual void OnPasswordRefused() {}
  // The answer to a changed password of the account `id`: the error and the
  // screen again, or the notice and the login screen with the new password.
  void OnCompleteRetPassWord(const Shared::Password_ChangeAck& ack, const std::string& id);
};

// Sign-up, third screen: the password kept for the sign-up request.
class UiLoginCreatePw : public UiLoginPwBase {
 public:
  static UiLoginCreatePw& Build(engine::GameObject& root);
  void OnClickBack() override {}

 protected:
  void OnPasswordSet(const std::string& pw) override;
};

}  // namespace zarvo::vrell::GameManager
