#pragma once

#include <cstdint>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/core/command_mgr.h"
#include "src/ui/ui_base.h"
#include "src/world/game_hud_profile.h"

namespace zarvo::vrell::Ui {

// The HUD inside a house (Ui_House_new): the profile, the avatar's energy,
// the way back to the world and, for a parcel owner, back to the town; in
// the player's own house also the way out into the yard.
class Game_House : public Common::UiBase {
 public:
  // The building of the yard room.
  static constexpr std::int64_t kYardBuilding = 42;

  static void Build(engine::GameObject& root);

  // Bears repeated calls: one bus subscription, the buttons of the player's
  // parcel, the energy panel shown.
  void SetInit() override;
  // The same as the world button.
  void BackEvent() override;

  void OnClickGoWorld();
  // Into the town building of the command the HUD was opened with.
  void OnClickBackTown();
  // Out into the own yard, whose editor takes over the screen.
  void OnClickGoYard();
  void OnClickCloseEnergyPanel();
  // The main HUD's energy purchase, bought the same way as in the world.
  void OpenEnergeChargePopup();
  void SetHouseType(std::int32_t) {}
  // Only CMD_ENERGY_UPDATE counts.
  void CommandEventCallBack(const brenn::system::CommandInfo& cmd);
  void SetEnergy(float now, float max);

 protected:
  void OnDestroy() override;

 private:
  void Listen(bool on);
  // The stored command names the player's own parcel.
  bool IsOwnHouse() const;
  void Raise(brenn::system::CommandType type, std::int64_t building) const;

  engine::Handle<engine::ui::Image> _imageEnergyBar;
  engine::Handle<engine::ui::Text> _txtEnergyValue;
  engine::Handle<engine::GameObject> _objBtnTown;
  engine::Handle<engine::GameObject> _objBtnYard;
  engine::Handle<Game_Hud_Profile> _profile;
  engine::Handle<engine::GameObject> _obj_EnergyPanel;
  engine::Handle<engine::ui::Button> _btnAddEnergy;
  float _fNowEnergy = 0;
  float _fMaxEnergy = 0;
};

}  // namespace zarvo::vrell::Ui
