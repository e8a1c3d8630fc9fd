#pragma once

#include <string>

#include "platform/engine/object.h"
#include "platform/ui/input_field.h"
#include "src/login/ui_login_child_base.h"
#include "src/net/http_action_result.h"
#include "src/net/messages/session_messages.h"

namespace zarvo::vrell::GameManager {

class UiLoginDeepLink;

// Sign-up, last screen: the nickname and the invite code, then the sign-up
// request with the number and password of the screens before.
class UiLoginCreateNick : public UiLoginChildBase {
 public:
  // Under `root`: the input "_inputNick", the buttons "btnCreate" and
  // "btnClose" and the invite-code widget "UiLoginDeepLink".
  static UiLoginCreateNick& Build(engine::GameObject& root);

  void EnterUi() override;
  void ExitUi() override;
  void OnClickBack() override {}
  void OnClickClose();
  void OnClickCreateUser();
  void OnCreateIDComplete(const std::string& error, Shared::LoginAck& ack, Shared::HttpActionResult& rest);

  engine::Handle<engine::ui::InputField> _inputNick;
  engine::Handle<UiLoginDeepLink> _uiLoginDeepLink;
};

}  // namespace zarvo::vrell::GameManager
