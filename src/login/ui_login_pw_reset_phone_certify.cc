#include "src/login/ui_login_pw_reset_phone_certify.h"

#include "src/login/ui_login_pw_reset_phone.h"
#include "src/login/ui_login_pw_reset_pw.h"
#include "src/login/ui_login_zub_pw_setting.h"

namespace zarvo::vrell::GameManager {

UiLoginPwResetPhoneCertify& UiLoginPwResetPhoneCertify::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiLoginPwResetPhoneCertify>();
  screen.BuildWidgets(root);
  return screen;
}

void UiLoginPwResetPhoneCertify::EnterUi() {
  UiLoginCertifyBase::EnterUi();
  user_type = Shared::eUserTyep::None;
}

void UiLoginPwResetPhoneCertify::OnResent(const Shared::AuthSMSAck& ack) {
  EnterUi();
  user_type = ack.user_type;
}

void UiLoginPwResetPhoneCertify::OnRejected(Shared::eError error) {
  // The account is the same one after a mistyped code.
  const Shared::eUserTyep kept = user_type;
  UiLoginCertifyBase::OnRejected(error);
  user_type = kept;
}

void UiLoginPwResetPhoneCertify::OnAccepted() {
  switch (user_type) {
    case Shared::eUserTyep::Intergration:
      if (auto* pw = ChangeUi<UiLoginZubPwSetting>(UiLoginType::UILoginType_Zub_PW_Setting)) {
        pw->_strId = _strPhoneNumber;
        pw->isChangePW = true;
      }
      break;
    case Shared::eUserTyep::None:
      if (auto* pw = ChangeUi<UiLoginPwResetPw>(UiLoginType::UiLoginType_PwReset_Pw)) pw->_strId = _strPhoneNumber;
      break;
  }
}

void UiLoginPwResetPhoneCertify::ReturnToPhone() {
  if (auto* phone = ChangeUi<UiLoginPwResetPhone>(UiLoginType::UiLoginType_PwReset_Phone)) {
    phone->SetPhoneNumber(_strPhoneNumber);
  }
}

}  // namespace zarvo::vrell::GameManager
