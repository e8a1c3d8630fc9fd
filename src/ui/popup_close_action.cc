/*
 * Drives one pop-up that serves one, two or three choices by switching prepared buttons on and
 * off. Each of the three opening methods first calls Open, which drops the old actions, writes the
 * texts and picks the buttons, and then stores its own labels and actions. Clicks lead to
 * RunAndClose, except on the centre button, which runs its action without closing. Opening does
 * not activate the object; SetInit does.
 */
#include "src/ui/popup_close_action.h"

#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

void PopupCloseAction::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopupCloseAction>();
  const engine::Handle<PopupCloseAction> self(&pop);
  WidgetBuilder::PopupPanel(root, {1000, 600});
  const auto at = [](engine::GameObject& object, engine::Vector2 offset, engine::Vector2 size) {
    WidgetBuilder::Place(object, Anchor::Centre, offset, size);
  };
  pop._txt_Title = &WidgetBuilder::Text(root, "txt_Title");
  at(pop._txt_Title->gameObject(), {0, 230}, {700, 80});
  pop._txt_Desc = &WidgetBuilder::Text(root, "txt_Desc");
  at(pop._txt_Desc->gameObject(), {0, 40}, {880, 240});
  // Makes one choice button and hands its object and label back through the two handle parameters,
  // for the opening methods to use later. The click handler copies self and click, because it
  // outlives this call and the references the outer lambda holds.
  const auto button = [&](const char* name, engine::Vector2 position, const char* label,
                          engine::Handle<engine::GameObject>& object, engine::Handle<engine::ui::Text>& text,
                          void (PopupCloseAction::*click)()) {
    engine::ui::Button& made = WidgetBuilder::Button(root, name);
    at(made.gameObject(), position, {280, 100});
    object = &made.gameObject();
    text = &WidgetBuilder::Text(made.gameObject(), label);
    made.onClick.Add([self, click] {
      if (self) (self.get()->*click)();
    });
  };
  // One button alone in the middle; two at the sides; three with the centre
  // one between them.
  button("obj_OneButton", {0, -200}, "txt_OneBtn", pop._obj_OneButton, pop._txt_OneBtn,
         &PopupCloseAction::OnClickConfirmButton);
  // At 280 wide, the left button spans -450 to -170 and the centre one -140 to 140, which leaves
  // gaps of 30 between buttons and a margin of 50 inside the 1000-wide panel.
  button("obj_LeftButton", {-310, -200}, "txt_LeftBtn", pop._obj_LeftButton, pop._txt_LeftBtn,
         &PopupCloseAction::OnClickLeftButton);
  button("obj_RightButton", {310, -200}, "txt_RightBtn", pop._obj_RightButton, pop._txt_RightBtn,
         &PopupCloseAction::OnClickRightButton);
  button("obj_CenterButton", {0, -200}, "txt_CenterBtn", pop._obj_CenterButton, pop._txt_CenterBtn,
         &PopupCloseAction::OnClickCenterButton);
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  at(close.gameObject(), {440, 240}, {90, 90});
  close.onClick.Add([self] {
    if (self) self->OnClickCloseButton();
  });
}

void PopupCloseAction::OpenSinglePop(const std::string& title, const std::string& description,
                                     const std::string& buttonLabel, Action confirm, Action close) {
  // Open comes first because it clears every action; stored before it, confirm and close would be
  // lost.
  Open(CloseAction_Popup_Kind::Single_Button, title, description);
  _txt_OneBtn->set_text(buttonLabel);
  _confirm_Action = std::move(confirm);
  _close_Action = std::move(close);
}

void PopupCloseAction::OpenDoublePop(const std::string& title, const std::string& description,
                                     const std::string& leftLabel, const std::string& rightLabel, Action left,
                                     Action right, Action close) {
  Open(CloseAction_Popup_Kind::Double_Button, title, description);
  _txt_LeftBtn->set_text(leftLabel);
  _txt_RightBtn->set_text(rightLabel);
  _left_Action = std::move(left);
  _right_Action = std::move(right);
  _close_Action = std::move(close);
}

void PopupCloseAction::OpenTriplePop(const std::string& title, const std::string& description,
                                     const std::string& centreLabel, const std::string& leftLabel,
                                     const std::string& rightLabel, Action centre, Action left, Action right,
                                     Action close) {
  Open(CloseAction_Popup_Kind::Triple_Button, title, description);
  _txt_CenterBtn->set_text(centreLabel);
  _txt_LeftBtn->set_text(leftLabel);
  _txt_RightBtn->set_text(rightLabel);
  _center_Action = std::move(centre);
  _left_Action = std::move(left);
  _right_Action = std::move(right);
  _close_Action = std::move(close);
}

// Calls a copy, because the action may close the pop-up, and CloseLayer would then empty
// _center_Action during its own call.
void PopupCloseAction::OnClickCenterButton() {
  if (Action centre = _center_Action) centre();
}

void PopupCloseAction::SetInit() {
  UiBase::SetInit();
  gameObject().SetActive(true);
}

// The actions go before the base class runs its close callbacks, so actions that such a callback
// stores are not wiped here. _close_Action is dropped without being run; that is left to
// OnClickCloseButton.
void PopupCloseAction::CloseLayer() {
  _close_Action = _confirm_Action = _left_Action = _right_Action = _center_Action = nullptr;
  UiBase::CloseLayer();
}

// Double_Button shows left and right, and Triple_Button adds the centre one to them. The single
// and centre buttons share a position and are never switched on together.
void PopupCloseAction::Open(CloseAction_Popup_Kind kind, const std::string& title, const std::string& description) {
  _close_Action = _confirm_Action = _left_Action = _right_Action = _center_Action = nullptr;
  _txt_Title->set_text(title);
  _txt_Desc->set_text(description);
  _obj_OneButton->SetActive(kind == CloseAction_Popup_Kind::Single_Button);
  _obj_LeftButton->SetActive(kind != CloseAction_Popup_Kind::Single_Button);
  _obj_RightButton->SetActive(kind != CloseAction_Popup_Kind::Single_Button);
  _obj_CenterButton->SetActive(kind == CloseAction_Popup_Kind::Triple_Button);
}

void PopupCloseAction::RunAndClose(const Action& action) {
  // The parameter refers to a member that the action itself may empty by closing the pop-up, so a
  // copy is what runs. With an empty action the button just closes.
  if (Action run = action) run();
  CloseUI();
}

}  // namespace zarvo::vrell::Ui::Common
