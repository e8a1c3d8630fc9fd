#include "src/economy/pop_treasure_box.h"

#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Popup {

namespace {

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

const Table::GameTableManager* Tables() { return Table::TableMgr::Instance().game_table_mgr.get(); }

}  // namespace

void PopTreasureBox::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopTreasureBox>();
  pop._txtTitle = &WidgetBuilder::Text(root, "_txtTitle");
  engine::GameObject& text = WidgetBuilder::Panel(root, "_objTextPop");
  pop._objTextPop = &text;
  pop._imgTextPopIcon = &WidgetBuilder::Image(text, "_imgTextPopIcon");
  pop._txtTextPopSubTitle = &WidgetBuilder::Text(text, "_txtTextPopSubTitle");
  pop._txtTextPopTreasureInfo = &WidgetBuilder::Text(text, "_txtTextPopTreasureInfo");
  engine::ui::Button& textConfirm = WidgetBuilder::Button(text, "_btnTextPopButtonConfirm", {0, -200});
  pop._btnTextPopButtonConfirm = &textConfirm;
  pop._txtTextPopButtonConfirm = &WidgetBuilder::Text(textConfirm.gameObject(), "_txtTextPopButtonConfirm");
  engine::GameObject& info = WidgetBuilder::Panel(root, "_objTextInfoPop");
  pop._objTextInfoPop = &info;
  pop._imgTextInfoPopIcon = &WidgetBuilder::Image(info, "_imgTextInfoPopIcon");
  pop._txtTextInfoPopSubTitle = &WidgetBuilder::Text(info, "_txtTextInfoPopSubTitle");
  pop._txtTextInfoPopTreasureInfoTitle = &WidgetBuilder::Text(info, "_txtTextInfoPopTreasureInfoTitle");
  pop._txtTextInfoPopTreasureInfoValue = &WidgetBuilder::Text(info, "_txtTextInfoPopTreasureInfoValue");
  engine::ui::Button& infoConfirm = WidgetBuilder::Button(info, "_btnTextInfoPopButtonConfirm", {0, -200});
  pop._btnTextInfoPopButtonConfirm = &infoConfirm;
  pop._txtTextInfoPopButtonConfirm = &WidgetBuilder::Text(infoConfirm.gameObject(), "_txtTextInfoPopButtonConfirm");
}

void PopTreasureBox::SetData(TreasureType type, std::uint32_t build_id, bool isCloseState) {
  _treasureType = type;
  _build_id = build_id;
  _isCloseState = isCloseState;
  SetUi();
}

void PopTreasureBox::SetUi() {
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
      if (!_strBuilder.empty()) _strBuilder += '\n';
      _strBuilder += TextOf(Util::StringFormat::Format("{0}_luckybox_info", row.id));
    }
  }
  _txtTextInfoPopTreasureInfoValue->set_text(_strBuilder);
  SetLuckyBoxUi(_isCloseState ? true : IsCheckState());
}

bool PopTreasureBox::IsCheckState() const {
  if (_treasureType != TreasureType::TreasureType_LuckyBox) return false;
  return Player::PlayerData::Instance().IsCheckBlessBoxState(_build_id);
}

void PopTreasureBox::SetLuckyBoxUi(bool isClose) {
  auto& confirm = _btnTextInfoPopButtonConfirm->onClick;
  confirm.Clear();
  const engine::Handle<PopTreasureBox> self(this);
  if (isClose) {
    _txtTextInfoPopSubTitle->set_text(TextOf("Luckybox_popup_text1"));
    _txtTextInfoPopButtonConfirm->set_text(TextOf("Luckybox_popup_button_get"));
    confirm.Add([self] {
      if (!self) return;
      const std::uint32_t building = self->_build_id;
      self->CloseLayer();
      Ui::UiRoot* root = Ui::UiRoot::inst.get();
      if (!root) return;
      root->UiSaveNowUis();
      root->CloseAllUi();
      if (Common::UiBase* view = root->UiOpen(zarvo::vrell::Common::Ui_Type::UI_Pop_ObjectView)) {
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
  auto& pop = root.AddComponent<PopTreasureBoxReward>();
  pop._txtTitle = &WidgetBuilder::Text(root, "_txtTitle");
  pop._txtSubTitle = &WidgetBuilder::Text(root, "_txtSubTitle");
  pop._txtRewardValues = &WidgetBuilder::Text(root, "_txtRewardValues");
  pop._txtInfo = &WidgetBuilder::Text(root, "_txtInfo");
  pop._txtInfoBox = &WidgetBuilder::Text(root, "_txtInfoBox");
  pop._txtWarring = &WidgetBuilder::Text(root, "_txtWarring");
  engine::ui::Button& confirm = WidgetBuilder::Button(root, "_btnConfirm", {0, -200});
  pop._txtBtnConfirm = &WidgetBuilder::Text(confirm.gameObject(), "_txtBtnConfirm");
  confirm.onClick.Add([self = engine::Handle<PopTreasureBoxReward>(&pop)] {
    if (self) self->OnClickConfrim();
  });
}

void PopTreasureBoxReward::SetData(const std::vector<Shared::ItemData>& items, Shared::eBuildingType type) {
  std::vector<std::string> parts;
  for (const Shared::ItemData& item : items) parts.push_back(ItemInfo(item));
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
  const std::string name = row ? TextOf(row->string_id_name.value_or("")) : std::string();
  return Util::StringFormat::Format("{0} ({1})", name, item.count);
}

void PopTreasureBoxReward::SetUiText(Shared::eBuildingType type) {
  if (type != Shared::eBuildingType::LuckyBox) return;
  _txtTitle->set_text(TextOf("Luckybox_popup_title1"));
  _txtSubTitle->set_text(TextOf("Luckybox_popup_result_text1"));
  _txtInfo->set_text(TextOf("Luckybox_popup_result_text3"));
  _txtInfoBox->set_text(TextOf("Luckybox_popup_result_text4"));
  _txtWarring->set_text(TextOf("Luckybox_popup_result_text5"));
  _txtBtnConfirm->set_text(TextOf("Luckybox_popup_result_button_ok"));
}

}  // namespace zarvo::vrell::Ui::Popup
