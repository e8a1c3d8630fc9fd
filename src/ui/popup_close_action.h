/*
 * Declares a pop-up whose buttons carry actions given afresh on each opening. The opening methods
 * set texts, labels and actions for one layout, the click methods run them, and CloseLayer drops
 * them. An action therefore lasts from the call that stores it until the next opening or close.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

enum class CloseAction_Popup_Kind : std::int32_t { Single_Button = 0, Double_Button = 1, Triple_Button = 2 };

// A pop-up of one, two or three choices (UI_Pop_CloseAction) with a close
// action of its own. Every button but the centre one closes it.
class PopupCloseAction : public UiBase {
 public:
  using Action = std::function<void()>;

  static void Build(engine::GameObject& root);

  // Empty actions are accepted in all three opening methods: the button then only closes the
  // pop-up, or does nothing if it is the centre one.
  void OpenSinglePop(const std::string& title, const std::string& description, const std::string& buttonLabel,
                     Action confirm, Action close);
  void OpenDoublePop(const std::string& title, const std::string& description, const std::string& leftLabel,
                     const std::string& rightLabel, Action left, Action right, Action close);
  void OpenTriplePop(const std::string& title, const std::string& description, const std::string& centreLabel,
                     const std::string& leftLabel, const std::string& rightLabel, Action centre, Action left,
                     Action right, Action close);

  void OnClickConfirmButton() { RunAndClose(_confirm_Action); }
  void OnClickLeftButton() { RunAndClose(_left_Action); }
  void OnClickRightButton() { RunAndClose(_right_Action); }
  void OnClickCloseButton() { RunAndClose(_close_Action); }
  // Runs the centre action and stays open.
  void OnClickCenterButton();
  // Closes without running the close action, which only OnClickCloseButton runs.
  void CloseUI() { CloseLayer(); }

  // Also shows the pop-up.
  void SetInit() override;
  // Forgets all five actions.
  void CloseLayer() override;

 private:
  void Open(CloseAction_Popup_Kind kind, const std::string& title, const std::string& description);
  void RunAndClose(const Action& action);

  // These handles are filled in Build and used by every opening method, so Build must have run
  // before the first opening.
  engine::Handle<engine::ui::Text> _txt_Title;
  engine::Handle<engine::ui::Text> _txt_Desc;
  engine::Handle<engine::ui::Text> _txt_OneBtn;
  engine::Handle<engine::ui::Text> _txt_LeftBtn;
  engine::Handle<engine::ui::Text> _txt_RightBtn;
  engine::Handle<engine::ui::Text> _txt_CenterBtn;
  engine::Handle<engine::GameObject> _obj_OneButton;
  engine::Handle<engine::GameObject> _obj_LeftButton;
  engine::Handle<engine::GameObject> _obj_RightButton;
  engine::Handle<engine::GameObject> _obj_CenterButton;
  // Open empties all five before the opening methods store theirs, so the actions of unused
  // buttons stay empty: after OpenSinglePop, the left, right and centre ones hold nothing.
  Action _close_Action;
  Action _confirm_Action;
  Action _left_Action;
  Action _right_Action;
  Action _center_Action;
};

}  // namespace zarvo::vrell::Ui::Common
