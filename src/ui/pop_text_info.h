#pragma once

#include <string>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

// A one-button notice ("UI_Quest_Aboutdomin_Popup"); both buttons hide it.
class PopTextInfo : public engine::Component {
 public:
  PopTextInfo() : Component(false) {}

  static void Build(engine::GameObject& root);

  // Titled by the text of "Popup_Common_Title"; the message is shown as given.
  void Setinit(const std::string& msg);
  void OnClose() { gameObject().SetActive(false); }

 private:
  engine::Handle<engine::ui::Text> _txtTitle;
  engine::Handle<engine::ui::Text> _txtNotice;
  engine::Handle<engine::ui::Button> _btnConfirm;
  engine::Handle<engine::ui::Button> _btnClose;
};
