/*
 * Fills two pop-ups around a daily box: one that leads to the box or says it was already used, and
 * one that lists rewards. In the first, SetData stores the box and runs SetUi, which picks a look
 * and ends in SetLuckyBoxUi, where the confirm button gets its text and action. That action saves
 * the open screens, closes them and opens the box view, which later brings them back. The controls
 * are made by the Build methods, so these must run before SetData.
 */
#include "src/economy/pop_treasure_box.h"

#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/economy/economy_layout.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Popup {

namespace {

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

const Table::GameTableManager* Tables() { return Table::TableMgr::Instance().game_table_mgr.get(); }

}  // namespace

void PopTreasureBox::Build(engine::GameObject& root) {
  using namespace EconomyLayout;
  // Two looks of one panel, each with its confirm along the panel's bottom.
  WidgetBuilder::PopupPanel(root, kPanel);
  auto& pop = root.AddComponent<PopTreasureBox>();
  pop._txtTitle = &WidgetBuilder::Text(root, "_txtTitle");
  // The title is 780 wide (1000 - 2 * 110), which leaves the width of a close button free on
  // either side.
  WidgetBuilder::AtCentre(pop._txtTitle->gameObject(), {0, kPanel.y / 2 - 70}, {kPanel.x - 2 * kClose.x, 80});
  const auto look = [&root](const char* name) -> engine::GameObject& {
    engine::GameObject& object = WidgetBuilder::Panel(root, name);
    // Each look is 600 high and centred 50 below the panel's centre, so it reaches the panel's
    // bottom and leaves the top 100 pixels to the title.
    WidgetBuilder::AtCentre(object, {0, -50}, {kPanel.x, kPanel.y - 100});
    return object;
  };
  const auto line = [](engine::ui::Text& text, float y, float height) {
    WidgetBuilder::Place(text.gameObject(), Anchor::Top, {0, y}, {kPanel.x - 80, height});
  };
  const auto confirm = [](engine::GameObject& parent, const char* name) -> engine::ui::Button& {
    engine::ui::Button& button = WidgetBuilder::Button(parent, name);
    // The button starts 30 above the look's bottom and is 120 high, so the lines above it have 450
    // of the look's 600 pixels.
    WidgetBuilder::Place(button.gameObject(), Anchor::Bottom, {0, kGap + 10}, kWide);
    return button;
  };
  engine::GameObject& text = look("_objTextPop");
  pop._objTextPop = &text;
  pop._imgTextPopIcon = &Shows(WidgetBuilder::Image(text, "_imgTextPopIcon"));
  WidgetBuilder::Place(pop._imgTextPopIcon->gameObject(), Anchor::Top, {0, -10}, {160, 160});
  pop._txtTextPopSubTitle = &WidgetBuilder::Text(text, "_txtTextPopSubTitle");
  line(*pop._txtTextPopSubTitle, -180, 70);
  pop._txtTextPopTreasureInfo = &WidgetBuilder::Text(text, "_txtTextPopTreasureInfo");
  line(*pop._txtTextPopTreasureInfo, -260, 150);
  engine::ui::Button& textConfirm = confirm(text, "_btnTextPopButtonConfirm");
  pop._btnTextPopButtonConfirm = &textConfirm;
  pop._txtTextPopButtonConfirm = &WidgetBuilder::Text(textConfirm.gameObject(), "_txtTextPopButtonConfirm");
  WidgetBuilder::Stretch(pop._txtTextPopButtonConfirm->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  engine::GameObject& info = look("_objTextInfoPop");
  pop._objTextInfoPop = &info;
  pop._imgTextInfoPopIcon = &Shows(WidgetBuilder::Image(info, "_imgTextInfoPopIcon"));
  WidgetBuilder::Place(pop._imgTextInfoPopIcon->gameObject(), Anchor::Top, {0, -10}, {160, 160});
  pop._txtTextInfoPopSubTitle = &WidgetBuilder::Text(info, "_txtTextInfoPopSubTitle");
  line(*pop._txtTextInfoPopSubTitle, -180, 70);
  pop._txtTextInfoPopTreasureInfoTitle = &WidgetBuilder::Text(info, "_txtTextInfoPopTreasureInfoTitle");
  line(*pop._txtTextInfoPopTreasureInfoTitle, -260, 60);
  pop._txtTextInfoPopTreasureInfoValue = &WidgetBuilder::Text(info, "_txtTextInfoPopTreasureInfoValue");
  // From 330 down and 120 high, this line ends at 450, exactly where the confirm button begins; a
  // taller one would run into it.
  line(*pop._txtTextInfoPopTreasureInfoValue, -330, 120);
  engine::ui::Button& infoConfirm = confirm(info, "_btnTextInfoPopButtonConfirm");
  pop._btnTextInfoPopButtonConfirm = &infoConfirm;
  pop._txtTextInfoPopButtonConfirm = &WidgetBuilder::Text(infoConfirm.gameObject(), "_txtTextInfoPopButtonConfirm");
  WidgetBuilder::Stretch(pop._txtTextInfoPopButtonConfirm->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
}

void PopTreasureBox::SetData(TreasureType type, std::uint32_t build_id, bool isCloseState) {
  _treasureType = type;
  _build_id = build_id;
  _isCloseState = isCloseState;
  SetUi();
}

void PopTreasureBox::SetUi() {
  // Both looks are hidden first, so a type other than the lucky box leaves neither of them showing
  // from an earlier use.
  _objTextPop->SetActive(false);
  _objTextInfoPop->SetActive(false);
  if (_treasureType != TreasureType::TreasureType_LuckyBox) return;
  _txtTitle->set_text(TextOf("Luckybox_popup_title1"));
  SetTextInfoPopUi();
}

void PopTreasureBox::SetTextPopUi() {
  _objTextPop->SetActive(true);
  _objTextInfoPop->SetActive(false);
}

void PopTreasureBox::SetTextInfoPopUi() {
  _objTextInfoPop->SetActive(true);
  _objTextPop->SetActive(false);
  if (_treasureType != TreasureType::TreasureType_LuckyBox) return;
  _imgTextInfoPopIcon->set_sprite(Util::GameResourceManager::Instance().GetSpriteDirect("UI_Icon_Random_Box"));
  _txtTextInfoPopTreasureInfoTitle->set_text(TextOf("Luckybox_popup_text2"));
  // One line per lucky box of the town, in table order.
  _strBuilder.clear();
  const Table::GameTableManager* tables = Tables();
  if (const auto buildings = tables ? tables->Get<Table::BuildingInfoTable>() : nullptr) {
    for (const Shared::building_info_spec& row : buildings->List()) {
      if (row.type != Shared::eBuildingType::LuckyBox) continue;
      // The break goes before each line but the first, so two boxes give two lines with no empty
      // one after them.
      if (!_strBuilder.empty()) _strBuilder += '\n';
      // A row with id 7 looks up the text "7_luckybox_info", so a new lucky box needs a text under
      // its own id.
      _strBuilder += TextOf(Util::StringFormat::Format("{0}_luckybox_info", row.id));
    }
  }
  _txtTextInfoPopTreasureInfoValue->set_text(_strBuilder);
  // Despite its name, a true _isCloseState picks the confirm that leads on to the box; the
  // player's state is asked only when it is false.
  SetLuckyBoxUi(_isCloseState ? true : IsCheckState());
}

bool PopTreasureBox::IsCheckState() const {
  if (_treasureType != TreasureType::TreasureType_LuckyBox) return false;
  return Player::PlayerData::Instance().IsCheckBlessBoxState(_build_id);
}

void PopTreasureBox::SetLuckyBoxUi(bool isClose) {
  auto& confirm = _btnTextInfoPopButtonConfirm->onClick;
  // SetData can run again on the same pop-up, and without this the confirm of an earlier box would
  // run along with the new one.
  confirm.Clear();
  const engine::Handle<PopTreasureBox> self(this);
  if (isClose) {
    _txtTextInfoPopSubTitle->set_text(TextOf("Luckybox_popup_text1"));
    _txtTextInfoPopButtonConfirm->set_text(TextOf("Luckybox_popup_button_get"));
    confirm.Add([self] {
      if (!self) return;
      // Read at the press, so it is the box set last, and copied before CloseLayer so that the
      // steps below no longer need the pop-up.
      const std::uint32_t building = self->_build_id;
      self->CloseLayer();
      Ui::UiRoot* root = Ui::UiRoot::inst.get();
      if (!root) return;
      // From a box's view, that view gives back the screens it stood in
      // place of first, so they are the ones kept for the next view: closed
      // among all the others, it would take them back and leave the next
      // view none to open again.
      if (root->UiIsOpen(zarvo::vrell::Common::Ui_Type::UI_Pop_ObjectView)) {
        root->UiGet(zarvo::vrell::Common::Ui_Type::UI_Pop_ObjectView)->CloseLayer();
      }
      // The screens have to be noted while they are still open, so this comes before CloseAllUi.
      // PopObjectView::CloseLayer opens them again.
      root->UiSaveNowUis();
      root->CloseAllUi();
      if (Common::UiBase* view = root->UiOpen(zarvo::vrell::Common::Ui_Type::UI_Pop_ObjectView)) {
        // Passed on as a std::uint32_t, the type PopObjectView::SetDataValue reads from it. This
        // call is what puts a box into the view; opening alone does not.
        view->SetDataValue(building);
      }
    });
  } else {
    _txtTextInfoPopSubTitle->set_text(TextOf("Luckybox_popup_overlap_text1"));
    _txtTextInfoPopButtonConfirm->set_text(TextOf("Luckybox_popup_button_ok"));
    confirm.Add([self] {
      if (self) self->CloseLayer();
    });
  }
}

void PopTreasureBoxReward::Build(engine::GameObject& root) {
  using namespace EconomyLayout;
  WidgetBuilder::PopupPanel(root, kPanel);
  auto& pop = root.AddComponent<PopTreasureBoxReward>();
  // The lines down the panel, the confirm along its bottom.
  const auto line = [&root](const char* name, float y, float height) {
    engine::ui::Text& text = WidgetBuilder::Text(root, name);
    // Here y is the line's centre. The sub title at 180, 70 high, ends at 145 and the values at
    // 90, 90 high, begin at 135; the lines below keep the same 10 pixels, so a change of height
    // means moving its neighbours.
    WidgetBuilder::AtCentre(text.gameObject(), {0, y}, {kPanel.x - 80, height});
    return &text;
  };
  pop._txtTitle = line("_txtTitle", kPanel.y / 2 - 70, 80);
  pop._txtSubTitle = line("_txtSubTitle", 180, 70);
  pop._txtRewardValues = line("_txtRewardValues", 90, 90);
  pop._txtInfo = line("_txtInfo", 0, 70);
  pop._txtInfoBox = line("_txtInfoBox", -80, 70);
  pop._txtWarring = line("_txtWarring", -160, 70);
  engine::ui::Button& confirm = WidgetBuilder::Button(root, "_btnConfirm");
  // The centre is at -260 (-350 + 60 + 30), so the button's top is at -200, just under the warning
  // line, which ends at -195.
  WidgetBuilder::AtCentre(confirm.gameObject(), {0, -kPanel.y / 2 + kWide.y / 2 + kGap + 10}, kWide);
  pop._txtBtnConfirm = &WidgetBuilder::Text(confirm.gameObject(), "_txtBtnConfirm");
  WidgetBuilder::Stretch(pop._txtBtnConfirm->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  // Added here, once for the object's life, because the action does not depend on the data shown.
  confirm.onClick.Add([self = engine::Handle<PopTreasureBoxReward>(&pop)] {
    if (self) self->OnClickConfrim();
  });
}

void PopTreasureBoxReward::SetData(const std::vector<Shared::ItemData>& items, Shared::eBuildingType type) {
  std::vector<std::string> parts;
  for (const Shared::ItemData& item : items) parts.push_back(ItemInfo(item));
  // Starts the text over with the opening bracket. Two items come out as "[A (2),B (1)]" in the
  // order given, and an empty list as "[]".
  _strbuilder.assign(1, '[');
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) _strbuilder.push_back(',');
    _strbuilder.append(parts[i]);
  }
  _strbuilder.push_back(']');
  _txtRewardValues->set_text(_strbuilder);
  SetUiText(type);
}

std::string PopTreasureBoxReward::ItemInfo(const Shared::ItemData& item) {
  const Table::GameTableManager* tables = Tables();
  const auto rows = tables ? tables->Get<Table::ItemTable>() : nullptr;
  const auto* row = rows ? rows->TryGet(item.id) : nullptr;
  // An item missing from the table keeps its place in the list: with a count of 3 it reads " (3)",
  // without a name.
  const std::string name = row ? TextOf(row->string_id_name.value_or("")) : std::string();
  return Util::StringFormat::Format("{0} ({1})", name, item.count);
}

void PopTreasureBoxReward::SetUiText(Shared::eBuildingType type) {
  // For another kind of building the texts stay as they were; the reward line is already set by
  // then.
  if (type != Shared::eBuildingType::LuckyBox) return;
  _txtTitle->set_text(TextOf("Luckybox_popup_title1"));
  // The same text key as PopObjectView::GetRewardTitle returns, so a change to that text shows in
  // both places.
  _txtSubTitle->set_text(TextOf("Luckybox_popup_result_text1"));
  _txtInfo->set_text(TextOf("Luckybox_popup_result_text3"));
  _txtInfoBox->set_text(TextOf("Luckybox_popup_result_text4"));
  _txtWarring->set_text(TextOf("Luckybox_popup_result_text5"));
  _txtBtnConfirm->set_text(TextOf("Luckybox_popup_result_button_ok"));
}

}  // namespace zarvo::vrell::Ui::Popup
