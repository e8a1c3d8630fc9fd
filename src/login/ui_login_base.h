#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/input_field.h"
#include "src/login/ui_login_child_base.h"
#include "src/net/http_action_result.h"
#include "src/net/messages/session_messages.h"

namespace zarvo::vrell::GameManager {

enum class LoginEventState : std::int32_t {
  none = 0,
  LoginEventState_LoginStart = 1,
  LoginEventState_LoginConnect = 2,
  LoginEventState_LoginEnd = 3,
};

// The sign-in with phone number and password. A successful reply goes where
// its login state says: into the lobby for a finished account, to the
// integration screens for an account that still has a step to take.
class UiLoginBase : public UiLoginChildBase {
 public:
  // Under `root`: the inputs "_inputID" and "_inputPW", the buttons
  // "btnLogin", "btnCreate" and "btnFindPW".
  static UiLoginBase& Build(engine::GameObject& root);

  // The stored credentials fill the inputs.
  void EnterUi() override;
  void ExitUi() override;
  void OnClickBack() override {}

  void OnClickLogin();
  void OnClickCreate();
  void OnClickFindPW();
  void OnLoginComplete(const std::string& error, Shared::LoginAck& ack, Shared::HttpActionResult& rest);
  void ActChangeLoginState(const Shared::LoginAck& ack);

  engine::Handle<engine::ui::InputField> _inputID;
  engine::Handle<engine::ui::InputField> _inputPW;
  LoginEventState _loginEventState = LoginEventState::none;

 private:
  void ActLoginComplete();

  // What the running request was sent with; the inputs are cleared when the
  // reply leads to another screen.
  std::string _sentId;
  std::string _sentPw;
};

}  // namespace zarvo::vrell::GameManager
