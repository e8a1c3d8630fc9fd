/*
 * Builds the house HUD and ties its buttons to commands on the shared bus. SetInit subscribes to
 * the bus and sets which buttons show, reading both the player's own parcel and the stored command
 * the HUD was opened with. From then on energy updates come in through the callback and end in the
 * bar and its text, while a way out unsubscribes and raises a command built from the stored one.
 * Build has to run before SetInit, which uses the widgets without testing their handles.
 */
#include "src/town/game_house.h"

#include <optional>

#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/town/town_layout.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/world/game_hud.h"
#include "src/world/game_world.h"

namespace zarvo::vrell::Ui {

namespace {

using brenn::system::CommandInfo;
using brenn::system::CommandMgr;
using brenn::system::CommandType;
using Player::PlayerData;

// The address of the static is the key, the same at each call, and together with the object's own
// pointer it lets Listen(false) find what Listen(true) added.
const void* ListenerKey() {
  static const char key = 0;
  return &key;
}

void SetMyRoomEnter(bool enter) {
  if (World::Game_World::_inst) World::Game_World::_inst->SetRoomEnter(enter);
}

}  // namespace

void Game_House::Build(engine::GameObject& root) {
  using namespace TownLayout;
  WidgetBuilder::Stretch(root, Anchor::BottomLeft, Anchor::TopRight);
  auto& house = root.AddComponent<Game_House>();
  const engine::Handle<Game_House> self(&house);
  const auto bind = [self](engine::ui::Button& button, void (Game_House::*call)()) {
    button.onClick.Add([self, call] {
      if (self) (self.get()->*call)();
    });
  };
  // The house HUD also stands over the town map, which a portal opens with
  // it: it keeps to the top corners and the column on the left, so a touch
  // on the map's middle reaches the map and the town screen's controls stay
  // clear of it.
  house._profile = &Game_Hud_Profile::Build(root);
  WidgetBuilder::Place(house._profile->gameObject(), Anchor::TopLeft, {kSide, -kEnd}, kProfile);
  // The way out of the house, first under the profile.
  engine::ui::Button& world = WidgetBuilder::Button(root, "_btnGoWorld");
  WidgetBuilder::Place(world.gameObject(), Anchor::TopLeft, {kSide, ColumnAt(0)}, kButton);
  bind(world, &Game_House::OnClickGoWorld);
  engine::ui::Button& town = WidgetBuilder::Button(root, "_btnTown");
  WidgetBuilder::Place(town.gameObject(), Anchor::TopLeft, {kSide, ColumnAt(1)}, kButton);
  bind(town, &Game_House::OnClickBackTown);
  house._objBtnTown = &town.gameObject();
  engine::ui::Button& yard = WidgetBuilder::Button(root, "_btnYard");
  WidgetBuilder::Place(yard.gameObject(), Anchor::TopLeft, {kSide, ColumnAt(2)}, kButton);
  bind(yard, &Game_House::OnClickGoYard);
  house._objBtnYard = &yard.gameObject();

  // The bar, then the purchase and the close at its right end.
  engine::GameObject& energy = WidgetBuilder::Panel(root, "_obj_EnergyPanel");
  WidgetBuilder::Place(energy, Anchor::TopRight, {-kSide, -kEnd}, kEnergyPanel);
  house._obj_EnergyPanel = &energy;
  constexpr float kKey = 100;
  house._imageEnergyBar = &WidgetBuilder::Decoration(energy, "_imageEnergyBar");
  house._imageEnergyBar->set_fillMethod(engine::ui::Image::FillMethod::Horizontal);
  // Both the bar and its text stop 220 short of the right edge, 2 * (100 + 10), which leaves room
  // for the two 100-wide keys, the second set 110 in from the edge.
  WidgetBuilder::Stretch(house._imageEnergyBar->gameObject(), Anchor::BottomLeft, Anchor::TopRight, {0, 25},
                         {-2 * (kKey + 10), -25});
  house._txtEnergyValue = &WidgetBuilder::Text(energy, "_txtEnergyValue");
  WidgetBuilder::Stretch(house._txtEnergyValue->gameObject(), Anchor::BottomLeft, Anchor::TopRight, {0, 25},
                         {-2 * (kKey + 10), -25});
  engine::ui::Button& close = WidgetBuilder::Button(energy, "_btnCloseEnergyPanel");
  WidgetBuilder::Place(close.gameObject(), Anchor::Right, {0, 0}, {kKey, kKey});
  bind(close, &Game_House::OnClickCloseEnergyPanel);
  house._btnAddEnergy = &WidgetBuilder::Button(energy, "_btnAddEnergy");
  WidgetBuilder::Place(house._btnAddEnergy->gameObject(), Anchor::Right, {-(kKey + 10), 0}, {kKey, kKey});
}

void Game_House::SetInit() {
  UiBase::SetInit();
  Listen(true);
  const bool owner = PlayerData::Instance()._tonw_Data.has_value();
  // Any parcel owner gets the town button, even in another player's house; the yard button needs
  // the stored command to name the own parcel.
  _objBtnTown->SetActive(owner);
  _objBtnYard->SetActive(IsOwnHouse());
  _profile->SetInit();
  // Cleared first because SetInit may run again: a second handler would open the purchase twice on
  // one click.
  _btnAddEnergy->onClick.Clear();
  _btnAddEnergy->onClick.Add([self = engine::Handle<Game_House>(this)] {
    if (self) self->OpenEnergeChargePopup();
  });
  _obj_EnergyPanel->SetActive(true);
  SetUiState(UiState_Home);
}

void Game_House::OnDestroy() { Listen(false); }

void Game_House::Listen(bool on) {
  CommandMgr& bus = CommandMgr::Instance();
  // Removing before adding keeps one subscription however often it is switched on.
  bus.RemoveListener(this, ListenerKey());
  if (!on) return;
  bus.AddListener({this, ListenerKey(), [self = engine::Handle<Game_House>(this)](const CommandInfo& cmd) {
                     if (self) self->CommandEventCallBack(cmd);
                   }});
}

bool Game_House::IsOwnHouse() const {
  const std::optional<Shared::Town_Data>& own = PlayerData::Instance()._tonw_Data;
  // A visit can carry matching numbers in other meanings, so the command's type is tested before
  // its parameters are read as x, y and area.
  const bool home = _commandInfo.command_type == CommandType::CMD_GO_MY_HOME ||
                    _commandInfo.command_type == CommandType::CMD_GO_HOME;
  return own && home && _commandInfo.param_1 == own->x && _commandInfo.param_2 == own->y &&
         _commandInfo.param_6 == own->area;
}

// The first and sixth parameters carry over from the stored command; the second is replaced by the
// building.
void Game_House::Raise(CommandType type, std::int64_t building) const {
  CommandInfo command;
  command.command_type = type;
  command.param_1 = _commandInfo.param_1;
  command.param_2 = building;
  command.param_6 = _commandInfo.param_6;
  CommandMgr::Instance().Invoke(command);
}

void Game_House::BackEvent() { OnClickGoWorld(); }

void Game_House::OnClickGoWorld() {
  if (_uiRoot) _uiRoot->CloseAllUi();
  Raise(CommandType::CMD_GO_WORLD, _commandInfo.param_2);
  SetMyRoomEnter(false);
  Listen(false);
}

void Game_House::OnClickBackTown() {
  // The stored command may be a visit, whose second parameter is a row, not
  // a building: the way back leads to the town of the player's own parcel.
  const std::optional<Shared::Town_Data>& own = PlayerData::Instance()._tonw_Data;
  if (!own) return;
  // Unsubscribed before the command goes out, so no energy update raised in its course reaches
  // this HUD.
  Listen(false);
  SetMyRoomEnter(true);
  Raise(CommandType::CMD_BUILDING_ENTER, own->area);
}

void Game_House::OnClickGoYard() {
  // The button's visibility dates from the last SetInit, so ownership is tested again at the
  // click.
  if (!IsOwnHouse()) return;
  Listen(false);
  Raise(CommandType::CMD_BUILDING_ENTER, kYardBuilding);
}

void Game_House::OnClickCloseEnergyPanel() { _obj_EnergyPanel->SetActive(false); }

void Game_House::OpenEnergeChargePopup() {
  if (Game_Hud::inst) Game_Hud::inst->OpenEnergyChargePopup();
}

void Game_House::CommandEventCallBack(const CommandInfo& cmd) {
  if (cmd.command_type != CommandType::CMD_ENERGY_UPDATE) return;
  // Kind 0 brings the current energy alone and keeps the last maximum; kind 1 brings both. Another
  // kind changes neither, and the bar is redrawn from the stored values.
  if (cmd.param_1 == 0) {
    _fNowEnergy = cmd.param_3;
  } else if (cmd.param_1 == 1) {
    _fMaxEnergy = cmd.param_4;
    _fNowEnergy = cmd.param_3;
  }
  SetEnergy(_fNowEnergy, _fMaxEnergy);
}

void Game_House::SetEnergy(float now, float max) {
  if (now <= 0) now = 0;
  // No maximum yet is an empty bar, not a division by zero.
  _imageEnergyBar->set_fillAmount(max > 0 ? now / max : 0.0f);
  // The casts drop the fraction: 30.9 of 120 fills the bar to 0.2575 but reads 30 / 120.
  _txtEnergyValue->set_text(
      Util::StringFormat::Format("{0} / {1}", static_cast<std::int64_t>(now), static_cast<std::int64_t>(max)));
}

}  // namespace zarvo::vrell::Ui
