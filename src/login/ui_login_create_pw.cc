#include "src/login/ui_login_create_pw.h"

#include "src/login/ui_login_mgr.h"
#include "src/net/messages/session_messages.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

void UiLoginPwBase::BuildWidgets(engine::GameObject& root) {
  _inputPw = &Ui::WidgetBuilder::Input(root, "_inputPw");
  LoginLayout::Put(_inputPw->gameObject(), LoginLayout::Row(0));
  _inputRePw = &Ui::WidgetBuilder::Input(root, "_inputRePw");
  LoginLayout::Put(_inputRePw->gameObject(), LoginLayout::Row(1));
  _inputPw->set_contentType(engine::ui::InputField::ContentType::Password);
  _inputRePw->set_contentType(engine::ui::InputField::ContentType::Password);
  Bind(root, "btnConfirm", LoginLayout::Row(2), &UiLoginPwBase::OnClickSetPw);
}

void UiLoginPwBase::EnterUi() {
  if (_inputPw) _inputPw->set_text("");
  if (_inputRePw) _inputRePw->set_text("");
}

void UiLoginPwBase::ExitUi() { UiLoginPwBase::EnterUi(); }

void UiLoginPwBase::OnCompleteRetPassWord(const Shared::Password_ChangeAck& ack, const std::string& id) {
  CloseLoading();
  if (ack.error != Shared::eError::None) {
    ErrorRequest(ack.error);
    EnterUi();
    return;
  }
  Warn("Popup_Iayerback_Common_Title", "Popup_Change_Password_Complete");
  UiLoginMgr::set_strSaveFixedUserPhoneNumber(id);
  if (UiLoginMgr* mgr = Mgr()) UiLoginMgr::set_strSaveFixedUserPw(mgr->strSavePw);
  OpenLoginUi(UiLoginType::UiLoginType_Base);
}

void UiLoginPwBase::OnClickSetPw() {
  // A password on its way is not replaced by the next one typed.
  if (IsRequestOn()) return;
  const std::string pw = _inputPw ? _inputPw->text() : std::string();
  const std::string again = _inputRePw ? _inputRePw->text() : std::string();
  UiLoginMgr* mgr = Mgr();
  const int code = mgr ? mgr->isCheckPw(pw) : 3;
  if (code != 0) {
    OnPasswordRefused();
    WarnPassword(code);
    EnterUi();
    return;
  }
  if (pw != again) {
    OnPasswordRefused();
    Warn("Popup_Iayerback_Common_Title", "Page_SettingPW_Confirm");
    return;
  }
  OnPasswordSet(pw);
}

UiLoginCreatePw& UiLoginCreatePw::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiLoginCreatePw>();
  screen.BuildWidgets(root);
  return screen;
}

void UiLoginCreatePw::OnPasswordSet(const std::string& pw) {
  if (UiLoginMgr* mgr = Mgr()) mgr->SetSavePw(pw);
  EnterUi();
  OpenLoginUi(UiLoginType::UiLoginType_Create_Nick);
}

}  // namespace zarvo::vrell::GameManager
