#pragma once

#include <string>

#include "src/login/ui_login_phone_base.h"

namespace zarvo::vrell::GameManager {

// Password reset, first screen: the phone number of the account.
class UiLoginPwResetPhone : public UiLoginPhoneBase {
 public:
  static UiLoginPwResetPhone& Build(engine::GameObject& root);

 protected:
  Shared::eSMSReqType RequestType() const override { return Shared::eSMSReqType::Password_Forget; }
  // The code screen learns the number and the account kind.
  void OnSent(const std::string& phone, const Shared::AuthSMSAck& ack) override;
};

}  // namespace zarvo::vrell::GameManager
