#include "src/login/ui_login_certify_base.h"

#include "platform/engine/game_object.h"
#include "platform/ui/utf8_char.h"
#include "src/core/string_format.h"
#include "src/core/ui_text_localize.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

namespace {

constexpr const char* kBackTitle = "Popup_Iayerback_Common_Title";

}  // namespace

void UiLoginCertifyBase::BuildWidgets(engine::GameObject& root) {
  using Ui::WidgetBuilder;
  const engine::Handle<UiLoginCertifyBase> self(this);
  _inputCertifyNum = &WidgetBuilder::Input(root, "_inputCertifyNum");
  LoginLayout::Put(_inputCertifyNum->gameObject(), LoginLayout::Row(0));
  _txtTimer = &WidgetBuilder::Text(root, "_txtTimer");
  LoginLayout::Put(_txtTimer->gameObject(), LoginLayout::Row(1, LoginLayout::Column::Left));
  _btnReissueCertifyNumber = &MakeButton(root, "_btnReissueCertifyNumber", LoginLayout::Row(1, LoginLayout::Column::Right));
  _btnReissueCertifyNumber->onClick.Add([self] {
    if (self) self->OnClickReissue();
  });
  _txtReissueCertify = &WidgetBuilder::Text(_btnReissueCertifyNumber->gameObject(), "_txtReissueCertify");
  // Read when the screen shows, once the downloaded texts are in.
  _txtReissueCertify->gameObject().AddComponent<Common::UITextLocalize>("UILoginType_Reissue_Certify");
  Bind(root, "btnConfirm", LoginLayout::Row(2), &UiLoginCertifyBase::OnConnectRequestCertify);
  Bind(root, "btnBack", LoginLayout::Back(), &UiLoginCertifyBase::OnClickBack);
}

void UiLoginCertifyBase::SetInitData() {
  _limitTime = engine::TimeSpan::FromMinutes(3);
  _nowlimitTime = engine::TimeSpan::Zero();
  if (_txtTimer) _txtTimer->set_text("3:00");
}

void UiLoginCertifyBase::EnterUi() {
  if (_inputCertifyNum) _inputCertifyNum->set_text("");
  _stopwatch.Start();
  _running = true;
  _nowlimitTime = _limitTime - _stopwatch.Elapsed();
  ShowTime();
  SetReissue(false);
}

void UiLoginCertifyBase::ExitUi() {
  _running = false;
  if (_inputCertifyNum) _inputCertifyNum->set_text("");
}

std::string UiLoginCertifyBase::TimerText(engine::TimeSpan left) {
  const auto minutes = static_cast<std::int64_t>(left.TotalMinutes());
  return Util::StringFormat::Format("{0}:{1}", minutes, Util::StringFormat::Format("{0:D2}", left.Seconds()));
}

void UiLoginCertifyBase::ShowTime() {
  if (_txtTimer) _txtTimer->set_text(TimerText(_nowlimitTime));
}

void UiLoginCertifyBase::SetReissue(bool unlocked) {
  _isLimitTimeUp = unlocked;
  if (_txtReissueCertify) {
    engine::Color color = _txtReissueCertify->color();
    color.a = unlocked ? 1.0f : 0.5f;
    _txtReissueCertify->set_color(color);
  }
  if (_btnReissueCertifyNumber) _btnReissueCertifyNumber->set_interactable(unlocked);
}

void UiLoginCertifyBase::Update() {
  if (!_running) return;
  const engine::TimeSpan elapsed = _stopwatch.Elapsed();
  _nowlimitTime = _limitTime - elapsed;
  if (elapsed > engine::TimeSpan::FromSeconds(CheckTime) && !_isLimitTimeUp) SetReissue(true);
  if (_nowlimitTime <= engine::TimeSpan::Zero()) {
    _running = false;
    ExitUi();
    Warn("Popup_Common_Title", "Popup_ValidTime_Excess");
    ReturnToPhone();
    return;
  }
  ShowTime();
}

void UiLoginCertifyBase::OnClickReissue() {
  if (IsRequestOn()) return;
  const engine::Handle<UiLoginCertifyBase> self(this);
  ShowBackPopup("Popup_Ask_Resend", [self] {
    if (!self) return;
    self->Post<Shared::AuthSMSReq, Shared::AuthSMSAck>(
        Shared::AuthSMSReq(kLoginNationNo, self->PhoneToSend(), self->ResendType()),
        [raw = self.get()](Shared::AuthSMSAck& ack) { raw->OnCompleteRequestNumber(ack); });
  });
}

void UiLoginCertifyBase::OnCompleteRequestNumber(const Shared::AuthSMSAck& ack) {
  CloseLoading();
  if (ack.error != Shared::eError::None) {
    // The running window goes on.
    ErrorRequest(ack.error);
    return;
  }
  Warn(kBackTitle, "Floating_Sucess_Send_Number");
  OnResent(ack);
}

void UiLoginCertifyBase::OnResent(const Shared::AuthSMSAck&) { EnterUi(); }

std::string UiLoginCertifyBase::PhoneToSend() {
  UiLoginMgr* mgr = Mgr();
  return mgr ? mgr->strSavePhone : std::string();
}

bool UiLoginCertifyBase::IsCheckTextinput(const std::string& code) const {
  return !code.empty() && engine::ui::Utf16Length(code) == MaxTextCnt;
}

void UiLoginCertifyBase::OnConnectRequestCertify() {
  if (IsRequestOn()) return;
  const std::string code = _inputCertifyNum ? _inputCertifyNum->text() : std::string();
  const std::string phone = PhoneToSend();
  // Without a number there is nothing the code could certify.
  if (!IsCheckTextinput(code) || phone.empty()) {
    Warn("Popup_Common_Title", "Popup_Option_Permission_Error");
    return;
  }
  ShowLoading();
  Post<Shared::AuthSMSNumberReq, Shared::AuthSMSNumberAck>(
      Shared::AuthSMSNumberReq(kLoginNationNo, phone, code),
      [this](Shared::AuthSMSNumberAck& ack) { OnCompleteRequestdCertifiedNumber(ack); });
}

void UiLoginCertifyBase::OnCompleteRequestdCertifiedNumber(const Shared::AuthSMSNumberAck& ack) {
  CloseLoading();
  if (ack.error != Shared::eError::None) {
    OnRejected(ack.error);
    return;
  }
  _running = false;
  OnAccepted();
}

void UiLoginCertifyBase::OnRejected(Shared::eError) {
  EnterUi();
  Warn(kBackTitle, "Popup_WrongNumber");
}

void UiLoginCertifyBase::OnClickBack() {
  const engine::Handle<UiLoginCertifyBase> self(this);
  ShowBackPopup("Popup_Info_Leave_Certification", [self] {
    if (self) self->ReturnToPhone();
  });
}

}  // namespace zarvo::vrell::GameManager
