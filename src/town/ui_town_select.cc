#include "src/town/ui_town_select.h"

#include <utility>

#include "src/core/command_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/game_datas.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {

using brenn::system::CommandInfo;
using brenn::system::CommandMgr;
using brenn::system::CommandType;

// The towns of the picker's three buttons.
constexpr std::array<Town_Childs, 3> kPickerTowns = {Town_Childs::Town_Child_A, Town_Childs::Town_Child_B,
                                                     Town_Childs::Town_Child_E};

void Raise(CommandType type, std::int64_t param_1, std::int64_t param_2) {
  CommandInfo command;
  command.command_type = type;
  command.param_1 = param_1;
  command.param_2 = param_2;
  CommandMgr::Instance().Invoke(command);
}

}  // namespace

Ui_Town_Select_Btn& Ui_Town_Select_Btn::Build(engine::GameObject& parent, std::string name) {
  engine::ui::Button& button = WidgetBuilder::Button(parent, std::move(name), {0, 0});
  auto& town = button.gameObject().AddComponent<Ui_Town_Select_Btn>();
  town._btn = &button;
  town.txtPopulation = &WidgetBuilder::Text(button.gameObject(), "txtPopulation");
  town.txtRemain = &WidgetBuilder::Text(button.gameObject(), "txtRemain");
  return town;
}

void Ui_Town_Select_Btn::SetButton(Town_Childs town, std::function<void()> close) {
  _tonwType = town;
  if (!_btn) _btn = gameObject().GetComponent<engine::ui::Button>();
  _btn->onClick.Clear();
  _btn->onClick.Add([town, close = std::move(close)] {
    GoTownAction(static_cast<std::int32_t>(town));
    if (close) close();
  });
  RefreshData();
  txtRemain->set_text(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId("Quest_Map_Select_Remain"));
}

void Ui_Town_Select_Btn::RefreshData() {
  const auto& populations = Data::GameDatas::Instance()._dicPopulations;
  const auto counts = populations.find(static_cast<std::int32_t>(_tonwType));
  const engine::Vector2Int count = counts == populations.end() ? engine::Vector2Int::zero() : counts->second;
  txtPopulation->set_text(Util::StringFormat::Format("{0} / {1}", count.x, count.y));
}

void Ui_Town_Select_Btn::GoTownAction(std::int32_t town) { Raise(CommandType::CMD_BUILDING_ENTER, 0, town); }

PopPortalSelect& PopPortalSelect::Build(engine::GameObject& parent) {
  engine::GameObject& panel = WidgetBuilder::Panel(parent, "PopPortalSelect");
  auto& portal = panel.AddComponent<PopPortalSelect>();
  portal._txtTitle = &WidgetBuilder::Text(panel, "_txtTitle");
  portal._txtPortalInfo = &WidgetBuilder::Text(panel, "_txtPortalInfo");
  for (std::size_t i = 0; i < TownName.size(); ++i) {
    engine::ui::Button& button = WidgetBuilder::Button(
        panel, "Portal_" + std::to_string(i),
        {static_cast<float>(i % 4) * 200 - 300, static_cast<float>(i / 4) * -150});
    portal._listPortals.emplace_back(&button);
    portal._listPortalText.emplace_back(&WidgetBuilder::Text(button.gameObject(), "txtPortal"));
  }
  portal._btnClose = &WidgetBuilder::Button(panel, "_btnClose", {400, 300});
  return portal;
}

void PopPortalSelect::SetInit() {
  SetLocal();
  for (std::size_t i = 0; i < _listPortals.size(); ++i) {
    _listPortals[i]->onClick.Clear();
    _listPortals[i]->onClick.Add([self = engine::Handle<PopPortalSelect>(this), i] {
      if (self) self->OnclickEvent(static_cast<std::int32_t>(i));
    });
  }
}

void PopPortalSelect::SetLocal() {
  // Set as they are, not looked up.
  _txtTitle->set_text("포탈");
  _txtPortalInfo->set_text("해당 지역으로 이동 가능합니다.");
  for (std::size_t i = 0; i < _listPortalText.size() && i < TownName.size(); ++i) {
    _listPortalText[i]->set_text(std::string(TownName[i]) + " 타운");
  }
}

// The portals name no building.
void PopPortalSelect::OnclickEvent(std::int32_t area) { Raise(CommandType::CMD_GO_TOWN, area, -1); }

void Ui_Town_Select::Build(engine::GameObject& root) {
  auto& picker = root.AddComponent<Ui_Town_Select>();
  for (Town_Childs town : kPickerTowns) {
    picker._listTownSelects.emplace_back(&Ui_Town_Select_Btn::Build(
        root, "Town_" + std::string(PopPortalSelect::TownName[static_cast<std::size_t>(town)])));
  }
  picker._btnClose = &WidgetBuilder::Button(root, "_btnClose", {450, 800});
  WidgetBuilder::Button(root, "_btnPortal", {450, 650}).onClick.Add([self = engine::Handle<Ui_Town_Select>(&picker)] {
    if (self) self->OnClickOpenPortal(true);
  });
  picker._portal = &PopPortalSelect::Build(root);
  picker._portal->_btnClose->onClick.Add([self = engine::Handle<Ui_Town_Select>(&picker)] {
    if (self) self->OnClickOpenPortal(false);
  });
  picker._portal->gameObject().SetActive(false);
}

void Ui_Town_Select::SetInit() {
  UiBase::SetInit();
  const auto close = [self = engine::Handle<Ui_Town_Select>(this)] {
    if (self) self->CloseLayer();
  };
  for (std::size_t i = 0; i < kPickerTowns.size() && i < _listTownSelects.size(); ++i) {
    _listTownSelects[i]->SetButton(kPickerTowns[i], close);
  }
  _btnClose->onClick.Clear();
  _btnClose->onClick.Add(close);
  _portal->SetInit();
}

void Ui_Town_Select::SetInitData() {
  UiBase::SetInitData();
  for (const auto& town : _listTownSelects) town->RefreshData();
}

void Ui_Town_Select::OnClickOpenPortal(bool open) { _portal->gameObject().SetActive(open); }

}  // namespace zarvo::vrell::Ui
