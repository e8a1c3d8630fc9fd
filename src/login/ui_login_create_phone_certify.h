#pragma once

#include "src/login/ui_login_certify_base.h"

namespace zarvo::vrell::GameManager {

// Sign-up, second screen: the SMS code within its window.
class UiLoginCreatePhoneCertify : public UiLoginCertifyBase {
 public:
  static UiLoginCreatePhoneCertify& Build(engine::GameObject& root);

 protected:
  Shared::eSMSReqType ResendType() const override { return Shared::eSMSReqType::Login; }
  void OnAccepted() override;
  void ReturnToPhone() override;
};

}  // namespace zarvo::vrell::GameManager
