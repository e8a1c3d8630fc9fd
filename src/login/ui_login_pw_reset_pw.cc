#include "src/login/ui_login_pw_reset_pw.h"

namespace zarvo::vrell::GameManager {

UiLoginPwResetPw& UiLoginPwResetPw::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiLoginPwResetPw>();
  screen.BuildWidgets(root);
  screen.Bind(root, "btnBack", {-300, 400}, &UiLoginPwResetPw::OnClickBack);
  return screen;
}

void UiLoginPwResetPw::OnClickBack() { ShowBackLayer("Popup_Iayerback_Login_exit", UiLoginType::UiLoginType_Base); }

void UiLoginPwResetPw::OnPasswordSet(const std::string& pw) {
  if (UiLoginMgr* mgr = Mgr()) mgr->SetSavePw(pw);
  ShowLoading();
  Post<Shared::Password_ChangeReq, Shared::Password_ChangeAck>(
      Shared::Password_ChangeReq(kLoginNationNo, _strId, pw),
      [this](Shared::Password_ChangeAck& ack) { OnCompleteRetPassWord(ack); });
}

void UiLoginPwResetPw::OnCompleteRetPassWord(const Shared::Password_ChangeAck& ack) {
  CloseLoading();
  if (ack.error != Shared::eError::None) {
    ErrorRequest(ack.error);
    EnterUi();
    return;
  }
  Warn("Popup_Iayerback_Common_Title", "Popup_Change_Password_Complete");
  UiLoginMgr::set_strSaveFixedUserPhoneNumber(_strId);
  if (UiLoginMgr* mgr = Mgr()) UiLoginMgr::set_strSaveFixedUserPw(mgr->strSavePw);
  OpenLoginUi(UiLoginType::UiLoginType_Base);
}

}  // namespace zarvo::vrell::GameManager
