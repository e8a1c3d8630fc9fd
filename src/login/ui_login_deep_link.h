#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace zarvo::vrell::GameManager {

// The invite code of a sign-up: the dynamic link's, or one the player types.
class UiLoginDeepLink : public engine::Component {
 public:
  UiLoginDeepLink() : Component(false) {}

  // Under `root`: the label "_txtDeepLink", the input "_inputField" and the
  // set button "btnSetDeepLink".
  static UiLoginDeepLink& Build(engine::GameObject& root);

  // Starts over from the link's code.
  void SetInit();
  void OnClickSetDeepLink();
  static std::string GetDeepLink();

  engine::Handle<engine::ui::Text> _txtDeepLink;
  engine::Handle<engine::ui::InputField> _inputField;
  std::string strDeepLink;
};

}  // namespace zarvo::vrell::GameManager
