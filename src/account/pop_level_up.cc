/*
 * Presents an avatar's old and new level side by side. Build lays out the texts once: fixed
 * wording gets its localization key there, while the texts that depend on the level stay empty
 * until SetInit fills them. SetInit reads energy and speed for both levels from the player data
 * and rewires the confirm button, so it has to run for each level-up shown.
 */
#include "src/account/pop_level_up.h"

#include <string>

#include "src/account/account_layout.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/core/ui_text_localize.h"
#include "src/data/player_data.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {

// Attaches the key to the text itself, so SetInit never has to touch the wording made here.
engine::ui::Text& LaidOutText(engine::GameObject& parent, const char* name, const char* key) {
  engine::ui::Text& text = WidgetBuilder::Text(parent, name);
  text.gameObject().AddComponent<zarvo::vrell::Common::UITextLocalize>(key);
  return text;
}

}  // namespace

void PopLevelUp::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopLevelUp>();
  // The title and the new level over the comparison, energy then speed, each
  // line its name, the value before and the value after; the confirm at the
  // foot closes the pop-up.
  constexpr engine::Vector2 kPanel{1000, 720};
  constexpr engine::Vector2 kLine{820, 70};
  constexpr engine::Vector2 kCell{240, 60};
  // Returns the text it placed so the call can wrap its creation. Columns at -280, 0 and 280 with
  // cells 240 wide leave 40 between them.
  const auto cell = [&](engine::ui::Text& text, float x, float y) -> engine::ui::Text& {
    WidgetBuilder::AtCentre(text.gameObject(), {x, y}, kCell);
    return text;
  };
  pop.txtTitle = &LaidOutText(root, "txtTitle", "Popup_Levelup_Title");
  WidgetBuilder::AtCentre(pop.txtTitle->gameObject(), {0, 270}, kLine);
  pop.txtInfo = &WidgetBuilder::Text(root, "txtInfo");
  WidgetBuilder::AtCentre(pop.txtInfo->gameObject(), {0, 190}, kLine);
  pop.txtEnergy = &LaidOutText(root, "txtEnergy", "Popup_Levelup_Energy");
  WidgetBuilder::AtCentre(pop.txtEnergy->gameObject(), {0, 110}, kLine);
  pop.txtEneryName = &cell(LaidOutText(root, "txtEneryName", "Popup_Levelup_Energy_Name"), -280, 20);
  pop.txtBeforeEnergy = &cell(WidgetBuilder::Text(root, "txtBeforeEnergy"), 0, 20);
  pop.txtNextEnergy = &cell(WidgetBuilder::Text(root, "txtNextEnergy"), 280, 20);
  pop.txtSpeedName = &cell(LaidOutText(root, "txtSpeedName", "Popup_Levelup_Speed_Name"), -280, -70);
  pop.txtBeforeSpeed = &cell(WidgetBuilder::Text(root, "txtBeforeSpeed"), 0, -70);
  pop.txtNextSpeed = &cell(WidgetBuilder::Text(root, "txtNextSpeed"), 280, -70);
  pop.btnConfirm = &WidgetBuilder::Button(root, "btnConfirm");
  WidgetBuilder::AtCentre(pop.btnConfirm->gameObject(), {0, -250}, AccountLayout::kButton);
  pop.txtConfirm = &LaidOutText(pop.btnConfirm->gameObject(), "txtConfirm", "Popup_Iayerback_Button_Confirm");
  WidgetBuilder::Stretch(pop.txtConfirm->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  WidgetBuilder::PopupPanel(root, kPanel);
}

void PopLevelUp::SetInit(std::uint8_t baseLv, std::uint8_t nextLv, const std::function<void()>& action) {
  UiBase::SetInit();
  // std::to_string widens the 8-bit level to int, so level 7 gives "7" and not the character with
  // code 7.
  txtInfo->set_text(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
      "Popup_Levelup_Info", {std::to_string(nextLv)}));
  const Player::PlayerData& player = Player::PlayerData::Instance();
  // Taking a 64-bit integer lets energy and speed share one formatter, whatever integer width
  // their getters return.
  const auto shown = [](std::int64_t value) { return Util::StringFormat::Format("{0}", value); };
  txtBeforeEnergy->set_text(shown(player.GetEnergy(baseLv)));
  txtNextEnergy->set_text(shown(player.GetEnergy(nextLv)));
  txtBeforeSpeed->set_text(shown(player.GetSpeed(baseLv)));
  txtNextSpeed->set_text(shown(player.GetSpeed(nextLv)));
  if (action) action();
  // Handlers pile up on the button if SetInit runs again on the same pop-up, so the old ones go
  // first. This comes after the action, so a confirm handler added by the action is removed as
  // well.
  btnConfirm->onClick.Clear();
  // Closing by type through the UI root means the handler captures nothing and can't hold a dead
  // pop-up.
  btnConfirm->onClick.Add([] {
    if (UiRoot::inst) UiRoot::inst->UiClose(Ui_Type::Ui_Popup_LevelUp);
  });
}

}  // namespace zarvo::vrell::Ui
