/*
 * Runs the sign-in page with an id and a password, and leads on to the lobby or to an unfinished
 * account step. OnClickLogin copies the typed values and posts them, OnLoginComplete lets the
 * login state judge the reply, and ActChangeLoginState picks the next page. _loginEventState
 * admits one request at a time, and the copied id and password carry the sent values to the later
 * steps.
 */
#include "src/login/ui_login_base.h"

#include <utility>

#include "src/core/game_state_mgr.h"
#include "src/login/game_state_login.h"
#include "src/login/ui_login_zub_nick_setting.h"
#include "src/login/ui_login_zub_phone.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

UiLoginBase& UiLoginBase::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiLoginBase>();
  screen._inputID = &Ui::WidgetBuilder::Input(root, "_inputID");
  LoginLayout::Put(screen._inputID->gameObject(), LoginLayout::Row(0));
  screen._inputPW = &Ui::WidgetBuilder::Input(root, "_inputPW");
  LoginLayout::Put(screen._inputPW->gameObject(), LoginLayout::Row(1));
  screen._inputPW->set_contentType(engine::ui::InputField::ContentType::Password);
  screen.Bind(root, "btnLogin", LoginLayout::Row(2), &UiLoginBase::OnClickLogin);
  screen.Bind(root, "btnCreate", LoginLayout::Row(3, LoginLayout::Column::Left), &UiLoginBase::OnClickCreate);
  screen.Bind(root, "btnFindPW", LoginLayout::Row(3, LoginLayout::Column::Right), &UiLoginBase::OnClickFindPW);
  return screen;
}

void UiLoginBase::EnterUi() {
  CloseLoading();
  // Fills the fields with the last values stored by ActLoginComplete, which runs after an accepted
  // sign-in.
  if (_inputID) _inputID->set_text(UiLoginMgr::strSaveFixedUserPhoneNumber());
  if (_inputPW) _inputPW->set_text(UiLoginMgr::strSaveFixedUserPw());
  _loginEventState = LoginEventState::none;
}

void UiLoginBase::ExitUi() {
  if (_inputID) _inputID->set_text("");
  if (_inputPW) _inputPW->set_text("");
  _loginEventState = LoginEventState::none;
}

void UiLoginBase::OnClickLogin() {
  // One sign-in at a time.
  if (_loginEventState != LoginEventState::none) return;
  _loginEventState = LoginEventState::LoginEventState_LoginStart;
  ShowLoading();
  // These copies are what is stored or handed on after the reply, so editing the fields while
  // waiting does not change them.
  _sentId = _inputID ? _inputID->text() : std::string();
  _sentPw = _inputPW ? _inputPW->text() : std::string();
  Shared::LoginReq req(false, Shared::ePlatform::ID_Pass, _sentId, _sentId, _sentPw, "", UiLoginMgr::GetProvider(),
                       kLoginNationNo, "", "");
  req.auto_login = false;
  const engine::Handle<UiLoginBase> self(this);
  auto done = [self](const std::string& error, Shared::LoginAck& ack, Shared::HttpActionResult& rest) {
    if (self) self->OnLoginComplete(error, ack, rest);
  };
  Network::HttpClient::PostOrFail<Shared::LoginReq, Shared::LoginAck>(std::move(req), std::move(done));
}

void UiLoginBase::OnLoginComplete(const std::string& error, Shared::LoginAck& ack, Shared::HttpActionResult& rest) {
  _loginEventState = LoginEventState::LoginEventState_LoginEnd;
  GameStateLogin* state = LoginState();
  const bool taken = state != nullptr && state->OnLoginComplete(error, ack, rest);
  CloseLoading();
  // When there is no login state or it turns the reply down, nothing is stored and the page stays
  // where it is; the lines after this block still run, so the player can try again.
  if (taken) {
    ActLoginComplete();
    if (UiLoginMgr* mgr = Mgr()) mgr->SetSaveUsn(ack.session_key.value_or(std::string()));
    ActChangeLoginState(ack);
  }
  // The state returns to none and the password copy is emptied last, because ActLoginComplete and
  // the nickname page read _sentPw during the steps above.
  _loginEventState = LoginEventState::none;
  _sentPw.clear();
}

void UiLoginBase::ActLoginComplete() {
  UiLoginMgr::set_strSaveFixedUserPhoneNumber(_sentId);
  UiLoginMgr::set_strSaveFixedUserPw(_sentPw);
}

void UiLoginBase::ActChangeLoginState(const Shared::LoginAck& ack) {
  using enum Shared::eLoginState;
  // Starts from None, so the states not listed below enter the lobby with no pending step
  // recorded. The set-up cases return instead of breaking, which keeps them out of the lobby even
  // if their page could not be opened.
  SetLoginState(None);
  switch (ack.login_state) {
    case None:
    case Intergration_Login_Email_Complete:
    case Intergration_Login_Email_ReCerti:
      SetLoginState(ack.login_state);
      ActLoginComplete();
      break;
    case Intergration_Login_SMS_NewPass_First:
    case Intergration_Login_SMS_NewPass_Have:
      // The account finishes its set-up here before the lobby.
      if (auto* phone = ChangeUi<UiLoginZubPhone>(UiLoginType::UILoginType_Zub_Phone)) phone->SetSenderData(_sentId);
      return;
    case Intergration_Login_MakeNick:
      if (auto* nick = ChangeUi<UiLoginZubNickSetting>(UiLoginType::UILoginType_Zub_Setting_Nick)) {
        nick->SetSenderData(_sentId, _sentPw);
      }
      Warn("UILoginType_Zub_login_title", "UILoginType_Zub_login_text");
      return;
    default:
      break;
  }
  GameStateMgr::Instance().SetGameState(STATE_LOBBY);
}

void UiLoginBase::OnClickCreate() { OpenLoginUi(UiLoginType::UiLoginType_Create_Phone); }

void UiLoginBase::OnClickFindPW() { OpenLoginUi(UiLoginType::UiLoginType_PwReset_Phone); }

}  // namespace zarvo::vrell::GameManager
