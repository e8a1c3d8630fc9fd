/*
 * Builds the town picker with its portal panel and turns presses on them into commands. The static
 * Build methods create the widgets, SetInit binds the town and portal buttons, and SetInitData
 * refreshes the counts and hides the portals. SetInit has to run before the counts are right,
 * since it tells each town button which town it stands for. Entering a town and choosing a portal
 * both end in Raise, so the widgets here only announce the choice. Callbacks into the picker or
 * the portal panel hold a handle and test it before use.
 */
#include "src/town/ui_town_select.h"

#include <utility>

#include "src/core/command_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/game_datas.h"
#include "src/town/town_layout.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {

using brenn::system::CommandInfo;
using brenn::system::CommandMgr;
using brenn::system::CommandType;

// The towns of the picker's three buttons.
constexpr std::array<Town_Childs, 3> kPickerTowns = {Town_Childs::Town_Child_A, Town_Childs::Town_Child_B,
                                                     Town_Childs::Town_Child_E};

// The two parameters carry different things per command: entering a building passes 0 and then the
// town, the portal passes the area and then -1. Both are std::int64_t, so swapping them at a call
// still compiles.
void Raise(CommandType type, std::int64_t param_1, std::int64_t param_2) {
  CommandInfo command;
  command.command_type = type;
  command.param_1 = param_1;
  command.param_2 = param_2;
  CommandMgr::Instance().Invoke(command);
}

}  // namespace

Ui_Town_Select_Btn& Ui_Town_Select_Btn::Build(engine::GameObject& parent, std::string name) {
  engine::ui::Button& button = WidgetBuilder::Button(parent, std::move(name));
  // The component sits on the button's own object, so the picker can place it through gameObject()
  // and SetButton can find the button there when _btn is not set.
  auto& town = button.gameObject().AddComponent<Ui_Town_Select_Btn>();
  town._btn = &button;
  // The counts at the foot of the town's picture.
  town.txtRemain = &WidgetBuilder::Text(button.gameObject(), "txtRemain");
  WidgetBuilder::Place(town.txtRemain->gameObject(), Anchor::Bottom, {0, 90}, {300, 50});
  town.txtPopulation = &WidgetBuilder::Text(button.gameObject(), "txtPopulation");
  WidgetBuilder::Place(town.txtPopulation->gameObject(), Anchor::Bottom, {0, 30}, {300, 50});
  return town;
}

void Ui_Town_Select_Btn::SetButton(Town_Childs town, std::function<void()> close) {
  _tonwType = town;
  if (!_btn) _btn = gameObject().GetComponent<engine::ui::Button>();
  // Cleared first, so that binding again leaves one listener and a press does not enter the town
  // twice.
  _btn->onClick.Clear();
  // The town is captured by value, and the command goes out before close runs. An empty close is
  // accepted and just skipped.
  _btn->onClick.Add([town, close = std::move(close)] {
    GoTownAction(static_cast<std::int32_t>(town));
    if (close) close();
  });
  // Reads _tonwType, so it has to come after the assignment at the top.
  RefreshData();
  txtRemain->set_text(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId("Quest_Map_Select_Remain"));
}

void Ui_Town_Select_Btn::RefreshData() {
  const auto& populations = Data::GameDatas::Instance()._dicPopulations;
  const auto counts = populations.find(static_cast<std::int32_t>(_tonwType));
  // A town with no entry is shown as "0 / 0" rather than keeping the text of an earlier refresh.
  const engine::Vector2Int count = counts == populations.end() ? engine::Vector2Int::zero() : counts->second;
  txtPopulation->set_text(Util::StringFormat::Format("{0} / {1}", count.x, count.y));
}

void Ui_Town_Select_Btn::GoTownAction(std::int32_t town) { Raise(CommandType::CMD_BUILDING_ENTER, 0, town); }

PopPortalSelect& PopPortalSelect::Build(engine::GameObject& parent) {
  // A pop-up over the picker: its ground takes every touch behind it; the
  // eight towns in two rows of four on the panel in the middle, the close at
  // the panel's corner.
  engine::GameObject& panel = WidgetBuilder::FullPanel(parent, "PopPortalSelect");
  panel.AddComponent<engine::ui::Image>();
  auto& portal = panel.AddComponent<PopPortalSelect>();
  constexpr engine::Vector2 kPanel{1140, 680};
  WidgetBuilder::Place(WidgetBuilder::Decoration(panel, "_imgPanel").gameObject(), Anchor::Centre, {0, 0}, kPanel);
  portal._txtTitle = &WidgetBuilder::Text(panel, "_txtTitle");
  WidgetBuilder::Place(portal._txtTitle->gameObject(), Anchor::Centre, {0, 270}, {600, 70});
  portal._txtPortalInfo = &WidgetBuilder::Text(panel, "_txtPortalInfo");
  WidgetBuilder::Place(portal._txtPortalInfo->gameObject(), Anchor::Centre, {0, 195}, {800, 50});
  constexpr engine::Vector2 kPortal{240, 180};
  constexpr float kGap = 30;
  for (std::size_t i = 0; i < TownName.size(); ++i) {
    engine::ui::Button& button = WidgetBuilder::Button(panel, "Portal_" + std::to_string(i));
    // Columns and rows are centred on zero. For i = 5 the column is -0.5 and the row -0.5, so x =
    // -0.5 * 270 = -135 and y = -0.5 * 210 - 60 = -165. The 60 downwards keeps the upper row clear
    // of the title and info lines.
    const float column = static_cast<float>(i % 4) - 1.5f;
    const float row = i < 4 ? 0.5f : -0.5f;
    WidgetBuilder::Place(button.gameObject(), Anchor::Centre,
                         {column * (kPortal.x + kGap), row * (kPortal.y + kGap) - 60}, kPortal);
    // Appended in TownName order, as the labels are, so an index into either list is also the area
    // number that SetInit hands to OnclickEvent.
    portal._listPortals.emplace_back(&button);
    engine::ui::Text& label = WidgetBuilder::Text(button.gameObject(), "txtPortal");
    WidgetBuilder::Stretch(label.gameObject(), Anchor::BottomLeft, Anchor::TopRight);
    portal._listPortalText.emplace_back(&label);
  }
  portal._btnClose = &WidgetBuilder::Button(panel, "_btnClose");
  WidgetBuilder::Place(portal._btnClose->gameObject(), Anchor::Centre, {kPanel.x / 2 - 70, kPanel.y / 2 - 70},
                       {100, 100});
  return portal;
}

void PopPortalSelect::SetInit() {
  SetLocal();
  // Rebinds the portal buttons alone; _btnClose keeps the listener the picker added to it.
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
  using namespace TownLayout;
  WidgetBuilder::Stretch(root, Anchor::BottomLeft, Anchor::TopRight);
  // Over the world's HUD: its ground takes every touch behind it.
  WidgetBuilder::Backdrop(root, "_imgBack");
  auto& picker = root.AddComponent<Ui_Town_Select>();
  // The three towns side by side in the middle, the portal under them, the
  // close in the top right corner.
  constexpr engine::Vector2 kTown{420, 560};
  constexpr float kGap = 60;
  // An entry of kPickerTowns is the town's number, not its place in the row: the third is
  // Town_Child_E, value 4, and gives "Town_E". The x offsets are (i - 1) * 480, that is -480, 0
  // and 480.
  for (std::size_t i = 0; i < kPickerTowns.size(); ++i) {
    Ui_Town_Select_Btn& town = Ui_Town_Select_Btn::Build(
        root, "Town_" + std::string(PopPortalSelect::TownName[static_cast<std::size_t>(kPickerTowns[i])]));
    WidgetBuilder::Place(town.gameObject(), Anchor::Centre,
                         {(static_cast<float>(i) - 1) * (kTown.x + kGap), 80}, kTown);
    picker._listTownSelects.emplace_back(&town);
  }
  picker._btnClose = &WidgetBuilder::Button(root, "_btnClose");
  WidgetBuilder::Place(picker._btnClose->gameObject(), Anchor::TopRight, {-kSide, -kEnd}, kButton);
  engine::ui::Button& portal = WidgetBuilder::Button(root, "_btnPortal");
  WidgetBuilder::Place(portal.gameObject(), Anchor::Bottom, {0, 60}, {420, 130});
  portal.onClick.Add([self = engine::Handle<Ui_Town_Select>(&picker)] {
    if (self) self->OnClickOpenPortal(true);
  });
  picker._portal = &PopPortalSelect::Build(root);
  // The panel does not hide itself, so the picker supplies its close. It is bound here, once per
  // build, because neither SetInit clears this listener.
  picker._portal->_btnClose->onClick.Add([self = engine::Handle<Ui_Town_Select>(&picker)] {
    if (self) self->OnClickOpenPortal(false);
  });
  picker._portal->gameObject().SetActive(false);
}

void Ui_Town_Select::SetInit() {
  UiBase::SetInit();
  // One closure serves the towns and the close button; each listener gets its own copy, and the
  // handle inside lets a late call end quietly once the picker is gone.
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
  // Each button looks up the town SetButton gave it; before that it would count for Town_Child_A,
  // the default.
  for (const auto& town : _listTownSelects) town->RefreshData();
  // A portal left open when the picker closed would cover the towns again.
  OnClickOpenPortal(false);
}

void Ui_Town_Select::OnClickOpenPortal(bool open) { _portal->gameObject().SetActive(open); }

}  // namespace zarvo::vrell::Ui
