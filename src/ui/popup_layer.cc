/*
 * Builds and runs a reusable message box whose buttons end in one confirm and one cancel action.
 * The creating methods reset everything through initSet, pick the buttons through SetUi, then set
 * texts and, in the Func variants, actions; ShowPop makes the box visible. Clicks go to PopAction
 * or ClosePop, which hand the action to Run, and Run empties both slots, calls it and hides the
 * box. Since initSet wipes actions and wiring, SetConfrimAction, SetCancelAction,
 * SetClearCloseAction and SetCloseRunsConfirm belong after the creating call.
 */
#include "src/ui/popup_layer.h"

#include <utility>

#include "src/core/localization_mgr.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Popup {

using zarvo::vrell::Common::E_UI_Popup_Kind;

void PopupLayer::Build(engine::GameObject& root) {
  // The box's back fills the screen and takes every touch around the box.
  // The panel stays inside a portrait screen's width even at the one and a
  // half times the title's notification prompt is shown at.
  WidgetBuilder::PopupPanel(root, {700, 440});
  auto& box = root.AddComponent<PopupLayer>();
  const auto at = [](engine::GameObject& object, engine::Vector2 offset, engine::Vector2 size) {
    WidgetBuilder::Place(object, Anchor::Centre, offset, size);
  };
  engine::GameObject& title = WidgetBuilder::Panel(root, "objTitle");
  at(title, {0, 165}, {520, 70});
  box._objTitle = &title;
  box.txtTitle = &WidgetBuilder::Text(title, "txtTitle");
  WidgetBuilder::Stretch(box.txtTitle->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  box.txtMessage = &WidgetBuilder::Text(root, "txtMessage");
  at(box.txtMessage->gameObject(), {0, 15}, {620, 200});
  box.btnSingle = &WidgetBuilder::Button(root, "btnSingle");
  at(box.btnSingle->gameObject(), {0, -150}, {240, 90});
  box.txtSingleBtn = &WidgetBuilder::Text(box.btnSingle->gameObject(), "txtSingleBtn");
  box.btnDoubleOk = &WidgetBuilder::Button(root, "btnDoubleOk");
  // The confirming button sits on the left and the cancelling one on the right: at 240 wide they
  // span -255 to -15 and 15 to 255, a gap of 30.
  at(box.btnDoubleOk->gameObject(), {-135, -150}, {240, 90});
  box.txtLeftBtn = &WidgetBuilder::Text(box.btnDoubleOk->gameObject(), "txtLeftBtn");
  box.btnDoubleCancel = &WidgetBuilder::Button(root, "btnDoubleCancel");
  at(box.btnDoubleCancel->gameObject(), {135, -150}, {240, 90});
  box.txtRightBtn = &WidgetBuilder::Text(box.btnDoubleCancel->gameObject(), "txtRightBtn");
  box.btnClose = &WidgetBuilder::Button(root, "btnClose");
  at(box.btnClose->gameObject(), {305, 175}, {80, 80});
}

void PopupLayer::initSet() {
  // Clearing before adding keeps repeated resets from stacking handlers, and it also undoes a
  // SetClearCloseAction from an earlier use.
  for (engine::ui::Button* button : {btnSingle.get(), btnDoubleOk.get(), btnDoubleCancel.get(), btnClose.get()}) {
    button->onClick.Clear();
  }
  btnSingle->gameObject().SetActive(false);
  btnDoubleOk->gameObject().SetActive(false);
  btnDoubleCancel->gameObject().SetActive(false);
  // The handlers keep a handle and test it at each click instead of holding a bare this.
  const engine::Handle<PopupLayer> self(this);
  const auto confirm = [self] {
    if (self) self->PopAction();
  };
  const auto cancel = [self] {
    if (self) self->ClosePop();
  };
  btnSingle->onClick.Add(confirm);
  btnDoubleOk->onClick.Add(confirm);
  btnDoubleCancel->onClick.Add(cancel);
  btnClose->onClick.Add(cancel);
  _objTitle->SetActive(false);
  _cancelAct = nullptr;
  _confirmAct = nullptr;
}

// With an empty title the old text stays in place, out of sight in the hidden bar.
void PopupLayer::OnTitle(const std::string& title) {
  _objTitle->SetActive(!title.empty());
  if (!title.empty()) txtTitle->set_text(title);
}

void PopupLayer::SetPopupText(const std::string& text) { txtMessage->set_text(text); }

// Any other kind returns before a button is touched, so right after initSet such a box offers only
// its close button.
void PopupLayer::SetUi(E_UI_Popup_Kind kind) {
  if (kind != E_UI_Popup_Kind::E_Popup_Single_Button_Warring &&
      kind != E_UI_Popup_Kind::E_Popup_Single_Button_Single_Action &&
      kind != E_UI_Popup_Kind::E_Popup_Double_Button_Double_Action) {
    return;
  }
  const bool single = kind != E_UI_Popup_Kind::E_Popup_Double_Button_Double_Action;
  btnSingle->gameObject().SetActive(single);
  btnDoubleOk->gameObject().SetActive(!single);
  btnDoubleCancel->gameObject().SetActive(!single);
}

// Stores no action, so a click on the button only closes the box unless SetConfrimAction follows.
// The button's label is not touched here; CreateSingleFuncPop sets it after this call.
void PopupLayer::CreateSinglePop(const std::string& title, const std::string& message) {
  initSet();
  SetUi(E_UI_Popup_Kind::E_Popup_Single_Button_Single_Action);
  OnTitle(title);
  SetPopupText(message);
}

void PopupLayer::CreateSingleFuncPop(const std::string& title, const std::string& message, Action action) {
  CreateSingleFuncPop(title, message,
                      zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId("Popup_Iayerback_Button_Confirm"),
                      std::move(action));
}

void PopupLayer::CreateSingleFuncPop(const std::string& title, const std::string& message, const std::string& label,
                                     Action action) {
  CreateSinglePop(title, message);
  ChangeButtonTextConfrim(label);
  // Stored after CreateSinglePop, whose initSet would otherwise empty it.
  _confirmAct = std::move(action);
}

// The right label comes before the left one, but the confirm action before the cancel one, so the
// first label belongs to the last action.
void PopupLayer::CreateDoubleFuncPop(const std::string& title, const std::string& message, const std::string& right,
                                     const std::string& left, Action confirm, Action cancel) {
  initSet();
  SetUi(E_UI_Popup_Kind::E_Popup_Double_Button_Double_Action);
  OnTitle(title);
  SetPopupText(message);
  ChangeButtonTextRight(right);
  ChangeButtonTextLeft(left);
  _confirmAct = std::move(confirm);
  _cancelAct = std::move(cancel);
}

// Only the close button's handler is replaced; the cancel button still runs the cancel action.
// This lasts until the next initSet.
void PopupLayer::SetClearCloseAction() {
  btnClose->onClick.Clear();
  btnClose->onClick.Add([self = engine::Handle<PopupLayer>(this)] {
    if (self) self->CloseUi();
  });
}

// The exchange empties the slot while taking the action, so a second call before the box is filled
// again finds nothing to run and only hides it.
void PopupLayer::PopAction() {
  Run(std::exchange(_confirmAct, nullptr));
}

void PopupLayer::ClosePop() {
  Run(std::exchange(_cancelAct, nullptr));
}

// Copies the confirm action as it is now, replacing any cancel action, so it must be set
// beforehand; a later SetConfrimAction does not reach the close button. Only one of the two copies
// runs, since Run empties both slots.
void PopupLayer::SetCloseRunsConfirm() { _cancelAct = _confirmAct; }

// The action comes by value, so it stays alive while the slots are emptied or refilled during its
// call.
void PopupLayer::Run(Action action) {
  // Both are let go first: an action that closes every box, this one among
  // them, must not run this box's actions a second time.
  _cancelAct = nullptr;
  _confirmAct = nullptr;
  if (action) action();
  CloseUi();
}

// Runs neither action, unlike ClosePop. Emptying both slots also releases whatever the actions
// captured.
void PopupLayer::CloseUi() {
  _cancelAct = nullptr;
  _confirmAct = nullptr;
  gameObject().SetActive(false);
}

void PopupLayer::ChangeButtonTextConfrim(const std::string& text) { txtSingleBtn->set_text(text); }
void PopupLayer::ChangeButtonTextRight(const std::string& text) { txtRightBtn->set_text(text); }
void PopupLayer::ChangeButtonTextLeft(const std::string& text) { txtLeftBtn->set_text(text); }

}  // namespace zarvo::vrell::Ui::Popup
