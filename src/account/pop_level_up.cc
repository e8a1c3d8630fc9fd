#include "src/account/pop_level_up.h"

#include <string>

#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/core/ui_text_localize.h"
#include "src/data/player_data.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {

engine::ui::Text& LaidOutText(engine::GameObject& parent, const char* name, const char* key) {
  engine::ui::Text& text = WidgetBuilder::Text(parent, name);
  text.gameObject().AddComponent<zarvo::vrell::Common::UITextLocalize>(key);
  return text;
}

}  // namespace

void PopLevelUp::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopLevelUp>();
  pop.txtTitle = &LaidOutText(root, "txtTitle", "Popup_Levelup_Title");
  pop.txtInfo = &WidgetBuilder::Text(root, "txtInfo");
  pop.txtEnergy = &LaidOutText(root, "txtEnergy", "Popup_Levelup_Energy");
  pop.txtEneryName = &LaidOutText(root, "txtEneryName", "Popup_Levelup_Energy_Name");
  pop.txtSpeedName = &LaidOutText(root, "txtSpeedName", "Popup_Levelup_Speed_Name");
  pop.txtBeforeEnergy = &WidgetBuilder::Text(root, "txtBeforeEnergy");
  pop.txtNextEnergy = &WidgetBuilder::Text(root, "txtNextEnergy");
  pop.txtBeforeSpeed = &WidgetBuilder::Text(root, "txtBeforeSpeed");
  pop.txtNextSpeed = &WidgetBuilder::Text(root, "txtNextSpeed");
  pop.btnConfirm = &WidgetBuilder::Button(root, "btnConfirm", {0, -300});
  pop.txtConfirm = &LaidOutText(pop.btnConfirm->gameObject(), "txtConfirm", "Popup_Iayerback_Button_Confirm");
}

void PopLevelUp::SetInit(std::uint8_t baseLv, std::uint8_t nextLv, const std::function<void()>& action) {
  UiBase::SetInit();
  txtInfo->set_text(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
      "Popup_Levelup_Info", {std::to_string(nextLv)}));
  const Player::PlayerData& player = Player::PlayerData::Instance();
  const auto shown = [](std::int64_t value) { return Util::StringFormat::Format("{0}", value); };
  txtBeforeEnergy->set_text(shown(player.GetEnergy(baseLv)));
  txtNextEnergy->set_text(shown(player.GetEnergy(nextLv)));
  txtBeforeSpeed->set_text(shown(player.GetSpeed(baseLv)));
  txtNextSpeed->set_text(shown(player.GetSpeed(nextLv)));
  if (action) action();
  btnConfirm->onClick.Clear();
  btnConfirm->onClick.Add([] {
    if (UiRoot::inst) UiRoot::inst->UiClose(Ui_Type::Ui_Popup_LevelUp);
  });
}

}  // namespace zarvo::vrell::Ui
