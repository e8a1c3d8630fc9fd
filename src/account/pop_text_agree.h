#pragma once

#include <string>

#include "platform/ui/button.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui {

// A static text pop-up: the privacy policy, the terms of use and the text
// the UI root opens by itself; its text belongs to its layout.
class PopTextAgree : public Common::UiBase {
 public:
  // The layouts, each with the text of its key.
  static void BuildPrivacy(engine::GameObject& root);
  static void BuildTerms(engine::GameObject& root);
  static void BuildAgree(engine::GameObject& root);

  // The close button only hides the pop-up.
  void SetInit() override;

  engine::Handle<engine::ui::Button> btnClose;
  std::string str_agree;
  std::string str_idcard_info;

 private:
  static void Build(engine::GameObject& root, const char* textKey);
  // Sizes the panel to the screen the pop-up opens on, in either orientation.
  void FitToScreen();

  engine::Handle<engine::GameObject> _panel;
  engine::Handle<engine::GameObject> _txtText;
};

}  // namespace zarvo::vrell::Ui
