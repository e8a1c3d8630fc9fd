/*
 * Keeps message boxes in one pool and shows them by reusing a closed box or making a new one. Each
 * Show method goes through MakeUi, which picks the box, activates it, resets it with initSet and
 * places it in the container; only then are title, text, labels and actions written. The active
 * flag of a box's object is the sole record of whether it is open, so GetAlReadyPopup and
 * GetOpenPop are two opposite searches over the same list. The later label and close calls name no
 * box and act on whichever one GetOpenPop finds.
 */
#include "src/ui/ui_root_popup.h"

#include "platform/ui/rect_transform.h"
#include "src/core/string_format.h"
#include "src/ui/ui_templates.h"

namespace zarvo::vrell::Ui {

using zarvo::vrell::Common::E_UI_Popup_Kind;

void UiRootPopup::SetInit() {
  for (const auto& box : _listPops) {
    if (box) box->gameObject().SetActive(false);
  }
}

PopupLayer* UiRootPopup::GetAlReadyPopup() const {
  for (const auto& box : _listPops) {
    if (box && !box->gameObject().activeSelf()) return box.get();
  }
  return nullptr;
}

// A box enters the pool only after its PopupLayer is found, so a failed creation leaves the list
// as it was. Both paths call initSet, because a reused box may still hold what its last user
// wrote.
PopupLayer* UiRootPopup::MakeUi(engine::Transform* container) {
  PopupLayer* box = GetAlReadyPopup();
  if (box == nullptr) {
    engine::GameObject* object = UiTemplates::InstantiateBuiltIn(popPath);
    box = object ? object->GetComponent<PopupLayer>() : nullptr;
    if (box == nullptr) return nullptr;
    box->initSet();
    _listPops.emplace_back(box);
  } else {
    box->gameObject().SetActive(true);
    box->initSet();
  }
  AddLayer(box->gameObject(), container);
  return box;
}

// Pool order is not opening order. If box 0 is open and box 1 is shown after it, this returns box
// 0, so CloseSingleUi and the label setters act on the older one.
PopupLayer* UiRootPopup::GetOpenPop() const {
  for (const auto& box : _listPops) {
    if (box && box->gameObject().activeSelf()) return box.get();
  }
  return nullptr;
}

void UiRootPopup::CloseSingleUi() {
  if (PopupLayer* box = GetOpenPop()) box->ClosePop();
}

void UiRootPopup::CloseAllUi() {
  const auto boxes = _listPops;  // a cancel action may open another box
  // A box newly made by an action during this loop is not in the copy and stays open, while a
  // pooled box reopened further down the order is still closed in its turn.
  for (const auto& box : boxes) {
    if (box) box->ClosePop();
  }
}

void UiRootPopup::AddLayer(engine::GameObject& object, engine::Transform* container) {
  // The parent is set first, since being the last sibling only has meaning within the new parent.
  object.transform().SetParent(container);
  object.transform().SetAsLastSibling();
  object.transform().set_localPosition(engine::Vector3::zero());
  object.transform().set_localScale(engine::Vector3::one());
  // Anchors from zero to one with zero offsets put the edges on those of the container. An object
  // with a plain transform gets only the position and scale above.
  if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&object.transform())) {
    rect->set_anchorMin(engine::Vector2::zero());
    rect->set_anchorMax(engine::Vector2::one());
    rect->set_offsetMin(engine::Vector2::zero());
    rect->set_offsetMax(engine::Vector2::zero());
  }
}

PopupLayer* UiRootPopup::ShowSingleWarringPop(const std::string& title, const std::string& message,
                                              const std::string& label) {
  PopupLayer* box = MakeUi(parent());
  if (box == nullptr) return nullptr;
  box->CreateSinglePop(title, message);
  box->ChangeButtonTextConfrim(label);
  return box;
}

PopupLayer* UiRootPopup::ShowSingleWarringPop(const std::string& title, const std::string& message, Action action,
                                              const std::string& label) {
  PopupLayer* box = MakeUi(parent());
  if (box == nullptr) return nullptr;
  box->CreateSingleFuncPop(title, message, label, std::move(action));
  return box;
}

PopupLayer* UiRootPopup::ShowDoublePop(const std::string& title, const std::string& message, const std::string& right,
                                       const std::string& left, Action confirm, Action cancel) {
  PopupLayer* box = MakeUi(parent());
  if (box == nullptr) return nullptr;
  box->CreateDoubleFuncPop(title, message, right, left, std::move(confirm), std::move(cancel));
  return box;
}

PopupLayer* UiRootPopup::ShowPopup(E_UI_Popup_Kind kind, const std::string& title, std::string message,
                                   const std::string& confirmLabel, const std::string& right,
                                   const std::string& left, Action confirm, Action cancel, int font) {
  if (font != 0) message = SizedText(message, font);
  // The two-button kind leaves here, so confirmLabel has no effect on it; its labels are right and
  // left.
  if (kind == E_UI_Popup_Kind::E_Popup_Double_Button_Double_Action) {
    return ShowDoublePop(title, message, right, left, std::move(confirm), std::move(cancel));
  }
  // Checked before MakeUi, so that a kind with nothing to show does not leave an activated, empty
  // box on screen.
  if (kind != E_UI_Popup_Kind::E_Popup_Single_Button_Warring &&
      kind != E_UI_Popup_Kind::E_Popup_Single_Button_Single_Action) {
    return nullptr;
  }
  PopupLayer* box = MakeUi(parent());
  if (box == nullptr) return nullptr;
  if (kind == E_UI_Popup_Kind::E_Popup_Single_Button_Single_Action) {
    box->CreateSingleFuncPop(title, message, std::move(confirm));
  } else {
    box->CreateSinglePop(title, message);  // without a label the button keeps the one it had
  }
  if (!confirmLabel.empty()) box->ChangeButtonTextConfrim(confirmLabel);
  return box;
}

void UiRootPopup::SetChangeButtonTextConfirm(const std::string& text) {
  if (PopupLayer* box = GetOpenPop()) box->ChangeButtonTextConfrim(text);
}

void UiRootPopup::SetChangeButtonTextRight(const std::string& text) {
  if (PopupLayer* box = GetOpenPop()) box->ChangeButtonTextRight(text);
}

void UiRootPopup::SetChangeButtonTextLeft(const std::string& text) {
  if (PopupLayer* box = GetOpenPop()) box->ChangeButtonTextLeft(text);
}

void UiRootPopup::SetClearCloseAction() {
  if (PopupLayer* box = GetOpenPop()) box->SetClearCloseAction();
}

std::string UiRootPopup::SizedText(const std::string& message, int font) {
  return Util::StringFormat::Format("<size={0}>{1}</size>", font, message);
}

}  // namespace zarvo::vrell::Ui
