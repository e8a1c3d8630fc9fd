#pragma once

#include "src/login/ui_login_certify_base.h"
#include "src/net/messages/shared_enums.h"

namespace zarvo::vrell::GameManager {

// Password reset, second screen: the code, then the password screen that
// fits the account kind the server reported.
class UiLoginPwResetPhoneCertify : public UiLoginCertifyBase {
 public:
  static UiLoginPwResetPhoneCertify& Build(engine::GameObject& root);

  // A new window forgets the account kind; the opener sets it again.
  void EnterUi() override;

  Shared::eUserTyep user_type = Shared::eUserTyep::None;

 protected:
  Shared::eSMSReqType ResendType() const override { return Shared::eSMSReqType::Password_Forget; }
  void OnResent(const Shared::AuthSMSAck& ack) override;
  void OnRejected(Shared::eError error) override;
  void OnAccepted() override;
  void ReturnToPhone() override;
};

}  // namespace zarvo::vrell::GameManager
