#pragma once

#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The bank's overview of the player's holdings (UI_Bank): currencies,
// assets, digital assets and a banker's recommendation. It shows its labels'
// texts; the numbers, sign-up and transfer texts are not filled yet.
class UIBank : public UiBase {
 public:
  static void Build(engine::GameObject& root);

  // The first time (before the screen has its UI root) sets it up and writes
  // the labels; every time shows it.
  void OpenUI();
  // Closes and hides the screen and tells the bus the player left the
  // building, with the building of the held command.
  void CloseUI();
  void SetText();

 private:
  // A text part: its section, its name and where it is kept, and the key of
  // its label's text (none for the texts left unfilled).
  struct Part {
    const char* section;
    const char* name;
    engine::Handle<engine::ui::Text> UIBank::*text;
    const char* placeholder;
  };
  static const Part kParts[];

  engine::Handle<engine::ui::Text> txt_Goods_Title;
  engine::Handle<engine::ui::Text> txt_Dia_Title;
  engine::Handle<engine::ui::Text> txt_Dia_Num;
  engine::Handle<engine::ui::Text> txt_Qels_Title;
  engine::Handle<engine::ui::Text> txt_Qels_Num;
  engine::Handle<engine::ui::Text> txt_Exchange_Button;
  engine::Handle<engine::ui::Text> txt_Asset_Title;
  engine::Handle<engine::ui::Text> txt_Cash_Title;
  engine::Handle<engine::ui::Text> txt_Cash_Num;
  engine::Handle<engine::ui::Text> txt_Stock_Title;
  engine::Handle<engine::ui::Text> txt_Stock_Num;
  engine::Handle<engine::ui::Text> txt_Digital_Title;
  engine::Handle<engine::ui::Text> txt_Coin_Title;
  engine::Handle<engine::ui::Text> txt_Coin_Num;
  engine::Handle<engine::ui::Text> txt_Sign_up;
  engine::Handle<engine::ui::Text> txt_Transfer;
  engine::Handle<engine::ui::Text> txt_Recommendation_Title;
  engine::Handle<engine::ui::Text> txt_Recommendation;
};

}  // namespace zarvo::vrell::Ui::Common
