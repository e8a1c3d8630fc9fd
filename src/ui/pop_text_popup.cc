/*
 * Builds a message panel with two choice buttons and two closing ones, then fills it for each use.
 * Build only creates and places the widgets; SetInit must follow, since it alone wires the clicks
 * and stores the action. The action button goes through PopAction and the other three through
 * ClosePop, and both paths end in hiding the object. Neither Build nor SetInit shows it.
 */
#include "src/ui/pop_text_popup.h"

#include "src/ui/widget_builder.h"

using zarvo::vrell::Ui::WidgetBuilder;
namespace Anchor = zarvo::vrell::Ui::Anchor;

void PopTextPopup::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopTextPopup>();
  WidgetBuilder::PopupPanel(root, {900, 660});
  const auto at = [](engine::GameObject& object, engine::Vector2 offset, engine::Vector2 size) {
    WidgetBuilder::Place(object, Anchor::Centre, offset, size);
  };
  pop._txtTitle = &WidgetBuilder::Text(root, "txtTitle");
  at(pop._txtTitle->gameObject(), {0, 260}, {640, 80});
  pop._txtMessage = &WidgetBuilder::Text(root, "txtMessage");
  at(pop._txtMessage->gameObject(), {0, 70}, {800, 260});
  pop._btnCancel = &WidgetBuilder::Button(root, "btnCancel");
  at(pop._btnCancel->gameObject(), {170, -130}, {280, 100});
  pop._btnAction = &WidgetBuilder::Button(root, "btnAction");
  at(pop._btnAction->gameObject(), {-170, -130}, {280, 100});
  pop._btnClose = &WidgetBuilder::Button(root, "btnClose");
  at(pop._btnClose->gameObject(), {390, 270}, {90, 90});
  pop._btnCloseConfirm = &WidgetBuilder::Button(root, "btnCloseConfirm");
  at(pop._btnCloseConfirm->gameObject(), {0, -250}, {280, 100});
}

void PopTextPopup::SetInit(const std::string& msg, std::function<void()> act) {
  _actBtn = std::move(act);
  _txtMessage->set_text(msg);
  const engine::Handle<PopTextPopup> self(this);
  for (engine::ui::Button* button : {_btnCancel.get(), _btnAction.get(), _btnClose.get(), _btnCloseConfirm.get()}) {
    // Cleared first so that a second SetInit does not stack handlers and run the action twice per
    // click.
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
  // Runs a copy, since the action may replace _actBtn while it is still executing. With an empty
  // action the pop-up just hides.
  if (auto act = _actBtn) act();
  gameObject().SetActive(false);
}
