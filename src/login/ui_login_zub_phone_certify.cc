/*
 * Handles the code-entry step between the phone number screen and the password screen.
 * _strPhoneNumber is what moves through it: an accepted code passes it to the login manager and
 * the password screen, and going back returns it to the number screen. Each hand-over depends on
 * ChangeUi giving back the target screen.
 */
#include "src/login/ui_login_zub_phone_certify.h"

#include "src/login/ui_login_zub_phone.h"
#include "src/login/ui_login_zub_pw_setting.h"

namespace zarvo::vrell::GameManager {

UiLoginZubPhoneCertify& UiLoginZubPhoneCertify::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiLoginZubPhoneCertify>();
  screen.BuildWidgets(root);
  return screen;
}

void UiLoginZubPhoneCertify::EnterUi() {
  SetInitData();
  UiLoginCertifyBase::EnterUi();
}

void UiLoginZubPhoneCertify::OnRejected(Shared::eError error) {
  EnterUi();
  ErrorRequest(error);
}

void UiLoginZubPhoneCertify::OnAccepted() {
  if (UiLoginMgr* mgr = Mgr()) mgr->SetSavePhone(_strPhoneNumber);
  if (auto* pw = ChangeUi<UiLoginZubPwSetting>(UiLoginType::UILoginType_Zub_PW_Setting)) {
    pw->_strId = _strPhoneNumber;
    // Set explicitly, because ConnectPwSetting picks its request by this flag: false sends the new
    // password under the user number.
    pw->isChangePW = false;
  }
}

void UiLoginZubPhoneCertify::ReturnToPhone() {
  if (auto* phone = ChangeUi<UiLoginZubPhone>(UiLoginType::UILoginType_Zub_Phone)) phone->SetSenderData(_strPhoneNumber);
}

}  // namespace zarvo::vrell::GameManager
