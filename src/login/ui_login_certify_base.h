#pragma once

#include <string>

#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "src/login/ui_login_child_base.h"
#include "src/net/messages/session_messages.h"
#include "src/net/server_clock.h"

namespace zarvo::vrell::GameManager {

// The code screens' shared window: a code sent by SMS is good for three
// minutes on the engine's clock; resending unlocks after the first 30
// seconds; the window ends on the first frame with no time left. A new
// window opens on every show, on a successful resend and on a rejected code.
class UiLoginCertifyBase : public UiLoginChildBase {
 public:
  static constexpr int MaxTextCnt = 6;
  static constexpr double CheckTime = 30;  // seconds before resending unlocks

  // Under `root`: the code input "_inputCertifyNum", the timer "_txtTimer",
  // the buttons "btnConfirm", "btnBack" and "_btnReissueCertifyNumber" with
  // its caption "_txtReissueCertify".
  void BuildWidgets(engine::GameObject& root);

  void SetInitData() override;
  // Opens a new window.
  void EnterUi() override;
  void ExitUi() override;
  void OnClickBack() override;

  void OnClickReissue();
  void OnConnectRequestCertify();
  void SetSendData(const std::string& phone) { _strPhoneNumber = phone; }

  // Minutes, ":" and two-digit seconds of the time left: 2:05.
  static std::string TimerText(engine::TimeSpan left);
  bool IsRunning() const { return _running; }
  bool IsResendUnlocked() const { return _isLimitTimeUp; }

  engine::Handle<engine::ui::InputField> _inputCertifyNum;
  engine::Handle<engine::ui::Text> _txtTimer;
  engine::Handle<engine::ui::Button> _btnReissueCertifyNumber;
  engine::Handle<engine::ui::Text> _txtReissueCertify;
  std::string _strPhoneNumber;

 protected:
  void Update() override;

  // What differs between the sign-up, reset and integration screens.
  virtual Shared::eSMSReqType ResendType() const = 0;
  // The number the resend and the code check send.
  virtual std::string PhoneToSend();
  // The local check of a typed code: non-empty and exactly six units.
  virtual bool IsCheckTextinput(const std::string& code) const;
  virtual void OnResent(const Shared::AuthSMSAck& ack);
  virtual void OnRejected(Shared::eError error);
  virtual void OnAccepted() = 0;
  // After expiry or a confirmed back: the phone screen with the number again.
  virtual void ReturnToPhone() = 0;

  void StopWindow() { _running = false; }

 private:
  void OnCompleteRequestNumber(const Shared::AuthSMSAck& ack);
  void OnCompleteRequestdCertifiedNumber(const Shared::AuthSMSNumberAck& ack);
  void SetReissue(bool unlocked);
  void ShowTime();

  Network::Stopwatch _stopwatch;
  bool _running = false;
  engine::TimeSpan _limitTime = engine::TimeSpan::FromMinutes(3);
  engine::TimeSpan _nowlimitTime = engine::TimeSpan::Zero();
  bool _isLimitTimeUp = false;
};

}  // namespace zarvo::vrell::GameManager
