#include "src/login/ui_login_create_phone.h"

#include "src/core/localization_mgr.h"
#include "src/login/ui_login_create_phone_certify.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

UiLoginCreatePhone& UiLoginCreatePhone::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiLoginCreatePhone>();
  screen.BuildWidgets(root);
  screen._txtRecommend = &Ui::WidgetBuilder::Text(root, "_txtRecommend");
  LoginLayout::Put(screen._txtRecommend->gameObject(), LoginLayout::Row(2));
  screen.Bind(root, "btnInfoConditions", LoginLayout::Row(3, LoginLayout::Column::Left), &UiLoginCreatePhone::OnClickInfoConditions);
  screen.Bind(root, "btnInfoPersonal", LoginLayout::Row(3, LoginLayout::Column::Right), &UiLoginCreatePhone::OnClickInfoPersonal);
  return screen;
}

void UiLoginCreatePhone::EnterUi() {
  UiLoginPhoneBase::EnterUi();
  if (!_txtRecommend) return;
  const std::string code = GetDeepLink();
  _txtRecommend->gameObject().SetActive(!code.empty());
  if (!code.empty()) {
    _txtRecommend->set_text(Common::LocalizationMgr::Instance().GetTextOfIdWithArgs("sign_invite_code_text", {code}));
  }
}

void UiLoginCreatePhone::OnSent(const std::string& phone, const Shared::AuthSMSAck&) {
  if (auto* certify = ChangeUi<UiLoginCreatePhoneCertify>(UiLoginType::UiLoginType_Create_Phone_Certify)) {
    certify->SetSendData(phone);
  }
}

void UiLoginCreatePhone::OnClickInfoConditions() {
  if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) root->UiOpen(Common::Ui_Type::Ui_Popup_Text_Agree);
}

void UiLoginCreatePhone::OnClickInfoPersonal() {
  if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) root->UiOpen(Common::Ui_Type::Ui_Popup_Text_Terms);
}

}  // namespace zarvo::vrell::GameManager
