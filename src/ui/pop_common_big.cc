/*
 * Lays out a large pop-up once and then refills it for each question it asks. Build makes both
 * button groups and wires the clicks, while OpenBigPopup fills the labels, stores the two actions
 * and picks the group to show. A click runs the stored action and then CloseLayer, which wipes
 * labels and actions so that nothing carries over to the next opening. Build must have run first,
 * since the other methods use its label and group handles without testing them.
 */
#include "src/ui/pop_common_big.h"

#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

void PopCommonBig::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopCommonBig>();
  // The click handlers keep a handle and test it, so a click that comes after the component is
  // gone does nothing.
  const engine::Handle<PopCommonBig> self(&pop);
  const auto ok = [self] {
    if (self) self->OnClickOkButton();
  };
  const auto close = [self] {
    if (self) self->OnClickClose();
  };
  WidgetBuilder::PopupPanel(root, {1000, 700});
  const auto at = [](engine::GameObject& object, engine::Vector2 offset, engine::Vector2 size) {
    WidgetBuilder::Place(object, Anchor::Centre, offset, size);
  };
  pop._txt_Title = &WidgetBuilder::Text(root, "txt_Title");
  at(pop._txt_Title->gameObject(), {0, 280}, {700, 80});
  pop._txt_Desc = &WidgetBuilder::Text(root, "txt_Desc");
  at(pop._txt_Desc->gameObject(), {0, 30}, {880, 360});
  // The button groups fill the pop-up, so their buttons are placed from its centre.
  engine::GameObject& one = WidgetBuilder::FullPanel(root, "obj_OneButtonGroup");
  pop._obj_OneButtonGroup = &one;
  engine::ui::Button& oneButton = WidgetBuilder::Button(one, "btn_One");
  at(oneButton.gameObject(), {0, -250}, {300, 110});
  pop._txt_OneBtn = &WidgetBuilder::Text(oneButton.gameObject(), "txt_OneBtn");
  oneButton.onClick.Add(ok);
  engine::GameObject& two = WidgetBuilder::FullPanel(root, "obj_TwoButtonGroup");
  pop._obj_TwoButtonGroup = &two;
  engine::ui::Button& okButton = WidgetBuilder::Button(two, "btn_Ok");
  at(okButton.gameObject(), {-180, -250}, {300, 110});
  pop._txt_OkBtn = &WidgetBuilder::Text(okButton.gameObject(), "txt_OkBtn");
  okButton.onClick.Add(ok);
  engine::ui::Button& cancelButton = WidgetBuilder::Button(two, "btn_Cancel");
  at(cancelButton.gameObject(), {180, -250}, {300, 110});
  pop._txt_Cancel = &WidgetBuilder::Text(cancelButton.gameObject(), "txt_Cancel");
  cancelButton.onClick.Add(close);
  engine::ui::Button& closeButton = WidgetBuilder::Button(root, "btn_Close");
  at(closeButton.gameObject(), {440, 300}, {90, 90});
  closeButton.onClick.Add(close);
}

void PopCommonBig::OpenBigPopup(PopBigType bigType, const std::string& title, const std::string& desc,
                                const std::string& okBtn, const std::string& cancelBtn, Action okAction,
                                Action cancelAction) {
  _txt_Title->set_text(title);
  _txt_Desc->set_text(desc);
  _okBtn = std::move(okAction);
  _cancelBtn = std::move(cancelAction);
  // Only the labels of the chosen group are written; CloseLayer has emptied those of the other.
  const bool one = bigType == PopBigType::OneButton;
  if (one) {
    _txt_OneBtn->set_text(okBtn);
  } else {
    _txt_OkBtn->set_text(okBtn);
    _txt_Cancel->set_text(cancelBtn);
  }
  // Each group has its own test, so a value outside the enum would hide both groups instead of
  // falling back to two buttons.
  _obj_OneButtonGroup->SetActive(one);
  _obj_TwoButtonGroup->SetActive(bigType == PopBigType::TwoButton);
}

void PopCommonBig::OnClickOkButton() {
  // The action runs from a local copy, because it may itself close or refill this pop-up and so
  // replace _okBtn while it is running. An empty action is skipped and the pop-up still closes.
  if (Action ok = _okBtn) ok();
  CloseLayer();
}

void PopCommonBig::OnClickClose() {
  if (Action cancel = _cancelBtn) cancel();
  CloseLayer();
}

void PopCommonBig::CloseLayer() {
  for (const auto& label : {_txt_Title, _txt_Desc, _txt_OkBtn, _txt_Cancel, _txt_OneBtn}) label->set_text("");
  _okBtn = nullptr;
  _cancelBtn = nullptr;
  UiBase::CloseLayer();
}

}  // namespace zarvo::vrell::Ui::Common
