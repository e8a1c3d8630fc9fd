#include "src/login/ui_login_create_nick.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/data/player_data.h"
#include "src/login/game_state_login.h"
#include "src/login/ui_login_deep_link.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

UiLoginCreateNick& UiLoginCreateNick::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiLoginCreateNick>();
  screen._inputNick = &Ui::WidgetBuilder::Input(root, "_inputNick");
  LoginLayout::Put(screen._inputNick->gameObject(), LoginLayout::Row(0));
  screen.Bind(root, "btnCreate", LoginLayout::Row(1), &UiLoginCreateNick::OnClickCreateUser);
  screen.Bind(root, "btnClose", LoginLayout::Close(), &UiLoginCreateNick::OnClickClose);
  screen._uiLoginDeepLink = &UiLoginDeepLink::Build(Ui::WidgetBuilder::FullPanel(root, "UiLoginDeepLink"));
  return screen;
}

void UiLoginCreateNick::EnterUi() {
  if (_inputNick) _inputNick->set_text("");
  if (!_uiLoginDeepLink) _uiLoginDeepLink = gameObject().GetComponentInChildren<UiLoginDeepLink>();
  if (_uiLoginDeepLink) _uiLoginDeepLink->SetInit();
}

void UiLoginCreateNick::ExitUi() {
  if (_inputNick) _inputNick->set_text("");
}

void UiLoginCreateNick::OnClickClose() { ShowBackLayer("Popup_Iayerback_Login_exit", UiLoginType::UiLoginType_Base); }

void UiLoginCreateNick::OnClickCreateUser() {
  // A second sign-up would meet the number's proof already taken.
  if (IsRequestOn()) return;
  const std::optional<std::string> nick = TakeNick(_inputNick.get());
  if (!nick) return;
  UiLoginMgr* mgr = Mgr();
  const std::string phone = mgr ? mgr->strSavePhone : std::string();
  const std::string pw = mgr ? mgr->strSavePw : std::string();
  ShowLoading();
  Shared::LoginReq req(true, Shared::ePlatform::ID_Pass, phone, phone, pw, *nick, UiLoginMgr::GetProvider(),
                       kLoginNationNo, phone, _uiLoginDeepLink ? _uiLoginDeepLink->strDeepLink : std::string());
  req.auto_login = false;
  Post<Shared::LoginReq, Shared::LoginAck>(
      std::move(req), [this](const std::string& error, Shared::LoginAck& ack, Shared::HttpActionResult& rest) {
        OnCreateIDComplete(error, ack, rest);
      });
}

void UiLoginCreateNick::OnCreateIDComplete(const std::string& error, Shared::LoginAck& ack,
                                           Shared::HttpActionResult& rest) {
  if (ack.error != Shared::eError::None) {
    EnterUi();
    ErrorRequest(ack.error);
    return;
  }
  if (UiLoginMgr* mgr = Mgr()) {
    UiLoginMgr::set_strSaveFixedUserPhoneNumber(mgr->strSavePhone);
    UiLoginMgr::set_strSaveFixedUserPw(mgr->strSavePw);
    mgr->SetSaveUsn(ack.session_key.value_or(std::string()));
  }
  AdBrixManager::Instance().CallSignUpEvent(ack.nick.value_or(std::string()));
  GameStateLogin* state = LoginState();
  // A reply the state could not take has shown its error and the title screen.
  if (state == nullptr || !state->OnLoginComplete(error, ack, rest)) return;
  // The level screen names the new account.
  Player::PlayerData::Instance().nick = ack.nick.value_or(std::string());
  OpenLoginUi(UiLoginType::UiLoginType_Id_Lv);
}

}  // namespace zarvo::vrell::GameManager
