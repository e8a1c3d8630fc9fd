#pragma once

#include <cstddef>
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "src/login/ui_login_child_base.h"
#include "src/net/messages/session_messages.h"

namespace zarvo::vrell::GameManager {

// The phone screens of the sign-up and the password reset: the number typed,
// the request button enabled from nine characters, the code asked for.
class UiLoginPhoneBase : public UiLoginChildBase {
 public:
  static constexpr std::size_t ButtonOnTextCnt = 9;

  // Under `root`: the input "_inputPhoneNumber" and the buttons
  // "_btnConfirmPhoneNumber" and "btnBack".
  void BuildWidgets(engine::GameObject& root);

  void SetInitUi() override;
  void EnterUi() override;
  void ExitUi() override;
  // Straight back to the login screen.
  void OnClickBack() override;

  void OnInputTextChange(const std::string& text);
  void OnClickReqNumber();
  // The number put back after the code screen's window ended.
  void SetPhoneNumber(const std::string& phone);

  engine::Handle<engine::ui::InputField> _inputPhoneNumber;
  engine::Handle<engine::ui::Button> _btnConfirmPhoneNumber;

 protected:
  virtual Shared::eSMSReqType RequestType() const = 0;
  // The code went out for the number.
  virtual void OnSent(const std::string& phone, const Shared::AuthSMSAck& ack) = 0;

 private:
  void OnCompleteRequestNumber(const std::string& phone, const Shared::AuthSMSAck& ack);
};

}  // namespace zarvo::vrell::GameManager
