#include "src/login/ui_login_zub_nick_setting.h"

#include "src/data/player_data.h"
#include "src/login/ui_login_zub_pw_setting.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

UiLoginZubNickSetting& UiLoginZubNickSetting::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiLoginZubNickSetting>();
  screen._inputNick = &Ui::WidgetBuilder::Input(root, "_inputNick");
  LoginLayout::Put(screen._inputNick->gameObject(), LoginLayout::Row(0));
  screen.Bind(root, "btnCreate", LoginLayout::Row(1), &UiLoginZubNickSetting::OnClickCreateUser);
  screen.Bind(root, "btnBack", LoginLayout::Back(), &UiLoginZubNickSetting::OnClickBack);
  return screen;
}

void UiLoginZubNickSetting::EnterUi() {
  if (_inputNick) _inputNick->set_text("");
}

void UiLoginZubNickSetting::ExitUi() { UiLoginZubNickSetting::EnterUi(); }

void UiLoginZubNickSetting::OnClickBack() {
  ShowBackLayer("Popup_Iayerback_Login_exit", UiLoginType::UiLoginType_Base);
}

void UiLoginZubNickSetting::SetSenderData(const std::string& id, const std::string& pw) {
  _strId = id;
  _strPw = pw;
}

void UiLoginZubNickSetting::OnClickCreateUser() {
  if (IsRequestOn()) return;
  const std::optional<std::string> nick = TakeNick(_inputNick.get());
  if (!nick) return;
  UiLoginMgr* mgr = Mgr();
  const auto usn = ParseUsn(mgr ? mgr->strUsn : std::string());
  if (!usn) {
    WarnUsn(*this);
    return;
  }
  ShowLoading();
  Post<Shared::Intergration_NickSettingReq, Shared::Intergration_NickSettingAck>(
      Shared::Intergration_NickSettingReq(*usn, *nick),
      [this](Shared::Intergration_NickSettingAck& ack) { OnCompleteSettingNick(ack); });
}

void UiLoginZubNickSetting::OnCompleteSettingNick(const Shared::Intergration_NickSettingAck& ack) {
  if (ack.error != Shared::eError::None) {
    if (_inputNick) _inputNick->set_text("");
    ErrorRequest(ack.error);
    return;
  }
  SetLoginState(ack.login_state);
  UiLoginMgr::set_strSaveFixedUserPhoneNumber(_strId);
  UiLoginMgr::set_strSaveFixedUserPw(_strPw);
  Player::PlayerData::Instance().nick = ack.nick.value_or(std::string());
  OpenLoginUi(UiLoginType::UiLoginType_Base);
  StartWorldHub();
}

}  // namespace zarvo::vrell::GameManager
