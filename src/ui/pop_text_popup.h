#pragma once

#include <functional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

// A notice with an action button ("UI_Quest_GetNotice_Popup"); the cancel
// and both close buttons only hide it.
class PopTextPopup : public engine::Component {
 public:
  PopTextPopup() : Component(false) {}

  static void Build(engine::GameObject& root);

  // The message is shown as given; the action button runs act, then hides.
  void SetInit(const std::string& msg, std::function<void()> act);
  void SetTitle(const std::string& title) { _txtTitle->set_text(title); }

 private:
  void PopAction();
  void ClosePop() { gameObject().SetActive(false); }

  engine::Handle<engine::ui::Text> _txtTitle;
  engine::Handle<engine::ui::Text> _txtMessage;
  engine::Handle<engine::ui::Button> _btnCancel;
  engine::Handle<engine::ui::Button> _btnAction;
  engine::Handle<engine::ui::Button> _btnClose;
  engine::Handle<engine::ui::Button> _btnCloseConfirm;
  std::function<void()> _actBtn;
};
