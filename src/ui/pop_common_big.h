#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

enum class PopBigType : std::int32_t { OneButton = 0, TwoButton = 1 };

// A large pop-up of a title and a description with one button or an ok and
// a cancel button. Its texts come already looked up.
class PopCommonBig : public UiBase {
 public:
  using Action = std::function<void()>;

  static void Build(engine::GameObject& root);

  void OpenBigPopup(PopBigType bigType, const std::string& title, const std::string& desc, const std::string& okBtn,
                    const std::string& cancelBtn, Action okAction, Action cancelAction);
  void OnClickOkButton();
  // The cancel and close buttons.
  void OnClickClose();
  // Closes without running an action.
  void BackEvent() override { CloseLayer(); }
  // Empties the labels and forgets both actions.
  void CloseLayer() override;

 private:
  engine::Handle<engine::ui::Text> _txt_Title;
  engine::Handle<engine::ui::Text> _txt_Desc;
  engine::Handle<engine::ui::Text> _txt_OkBtn;
  engine::Handle<engine::ui::Text> _txt_Cancel;
  engine::Handle<engine::ui::Text> _txt_OneBtn;
  engine::Handle<engine::GameObject> _obj_OneButtonGroup;
  engine::Handle<engine::GameObject> _obj_TwoButtonGroup;
  Action _okBtn;
  Action _cancelBtn;
};

}  // namespace zarvo::vrell::Ui::Common
