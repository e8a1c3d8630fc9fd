/*
 * Takes an accepted password and sends it by one of two requests: a change that names the account
 * by _strId, or a new password that names it by the user number held in the login manager. The
 * caller sets _strId and isChangePW before the password arrives. The reply to a new password leads
 * to the nickname screen or straight to the world hub's connection.
 */
#include "src/login/ui_login_zub_pw_setting.h"

#include "src/core/localization_mgr.h"
#include "src/login/ui_login_zub_nick_setting.h"
#include "src/net/network_info.h"
#include "src/net/signalr_client.h"
#include "src/ui/ui_root.h"

namespace zarvo::vrell::GameManager {

void StartWorldHub() {
  if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) root->ShowLoading();
  if (auto& hub = Network::NetworkInfo::Instance().game_server) hub->NetStart();
}

void WarnUsn(UiLoginChildBase& screen) {
  if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) {
    const auto& texts = Common::LocalizationMgr::Instance();
    root->ShowSingleWarringPop(texts.GetTextOfId("Popup_Iayerback_Common_Title"),
                               texts.GetTextOfId("Popup_Login_Usn_Error"));
  }
  // Runs even without a UI root, so the player leaves the screen although no popup could be shown.
  screen.OpenLoginUi(UiLoginType::UiLoginType_Base);
}

UiLoginZubPwSetting& UiLoginZubPwSetting::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiLoginZubPwSetting>();
  screen.BuildWidgets(root);
  screen.Bind(root, "btnBack", LoginLayout::Back(), &UiLoginZubPwSetting::OnClickBack);
  return screen;
}

void UiLoginZubPwSetting::OnClickBack() { ShowBackLayer("Popup_Iayerback_Login_exit", UiLoginType::UiLoginType_Base); }

void UiLoginZubPwSetting::OnPasswordSet(const std::string& pw) {
  _strPw = pw;
  if (UiLoginMgr* mgr = Mgr()) {
    mgr->SetSavePw(pw);
    mgr->SetSavePhone(_strId);
  }
  // Comes last because it reads the number and password from the members, not from the argument.
  ConnectPwSetting();
}

void UiLoginZubPwSetting::ConnectPwSetting() {
  if (isChangePW) {
    ShowLoading();
    Post<Shared::Password_ChangeReq, Shared::Password_ChangeAck>(
        Shared::Password_ChangeReq(kLoginNationNo, _strId, _strPw),
        [this](Shared::Password_ChangeAck& ack) { OnCompleteRetPassWord(ack, _strId); });
    return;
  }
  UiLoginMgr* mgr = Mgr();
  // A missing manager is treated as empty text. The parse comes before the loading cover goes up,
  // so the warning path has no cover to close.
  const auto usn = ParseUsn(mgr ? mgr->strUsn : std::string());
  if (!usn) {
    WarnUsn(*this);
    return;
  }
  ShowLoading();
  Post<Shared::Intergration_NewPasswordReq, Shared::Intergration_NewPasswordAck>(
      Shared::Intergration_NewPasswordReq(*usn, _strPw),
      [this](Shared::Intergration_NewPasswordAck& ack) { OnCompletePwSetting(ack); });
}

void UiLoginZubPwSetting::OnCompletePwSetting(const Shared::Intergration_NewPasswordAck& ack) {
  CloseLoading();
  if (ack.error != Shared::eError::None) {
    // The screen is entered again before the error is reported, ready for another password.
    EnterUi();
    ErrorRequest(ack.error);
    return;
  }
  SetLoginState(ack.login_state);
  // Only this state needs another screen; every other successful state starts the hub, which puts
  // the loading cover up again.
  if (ack.login_state == Shared::eLoginState::Intergration_Login_MakeNick) {
    if (auto* nick = ChangeUi<UiLoginZubNickSetting>(UiLoginType::UILoginType_Zub_Setting_Nick)) {
      nick->SetSenderData(_strId, _strPw);
    }
    return;
  }
  StartWorldHub();
}

}  // namespace zarvo::vrell::GameManager
