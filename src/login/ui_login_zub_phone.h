#pragma once

#include <string>

#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "src/login/ui_login_child_base.h"
#include "src/net/messages/session_messages.h"

namespace zarvo::vrell::GameManager {

// Integration account, first screen: the account's own number gets the code.
class UiLoginZubPhone : public UiLoginChildBase {
 public:
  // Under `root`: the label "_txtID" and the buttons "btnReqNumber" and "btnBack".
  static UiLoginZubPhone& Build(engine::GameObject& root);

  // The id handed over stays shown.
  void EnterUi() override {}
  void ExitUi() override {}
  void OnClickBack() override;
  void SetSenderData(const std::string& id);
  void OnClickReqPhoneCertifyNumber();

  engine::Handle<engine::ui::Text> _txtID;
  std::string _strID;

 private:
  void OnCompleteRequestNumber(const Shared::AuthSMSAck& ack);
};

}  // namespace zarvo::vrell::GameManager
