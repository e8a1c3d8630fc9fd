/*
 * Builds and runs the bank screen from one table, kParts, which names each text's section, its
 * member and its label key. Build walks the table to create the sections and bind the texts to
 * their members, and SetText walks it again to fill in the labels. OpenUI does the set-up when no
 * UI root is held yet, and CloseUI tells the command bus that the building was left.
 */
#include "src/account/ui_bank.h"

#include <string_view>

#include "src/account/account_layout.h"
#include "src/core/command_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

// The order matters: rows of one section must stand together, and their order is the order of the
// columns and of the lines on the screen. A new text needs a row here as well as its member, or
// its handle is never bound.
const UIBank::Part UIBank::kParts[] = {
    {"obj_Goods", "txt_Goods_Title", &UIBank::txt_Goods_Title, "_보유 재화 현황"},
    {"obj_Goods", "txt_Dia_Title", &UIBank::txt_Dia_Title, "_다이아"},
    {"obj_Goods", "txt_Dia_Num", &UIBank::txt_Dia_Num, nullptr},
    {"obj_Goods", "txt_Qels_Title", &UIBank::txt_Qels_Title, "_골드"},
    {"obj_Goods", "txt_Qels_Num", &UIBank::txt_Qels_Num, nullptr},
    {"obj_Goods", "txt_Exchange_Button", &UIBank::txt_Exchange_Button, "_교환하기"},
    {"obj_Asset", "txt_Asset_Title", &UIBank::txt_Asset_Title, "_보유 자산 현황"},
    {"obj_Asset", "txt_Cash_Title", &UIBank::txt_Cash_Title, "_현금"},
    {"obj_Asset", "txt_Cash_Num", &UIBank::txt_Cash_Num, nullptr},
    {"obj_Asset", "txt_Stock_Title", &UIBank::txt_Stock_Title, "_주식"},
    {"obj_Asset", "txt_Stock_Num", &UIBank::txt_Stock_Num, nullptr},
    {"obj_Digital", "txt_Digital_Title", &UIBank::txt_Digital_Title, "_디지털 자산 현황"},
    {"obj_Digital", "txt_Coin_Title", &UIBank::txt_Coin_Title, "_마이 크레딧 코인"},
    {"obj_Digital", "txt_Coin_Num", &UIBank::txt_Coin_Num, nullptr},
    {"obj_Digital", "txt_Sign_up", &UIBank::txt_Sign_up, nullptr},
    {"obj_Digital", "txt_Transfer", &UIBank::txt_Transfer, nullptr},
    {"obj_Recommendation", "txt_Recommendation_Title", &UIBank::txt_Recommendation_Title, "_은행원의 투자 추천"},
    {"obj_Recommendation", "txt_Recommendation", &UIBank::txt_Recommendation, "_공백"},
};

void UIBank::Build(engine::GameObject& root) {
  auto& bank = root.AddComponent<UIBank>();
  // The four sections side by side, each one's texts one under another.
  constexpr engine::Vector2 kPanel{1500, 860};
  constexpr engine::Vector2 kText{320, 60};
  engine::GameObject* section = nullptr;
  int column = -1;
  int line = 0;
  for (const Part& part : kParts) {
    // A new name opens a new column. If a section's rows were split up, the later ones would get a
    // second panel of the same name and a fifth column at x 850, beyond the panel's half width of
    // 750.
    if (section == nullptr || section->name() != std::string_view(part.section)) {
      section = &WidgetBuilder::FullPanel(root, part.section);
      ++column;
      line = 0;
    }
    engine::ui::Text& text = WidgetBuilder::Text(*section, part.name);
    // Columns stand at x -510, -170, 170 and 510, and lines step down by 80 from 260. For example
    // txt_Coin_Num, the third text of the third section, lands at 170, 100.
    WidgetBuilder::AtCentre(text.gameObject(), {-510.0f + 340.0f * static_cast<float>(column), 260.0f - 80.0f * static_cast<float>(line++)},
                      kText);
    // Writes through the member pointer, so the handle named in the row now refers to the text
    // just made.
    bank.*part.text = &text;
  }
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  close.onClick.Add([self = engine::Handle<UIBank>(&bank)] {
    if (self) self->CloseUI();
  });
  AccountLayout::Popup(root, kPanel, close.gameObject());
}

void UIBank::OpenUI() {
  if (!_uiRoot) {
    // SetText runs only along with this set-up, so labels keep their first language until it is
    // called again.
    SetInit();
    SetText();
  }
  OwnObject().SetActive(true);
}

void UIBank::CloseUI() {
  CloseLayer();
  // A new command is made because its type differs from the held one; parameters 1, 2 and 6 are
  // carried over from _commandInfo, which must still hold the command of this building.
  brenn::system::CommandInfo exit;
  exit.command_type = brenn::system::CMD_BUILDING_EXIT;
  exit.param_1 = _commandInfo.param_1;
  exit.param_2 = _commandInfo.param_2;
  exit.param_6 = _commandInfo.param_6;
  brenn::system::CommandMgr::Instance().Invoke(exit);
  OwnObject().SetActive(false);
}

void UIBank::SetText() {
  for (const Part& part : kParts) {
    // Rows without a key are skipped, so whatever those texts show stays as it is.
    if (part.placeholder != nullptr) {
      (this->*part.text)->set_text(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(part.placeholder));
    }
  }
}

}  // namespace zarvo::vrell::Ui::Common
