#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "src/net/messages/session_messages.h"

namespace zarvo::vrell::Network {

// The developer panel's account creation: a test account from a typed id and
// password, remembered for the login screens when the server takes it.
class DevCreate : public engine::Component {
 public:
  DevCreate() : Component(false) {}

  // Under `root`: the id and password inputs and the create button.
  static DevCreate& Build(engine::GameObject& root);

  // Posts a LoginReq that creates a test account with the typed id and password.
  void CreateTest();
  // On success hides the panel and remembers the id, and the password in the
  // protected store only; a failure changes nothing.
  void OnCreateIDComplete(const Shared::LoginAck& ack);

  engine::Handle<engine::ui::InputField> _inputID;
  engine::Handle<engine::ui::InputField> _inputPW;
  engine::Handle<engine::ui::Button> _btnTestCreate;
  std::string _strID;
  std::string _strPW;

 protected:
  void Awake() override;
};

}  // namespace zarvo::vrell::Network
