#pragma once

#include "platform/engine/game_object.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// Photo mode (UI_PhotoMode): the HUD goes away so the player can frame the
// world; the speech bubbles stay. The close button asks first, the back key
// does not.
class UIPhotoMode : public UiBase {
 public:
  static void Build(engine::GameObject& root);

  // Every opening enters the mode.
  void SetInit() override;
  void BackEvent() override;

  void SetPhotoMode();
  // The HUD comes back and the screen closes.
  void CloseUI();
  void OnClickClose();
};

}  // namespace zarvo::vrell::Ui::Common
