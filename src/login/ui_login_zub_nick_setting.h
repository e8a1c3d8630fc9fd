#pragma once

#include <string>

#include "platform/engine/object.h"
#include "platform/ui/input_field.h"
#include "src/login/ui_login_child_base.h"
#include "src/net/messages/session_messages.h"

namespace zarvo::vrell::GameManager {

// Integration account, nickname screen: the last step before the world.
class UiLoginZubNickSetting : public UiLoginChildBase {
 public:
  // Under `root`: the input "_inputNick" and the buttons "btnCreate" and "btnBack".
  static UiLoginZubNickSetting& Build(engine::GameObject& root);

  void EnterUi() override;
  void ExitUi() override;
  void OnClickBack() override;
  // The account id and password, stored once the nickname is set.
  void SetSenderData(const std::string& id, const std::string& pw);
  void OnClickCreateUser();

  engine::Handle<engine::ui::InputField> _inputNick;
  std::string _strId;
  std::string _strPw;

 private:
  void OnCompleteSettingNick(const Shared::Intergration_NickSettingAck& ack);
};

}  // namespace zarvo::vrell::GameManager
