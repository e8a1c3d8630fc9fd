#include "src/login/ui_login_zub_phone.h"

#include "src/login/ui_login_zub_phone_certify.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

UiLoginZubPhone& UiLoginZubPhone::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiLoginZubPhone>();
  screen._txtID = &Ui::WidgetBuilder::Text(root, "_txtID");
  LoginLayout::Put(screen._txtID->gameObject(), LoginLayout::Row(0));
  screen.Bind(root, "btnReqNumber", LoginLayout::Row(1), &UiLoginZubPhone::OnClickReqPhoneCertifyNumber);
  screen.Bind(root, "btnBack", LoginLayout::Back(), &UiLoginZubPhone::OnClickBack);
  return screen;
}

void UiLoginZubPhone::SetSenderData(const std::string& id) {
  _strID = id;
  if (_txtID) _txtID->set_text(id);
}

void UiLoginZubPhone::OnClickBack() { ShowBackLayer("Popup_Iayerback_Login_exit", UiLoginType::UiLoginType_Base); }

void UiLoginZubPhone::OnClickReqPhoneCertifyNumber() {
  if (IsRequestOn()) return;
  ShowLoading();
  Post<Shared::AuthSMSReq, Shared::AuthSMSAck>(
      Shared::AuthSMSReq(kLoginNationNo, _strID, Shared::eSMSReqType::Intergration),
      [this](Shared::AuthSMSAck& ack) { OnCompleteRequestNumber(ack); });
}

void UiLoginZubPhone::OnCompleteRequestNumber(const Shared::AuthSMSAck& ack) {
  CloseLoading();
  if (ack.error != Shared::eError::None) {
    ErrorRequest(ack.error);
    return;
  }
  if (auto* certify = ChangeUi<UiLoginZubPhoneCertify>(UiLoginType::UILoginType_Zub_Phone_Certify)) {
    certify->SetSendData(_strID);
  }
}

}  // namespace zarvo::vrell::GameManager
