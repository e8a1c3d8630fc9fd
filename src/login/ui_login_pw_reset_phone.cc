#include "src/login/ui_login_pw_reset_phone.h"

#include "src/login/ui_login_pw_reset_phone_certify.h"

namespace zarvo::vrell::GameManager {

UiLoginPwResetPhone& UiLoginPwResetPhone::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiLoginPwResetPhone>();
  screen.BuildWidgets(root);
  return screen;
}

void UiLoginPwResetPhone::OnSent(const std::string& phone, const Shared::AuthSMSAck& ack) {
  if (auto* certify = ChangeUi<UiLoginPwResetPhoneCertify>(UiLoginType::UiLoginType_PwReset_Phone_Certify)) {
    certify->SetSendData(phone);
    certify->user_type = ack.user_type;
  }
}

}  // namespace zarvo::vrell::GameManager
