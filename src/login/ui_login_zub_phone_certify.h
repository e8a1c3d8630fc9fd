#pragma once

#include <string>

#include "src/login/ui_login_certify_base.h"

namespace zarvo::vrell::GameManager {

// Integration account, second screen: the code for the account's own
// number, then the new password.
class UiLoginZubPhoneCertify : public UiLoginCertifyBase {
 public:
  static UiLoginZubPhoneCertify& Build(engine::GameObject& root);

  void EnterUi() override;

 protected:
  Shared::eSMSReqType ResendType() const override { return Shared::eSMSReqType::Intergration; }
  std::string PhoneToSend() override { return _strPhoneNumber; }
  // Only an empty code is refused here.
  bool IsCheckTextinput(const std::string& code) const override { return !code.empty(); }
  // The server's own code is shown.
  void OnRejected(Shared::eError error) override;
  void OnAccepted() override;
  void ReturnToPhone() override;
};

}  // namespace zarvo::vrell::GameManager
