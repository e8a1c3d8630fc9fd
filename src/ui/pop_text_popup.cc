#include "src/ui/pop_text_popup.h"

#include "src/ui/widget_builder.h"

using zarvo::vrell::Ui::WidgetBuilder;

void PopTextPopup::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopTextPopup>();
  pop._txtTitle = &WidgetBuilder::Text(root, "txtTitle");
  pop._txtMessage = &WidgetBuilder::Text(root, "txtMessage");
  pop._btnCancel = &WidgetBuilder::Button(root, "btnCancel", {120, -150});
  pop._btnAction = &WidgetBuilder::Button(root, "btnAction", {-120, -150});
  pop._btnClose = &WidgetBuilder::Button(root, "btnClose", {250, 200});
  pop._btnCloseConfirm = &WidgetBuilder::Button(root, "btnCloseConfirm", {0, -250});
}

void PopTextPopup::SetInit(const std::string& msg, std::function<void()> act) {
  _actBtn = std::move(act);
  _txtMessage->set_text(msg);
  const engine::Handle<PopTextPopup> self(this);
  for (engine::ui::Button* button : {_btnCancel.get(), _btnAction.get(), _btnClose.get(), _btnCloseConfirm.get()}) {
    button->onClick.Clear();
  }
  _btnAction->onClick.Add([self] {
    if (self) self->PopAction();
  });
  for (engine::ui::Button* button : {_btnCancel.get(), _btnClose.get(), _btnCloseConfirm.get()}) {
    button->onClick.Add([self] {
      if (self) self->ClosePop();
    });
  }
}

void PopTextPopup::PopAction() {
  if (auto act = _actBtn) act();
  gameObject().SetActive(false);
}
