/*
 * Runs two screens that end in the same synthesis panel: the main one gates its grades by the
 * player's fish stat, the pass one by the free passes held. Build creates the widgets and fills
 * the handles the other methods work through, testing most of them before use. On the main screen
 * SetInit has to load the thresholds before InitData, which sets the locks through SetGradeData
 * and then shows the screen. Both screens call OpenGrade with a grade from 0 to 2 and a pass id,
 * which is 0 on the main screen. Closing either one posts a building exit command and closes its
 * panels as well.
 */
#include "src/fishing/ui_fish_synthetic_main.h"

#include <cmath>
#include <string>

#include "src/core/command_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/fishing_layout.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Player::PlayerData;

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// Without a UiRoot the warning is dropped, so callers need no check of their own.
void Warn(const char* key) {
  if (UiRoot::inst) UiRoot::inst->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf(key));
}

// The exit repeats the first two parameters of the given command; its other fields keep their
// defaults.
void PostBuildingExit(const brenn::system::CommandInfo& opened) {
  brenn::system::CommandInfo exit;
  exit.command_type = brenn::system::CMD_BUILDING_EXIT;
  exit.param_1 = opened.param_1;
  exit.param_2 = opened.param_2;
  brenn::system::CommandMgr::Instance().Invoke(exit);
}

}  // namespace

// ---- Main screen

void UIFishSynthetic_Main::Build(engine::GameObject& root) {
  using namespace FishingLayout;
  // The fish point in the top left corner, the three grades side by side in
  // the middle, the tool shop in the bottom right corner and the close in
  // the top right one; the grade's panel and the tool shop open over them.
  FillScreen(root);
  auto& screen = root.AddComponent<UIFishSynthetic_Main>();
  // The button callbacks hold this handle and test it before the call, so a click that comes once
  // the screen is gone does nothing.
  const engine::Handle<UIFishSynthetic_Main> self(&screen);
  screen._obj_GradeGroup = &WidgetBuilder::FullPanel(root, "_obj_GradeGroup");
  engine::GameObject& grades = *screen._obj_GradeGroup;
  screen._txt_FishStat = &WidgetBuilder::Text(grades, "_txt_FishStat");
  WidgetBuilder::Place(screen._txt_FishStat->gameObject(), Anchor::TopLeft, {kSide, -kEnd}, {500, 80});
  // Taking the action as a member pointer gives each button the same handle test. The object is
  // returned so that the caller can place it.
  const auto button = [&](engine::GameObject& parent, const char* name,
                          void (UIFishSynthetic_Main::*action)()) -> engine::GameObject& {
    engine::ui::Button& b = WidgetBuilder::Button(parent, name);
    b.onClick.Add([self, action] {
      if (self) ((*self).*action)();
    });
    return b.gameObject();
  };
  constexpr engine::Vector2 kGrade{420, 500};
  // The distance between the centres of neighbouring grades: one button width and three gaps.
  // Columns -1, 0 and 1 multiply it, which puts PRO in the exact middle.
  constexpr float kStep = kGrade.x + 3 * kGap;
  const auto grade = [&](engine::GameObject& object, float column) -> engine::GameObject& {
    WidgetBuilder::Place(object, Anchor::Centre, {column * kStep, 0}, kGrade);
    return object;
  };
  grade(button(grades, "_btn_SEMIPRO", &UIFishSynthetic_Main::OnClickSEMIPRO), -1);
  engine::GameObject& pro = grade(button(grades, "_btn_PRO", &UIFishSynthetic_Main::OnClickPRO), 0);
  engine::GameObject& master = grade(button(grades, "_btn_Master", &UIFishSynthetic_Main::OnClickMaster), 1);
  screen._btn_PRO = pro.GetComponent<engine::ui::Button>();
  screen._btn_Master = master.GetComponent<engine::ui::Button>();
  screen._obj_Grade2_Enable = &WidgetBuilder::Panel(pro, "_obj_Grade2_Enable");
  screen._obj_Grade3_Enable = &WidgetBuilder::Panel(master, "_obj_Grade3_Enable");
  // The covers lie over their grade buttons and take the touch while locked.
  screen._obj_Grade2Block = &grade(button(grades, "_obj_Grade2Block", &UIFishSynthetic_Main::OnClickDisable), 0);
  screen._obj_Grade3Block = &grade(button(grades, "_obj_Grade3Block", &UIFishSynthetic_Main::OnClickDisable), 1);
  WidgetBuilder::Place(button(grades, "_btn_Tool", &UIFishSynthetic_Main::OnClickToolButton), Anchor::BottomRight,
                       {-kSide, kEnd}, kWide);
  TopRight(button(root, "_btn_Close", &UIFishSynthetic_Main::OnClickCloseButton));
  screen._obj_SyntheticGroup = &WidgetBuilder::FullPanel(root, "_obj_SyntheticGroup");
  screen._obj_ToolGroup = &WidgetBuilder::FullPanel(root, "_obj_ToolGroup");
  screen._ui_FishSynthetic = &UIFishSynthetic::Build(root);
  screen._uI_FishSynthetic_ToolShop = &UIFishSynthetic_ToolShop::Build(root);
}

// The size test covers both elements, so a caller gets the full pair or nothing: {0, 0, 300, 700}
// gives 300 and 700, while {0, 0, 300} gives none rather than a PRO value alone. The order of the
// two values is not checked here.
std::optional<std::pair<std::int32_t, std::int32_t>> UIFishSynthetic_Main::Thresholds(
    const std::optional<std::vector<std::int32_t>>& slot_available_value) {
  if (!slot_available_value || slot_available_value->size() < 4) return std::nullopt;
  return std::pair((*slot_available_value)[2], (*slot_available_value)[3]);
}

// A missing registry, table, spec or value list all end in the same state, thresholds_ false. The
// two values then keep what they held, 0 at first, which any stat of 0 or more would pass; that is
// why SetGradeData must ask thresholds_ before it compares.
void UIFishSynthetic_Main::SetInit() {
  UiBase::SetInit();
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto table = registry ? registry->Get<Table::ConfigFishSyntheticTable>() : nullptr;
  const auto values = table && table->Spec() ? Thresholds(table->Spec()->slot_available_value) : std::nullopt;
  thresholds_ = values.has_value();
  if (values) std::tie(value_Pro, value_Master) = *values;
}

// A missing avatar or missing achievement data adds nothing instead of failing. With an avatar
// stat of 120, a current fishing of 35.9 and the bonus at its default of 50, the result is 120 +
// 35 + 50 = 205.
std::int64_t UIFishSynthetic_Main::GetFishStat() const {
  PlayerData& player = PlayerData::Instance();
  std::int64_t stat = 0;
  if (const Shared::AvatarData* avatar = player.GetMyAvatar()) stat += avatar->fishing_stat;
  // Cut before the sum, so a fraction can never lift the stat over a threshold.
  const double current = std::trunc(player.actor_stat.curr_fishing);
  // A stat beyond 64 bits is no stat a server sends; it is held at the bound.
  if (std::isfinite(current) && std::abs(current) < 9.0e18) stat += static_cast<std::int64_t>(current);
  // Only the exact value 1 earns the bonus.
  if (player.achievementData && player.achievementData->fishing_god == 1) stat += _fish_Achiev_Stat;
  return stat;
}

// The object is activated last, when the groups, the stat and the locks are already set.
void UIFishSynthetic_Main::InitData() {
  if (_obj_GradeGroup) _obj_GradeGroup->SetActive(true);
  if (_obj_SyntheticGroup) _obj_SyntheticGroup->SetActive(false);
  if (_obj_ToolGroup) _obj_ToolGroup->SetActive(false);
  SetGradeData();
  gameObject().SetActive(true);
}

// The stat is computed anew on each call, so this has to run again after a change for the locks to
// follow. With thresholds of 300 and 700, a stat of 450 opens PRO alone and 700 opens both, as
// reaching a threshold is enough.
void UIFishSynthetic_Main::SetGradeData() {
  const std::int64_t stat = GetFishStat();
  if (_txt_FishStat) _txt_FishStat->set_text(Util::StringFormat::Format("{0:###,###}", stat));
  // Without both thresholds nothing past SEMIPRO unlocks.
  const bool master = thresholds_ && stat >= value_Master;
  // Master brings PRO with it even if the settings put its threshold lower: with PRO at 500 and
  // Master at 400, a stat of 450 opens both.
  const bool pro = master || (thresholds_ && stat >= value_Pro);
  if (_obj_Grade2_Enable) _obj_Grade2_Enable->SetActive(pro);
  // The cover's active state is also the lock that OnClickPRO reads, as the Master cover is for
  // OnClickMaster, so it must stay the opposite of the enabled panel.
  if (_obj_Grade2Block) _obj_Grade2Block->SetActive(!pro);
  if (_obj_Grade3_Enable) _obj_Grade3_Enable->SetActive(master);
  if (_obj_Grade3Block) _obj_Grade3Block->SetActive(!master);
  // A locked grade's button lies under its cover, which takes the touch.
  if (_btn_PRO) _btn_PRO->set_interactable(pro);
  if (_btn_Master) _btn_Master->set_interactable(master);
}

// The lowest grade has no cover and no threshold, so it opens at any stat.
void UIFishSynthetic_Main::OnClickSEMIPRO() {
  if (_ui_FishSynthetic) _ui_FishSynthetic->OpenGrade(0, 0);
}

// The lock is tested here as well as by the cover, so a call that does not come through a touch is
// refused too. The second argument is 0 where the pass screen gives the id of its pass.
void UIFishSynthetic_Main::OnClickPRO() {
  if (_obj_Grade2Block && _obj_Grade2Block->activeSelf()) return OnClickDisable();
  if (_ui_FishSynthetic) _ui_FishSynthetic->OpenGrade(1, 0);
}

void UIFishSynthetic_Main::OnClickMaster() {
  if (_obj_Grade3Block && _obj_Grade3Block->activeSelf()) return OnClickDisable();
  if (_ui_FishSynthetic) _ui_FishSynthetic->OpenGrade(2, 0);
}

void UIFishSynthetic_Main::OnClickDisable() { Warn("UI_FishNFT_popup_level_locked"); }

// The panel's slots are reset before the shop appears; the shop's SetData both fills and shows it.
void UIFishSynthetic_Main::OnClickToolButton() {
  if (_ui_FishSynthetic) _ui_FishSynthetic->ResetSlot();
  if (_uI_FishSynthetic_ToolShop) _uI_FishSynthetic_ToolShop->SetData();
}

// The exit command is built from _commandInfo before the base class closes the layer, and the two
// panels are closed after it.
void UIFishSynthetic_Main::CloseLayer() {
  PostBuildingExit(_commandInfo);
  UiBase::CloseLayer();
  if (_ui_FishSynthetic) _ui_FishSynthetic->CloseLayer();
  if (_uI_FishSynthetic_ToolShop) _uI_FishSynthetic_ToolShop->CloseLayer();
}

// ---- Pass screen

void UIFishSynthetic_Pass::Build(engine::GameObject& root) {
  using namespace FishingLayout;
  // A pass each side by side, the count held under it; the panel of the
  // grade a pass opens over them.
  FillScreen(root);
  auto& screen = root.AddComponent<UIFishSynthetic_Pass>();
  const engine::Handle<UIFishSynthetic_Pass> self(&screen);
  constexpr engine::Vector2 kPass{420, 300};
  // Half a pass and two gaps from the middle, so four gaps lie between the two passes. Each count
  // sits in the same column as its pass.
  constexpr float kColumn = kPass.x / 2 + 2 * kGap;
  screen._txt_ProCount = &WidgetBuilder::Text(root, "_txt_ProCount");
  WidgetBuilder::Place(screen._txt_ProCount->gameObject(), Anchor::Centre, {-kColumn, -140}, {kPass.x, 60});
  screen._txt_MasterCount = &WidgetBuilder::Text(root, "_txt_MasterCount");
  WidgetBuilder::Place(screen._txt_MasterCount->gameObject(), Anchor::Centre, {kColumn, -140}, {kPass.x, 60});
  // Never shown: it only holds the label that SetTicketCount reads for a pass the player has none
  // of.
  screen._txt_ZERO = &WidgetBuilder::Text(root, "_txt_ZERO");
  screen._txt_ZERO->set_text("0");
  screen._txt_ZERO->gameObject().SetActive(false);
  engine::ui::Button& pro = WidgetBuilder::Button(root, "_btn_Pro");
  WidgetBuilder::Place(pro.gameObject(), Anchor::Centre, {-kColumn, 80}, kPass);
  pro.onClick.Add([self] {
    if (self) self->OnClickProButton();
  });
  engine::ui::Button& master = WidgetBuilder::Button(root, "_btn_Master");
  WidgetBuilder::Place(master.gameObject(), Anchor::Centre, {kColumn, 80}, kPass);
  master.onClick.Add([self] {
    if (self) self->OnClickMasterButton();
  });
  engine::ui::Button& close = WidgetBuilder::Button(root, "_btn_Close");
  TopRight(close.gameObject());
  close.onClick.Add([self] {
    if (self) self->OnClickCloseButton();
  });
  screen._ui_FishSynthetic = &UIFishSynthetic::Build(root);
}

// Hides a panel left open by an earlier pass and counts again, as passes may have been used since.
void UIFishSynthetic_Pass::OpenPass() {
  if (_ui_FishSynthetic) _ui_FishSynthetic->gameObject().SetActive(false);
  SetTicketCount();
}

void UIFishSynthetic_Pass::SetTicketCount() {
  const auto& items = PlayerData::Instance().items;
  const std::string zero = _txt_ZERO ? _txt_ZERO->text() : std::string("0");
  // A pass missing from the items and one with a count below 1 look the same, both showing the
  // zero label; from 1 up the count goes into the localized text.
  const auto countText = [&](std::uint32_t pass) {
    const auto it = items.find(pass);
    if (it == items.end() || it->second.count < 1) return zero;
    return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
        "UI_FreePass_popup_ticket_count", {std::to_string(it->second.count)});
  };
  if (_txt_ProCount) _txt_ProCount->set_text(countText(kProPass));
  if (_txt_MasterCount) _txt_MasterCount->set_text(countText(kMasterPass));
}

// The count is read from the player's items at the click, not from the label, which may be older.
// Nothing is deducted here: the pass id goes to the panel along with the grade.
void UIFishSynthetic_Pass::OpenWithPass(std::uint32_t pass, std::int32_t grade) {
  const auto& items = PlayerData::Instance().items;
  const auto it = items.find(pass);
  if (it == items.end() || it->second.count <= 0) {
    Warn("UI_FreePass_popup_lack");
    return;
  }
  if (_ui_FishSynthetic) _ui_FishSynthetic->OpenGrade(grade, pass);
}

void UIFishSynthetic_Pass::CloseLayer() {
  PostBuildingExit(_commandInfo);
  UiBase::CloseLayer();
  if (_ui_FishSynthetic) _ui_FishSynthetic->CloseLayer();
}

}  // namespace zarvo::vrell::Ui::Common
