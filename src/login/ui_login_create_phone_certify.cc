#include "src/login/ui_login_create_phone_certify.h"

#include "src/login/ui_login_create_phone.h"

namespace zarvo::vrell::GameManager {

UiLoginCreatePhoneCertify& UiLoginCreatePhoneCertify::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiLoginCreatePhoneCertify>();
  screen.BuildWidgets(root);
  return screen;
}

void UiLoginCreatePhoneCertify::OnAccepted() {
  Warn("Popup_Iayerback_Common_Title", "Popup_Welcome_Morvane");
  OpenLoginUi(UiLoginType::UiLoginType_Create_PW);
}

void UiLoginCreatePhoneCertify::ReturnToPhone() {
  if (auto* phone = ChangeUi<UiLoginCreatePhone>(UiLoginType::UiLoginType_Create_Phone)) {
    phone->SetPhoneNumber(_strPhoneNumber);
  }
}

}  // namespace zarvo::vrell::GameManager
