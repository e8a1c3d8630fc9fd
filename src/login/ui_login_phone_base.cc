#include "src/login/ui_login_phone_base.h"

#include "platform/ui/utf8_char.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

void UiLoginPhoneBase::BuildWidgets(engine::GameObject& root) {
  _inputPhoneNumber = &Ui::WidgetBuilder::Input(root, "_inputPhoneNumber");
  LoginLayout::Put(_inputPhoneNumber->gameObject(), LoginLayout::Row(0));
  const engine::Handle<UiLoginPhoneBase> self(this);
  _inputPhoneNumber->onValueChanged.Add([self](const std::string& text) {
    if (self) self->OnInputTextChange(text);
  });
  _btnConfirmPhoneNumber = &Bind(root, "_btnConfirmPhoneNumber", LoginLayout::Row(1), &UiLoginPhoneBase::OnClickReqNumber);
  Bind(root, "btnBack", LoginLayout::Back(), &UiLoginPhoneBase::OnClickBack);
}

void UiLoginPhoneBase::SetInitUi() {
  UiLoginChildBase::SetInitUi();
  if (_btnConfirmPhoneNumber) _btnConfirmPhoneNumber->set_interactable(false);
}

void UiLoginPhoneBase::EnterUi() {
  if (_inputPhoneNumber) _inputPhoneNumber->set_text("");
  if (_btnConfirmPhoneNumber) _btnConfirmPhoneNumber->set_interactable(false);
}

void UiLoginPhoneBase::ExitUi() {
  if (_inputPhoneNumber) _inputPhoneNumber->set_text("");
}

void UiLoginPhoneBase::OnClickBack() { OpenLoginUi(UiLoginType::UiLoginType_Base); }

void UiLoginPhoneBase::OnInputTextChange(const std::string& text) {
  if (_btnConfirmPhoneNumber) _btnConfirmPhoneNumber->set_interactable(engine::ui::Utf16Length(text) >= ButtonOnTextCnt);
}

void UiLoginPhoneBase::SetPhoneNumber(const std::string& phone) {
  if (_inputPhoneNumber) _inputPhoneNumber->set_text(phone);
}

void UiLoginPhoneBase::OnClickReqNumber() {
  if (IsRequestOn()) return;
  const std::string phone = _inputPhoneNumber ? _inputPhoneNumber->text() : std::string();
  if (phone.empty()) {
    Warn("Popup_Common_Title", "Popup_Option_Permission_Error");
    return;
  }
  ShowLoading();
  Post<Shared::AuthSMSReq, Shared::AuthSMSAck>(Shared::AuthSMSReq(kLoginNationNo, phone, RequestType()),
                                               [this, phone](Shared::AuthSMSAck& ack) {
                                                 OnCompleteRequestNumber(phone, ack);
                                               });
}

void UiLoginPhoneBase::OnCompleteRequestNumber(const std::string& phone, const Shared::AuthSMSAck& ack) {
  CloseLoading();
  if (ack.error != Shared::eError::None) {
    EnterUi();
    ErrorRequest(ack.error);
    return;
  }
  Warn("Popup_Iayerback_Common_Title", "Floating_Sucess_Send_Number");
  if (_inputPhoneNumber) _inputPhoneNumber->set_text("");
  if (UiLoginMgr* mgr = Mgr()) mgr->SetSavePhone(phone);
  OnSent(phone, ack);
}

}  // namespace zarvo::vrell::GameManager
