#pragma once

#include <cstdint>

#include "platform/ui/toggle.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui {

// A link to an outside web page (Ui_PopupWebLink) with a switch by which the
// player declines further showings, kept under "Key_WebPop".
class PopWebLink : public Common::UiBase {
 public:
  static void Build(engine::GameObject& root);

  // However it closes, the switch is written after the screen closes.
  void CloseLayer() override;
  // The switch as 1 (on) or 0 (off).
  std::int32_t GetAwayClose() const { return togCloseAways->isOn() ? 1 : 0; }
  // Closes, then opens the configured page in the system browser.
  void OnClickWebLink();

 private:
  engine::Handle<engine::ui::Toggle> togCloseAways;
};

}  // namespace zarvo::vrell::Ui
