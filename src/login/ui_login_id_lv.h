#pragma once

#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "src/login/ui_login_child_base.h"

namespace zarvo::vrell::GameManager {

// The closing screen of a sign-up: the nickname and, once the account owns
// an avatar, its level. Its touch hands the new account to the lobby.
class UiLoginIDLv : public UiLoginChildBase {
 public:
  // Under `root`: the labels "_txtNick" and "_txtLv" and the touch "btnTouch".
  static UiLoginIDLv& Build(engine::GameObject& root);

  void EnterUi() override;
  void ExitUi() override {}
  void OnClickBack() override {}
  void OnTouchStartGame();

  engine::Handle<engine::ui::Text> _txtNick;
  engine::Handle<engine::ui::Text> _txtLv;
};

}  // namespace zarvo::vrell::GameManager
