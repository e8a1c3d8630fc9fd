#include "src/login/ui_login_pw_reset_pw.h"

namespace zarvo::vrell::GameManager {

UiLoginPwResetPw& UiLoginPwResetPw::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiLoginPwResetPw>();
  screen.BuildWidgets(root);
  screen.Bind(root, "btnBack", LoginLayout::Back(), &UiLoginPwResetPw::OnClickBack);
  return screen;
}

void UiLoginPwResetPw::OnClickBack() { ShowBackLayer("Popup_Iayerback_Login_exit", UiLoginType::UiLoginType_Base); }

void UiLoginPwResetPw::OnPasswordSet(const std::string& pw) {
  if (UiLoginMgr* mgr = Mgr()) mgr->SetSavePw(pw);
  ShowLoading();
  Post<Shared::Password_ChangeReq, Shared::Password_ChangeAck>(
      Shared::Password_ChangeReq(kLoginNationNo, _strId, pw),
      [this](Shared::Password_ChangeAck& ack) { OnCompleteRetPassWord(ack, _strId); });
}

}  // namespace zarvo::vrell::GameManager
