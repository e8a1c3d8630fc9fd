#pragma once

#include <functional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "src/ui/e_ui_popup_kind.h"

namespace zarvo::vrell::Ui::Popup {

// One message box: a title bar, a message, either one button or a confirming
// and a cancelling pair, and a close button on every box.
class PopupLayer : public engine::Component {
 public:
  using Action = std::function<void()>;

  PopupLayer() : Component(false) {}

  // The box's widget tree, as its template builds it.
  static void Build(engine::GameObject& root);

  // Resets the box: fresh button wiring (single and OK confirm, cancel and
  // close cancel), buttons and title bar hidden, no actions.
  void initSet();
  // An empty title hides the title bar.
  void OnTitle(const std::string& title);
  void SetPopupText(const std::string& text);
  // Kinds 0 and 1: one button; kind 2: the pair; others change nothing.
  void SetUi(zarvo::vrell::Common::E_UI_Popup_Kind kind);

  void CreateSinglePop(const std::string& title, const std::string& message);
  // With the label of "Popup_Iayerback_Button_Confirm".
  void CreateSingleFuncPop(const std::string& title, const std::string& message, Action action);
  void CreateSingleFuncPop(const std::string& title, const std::string& message, const std::string& label,
                           Action action);
  // Callers label the confirming choice with `left` and the cancelling one with `right`.
  void CreateDoubleFuncPop(const std::string& title, const std::string& message, const std::string& right,
                           const std::string& left, Action confirm, Action cancel);

  // The close button then closes without running the cancel action.
  void SetClearCloseAction();
  // The confirm action, if any, then closed.
  void PopAction();
  // The cancel action, if any, then closed.
  void ClosePop();
  // For a one-button box whose action is the only way on: the close button
  // and the back key run it too. Each close runs it once.
  void SetCloseRunsConfirm();
  // Forgets both actions and hides the box.
  void CloseUi();
  void SetConfrimAction(Action action) { _confirmAct = std::move(action); }
  void SetCancelAction(Action action) { _cancelAct = std::move(action); }
  void ShowPop() { gameObject().SetActive(true); }
  void ChangeButtonTextConfrim(const std::string& text);
  void ChangeButtonTextRight(const std::string& text);
  void ChangeButtonTextLeft(const std::string& text);

 private:
  void Run(Action action);

  engine::Handle<engine::GameObject> _objTitle;
  engine::Handle<engine::ui::Text> txtTitle;
  engine::Handle<engine::ui::Text> txtMessage;
  engine::Handle<engine::ui::Text> txtRightBtn;
  engine::Handle<engine::ui::Text> txtLeftBtn;
  engine::Handle<engine::ui::Text> txtSingleBtn;
  engine::Handle<engine::ui::Button> btnSingle;
  engine::Handle<engine::ui::Button> btnDoubleOk;
  engine::Handle<engine::ui::Button> btnDoubleCancel;
  engine::Handle<engine::ui::Button> btnClose;
  Action _cancelAct;
  Action _confirmAct;
};

}  // namespace zarvo::vrell::Ui::Popup
