#pragma once

#include <string>

#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "src/login/ui_login_phone_base.h"

namespace zarvo::vrell::GameManager {

// Sign-up, first screen: the phone number the code goes to.
class UiLoginCreatePhone : public UiLoginPhoneBase {
 public:
  // The phone screen's widgets, the invite notice "_txtRecommend" and the
  // terms buttons "btnInfoConditions" and "btnInfoPersonal".
  static UiLoginCreatePhone& Build(engine::GameObject& root);

  // Also shows the invite code the dynamic link carries.
  void EnterUi() override;
  void OnClickInfoConditions();
  void OnClickInfoPersonal();

  engine::Handle<engine::ui::Text> _txtRecommend;

 protected:
  Shared::eSMSReqType RequestType() const override { return Shared::eSMSReqType::Login; }
  void OnSent(const std::string& phone, const Shared::AuthSMSAck& ack) override;
};

}  // namespace zarvo::vrell::GameManager
