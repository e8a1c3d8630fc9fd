#include "app/headless_player.h"

#include <string>
#include <vector>

#include "app/headless_road.h"
#include "src/core/command_mgr.h"
#include "src/data/player_data.h"
#include "src/fishing/ui_fish_synthetic.h"
#include "src/fishing/ui_fish_synthetic_3d.h"
#include "src/fishing/ui_fish_synthetic_main.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_type.h"
#include "src/world/coll_form_type.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

// The dev world's synthesis facility and the shop of the synthetic fish.
constexpr std::int64_t kSynthesisFacility = 50;
constexpr std::int64_t kSyntheticShop = 51;

void EnterBuilding(std::int64_t building) {
  brenn::system::CommandInfo cmd;
  cmd.command_type = brenn::system::CMD_BUILDING_ENTER;
  cmd.param_2 = building;
  cmd.param_6 = static_cast<std::int64_t>(World::CollFormType::Building);
  brenn::system::CommandMgr::Instance().Invoke(cmd);
}

Ui::Common::UIFishSynthetic_Main* Facility() {
  return OpenScreen<Ui::Common::UIFishSynthetic_Main>(Common::Ui_Type::UI_Fish_Synthetic);
}
Ui::Common::UIFishSynthetic3D* Shop() {
  return OpenScreen<Ui::Common::UIFishSynthetic3D>(Common::Ui_Type::UI_Fish_Synthetic_3D);
}

}  // namespace

std::vector<HeadlessPlayer::Step> HeadlessPlayer::SynthesisSteps() {
  const std::string hud = kHud;
  return {
      {
          .name = "enter the synthesis facility",
          .ready = [hud] { return Shown(hud) && !net::NetProtocolMgr::Instance().Mute; },
          .act =
              [] {
                EnterBuilding(kSynthesisFacility);
                auto* facility = Facility();
                if (facility == nullptr) return std::string("no facility screen");
                const std::string at = facility->transform().Path();
                return "fish stat '" + TextAt(at + "/_obj_GradeGroup/_txt_FishStat") + "', PRO " +
                       (facility->_obj_Grade2Block->activeSelf() ? "locked" : "open") + ", Master " +
                       (facility->_obj_Grade3Block->activeSelf() ? "locked" : "open");
              },
          .passed = nullptr,
      },
      {
          .name = "open the SEMIPRO panel",
          .ready = [] { return Facility() != nullptr; },
          .act =
              [] {
                const std::string at = Facility()->transform().Path();
                const std::string tapped = Tap(at + "/_obj_GradeGroup/_btn_SEMIPRO");
                const Ui::Common::UIFishSynthetic& panel = *Facility()->_ui_FishSynthetic;
                const auto [fish, tools] = Ui::Common::UIFishSynthetic::SlotsOf(panel.grade());
                return tapped + ": " + std::to_string(fish) + " fish slots and " + std::to_string(tools) +
                       " tool slot open";
              },
          .passed = nullptr,
      },
      {
          .name = "leave the facility",
          .ready = [] { return Facility() != nullptr; },
          .act =
              [] {
                const std::string at = Facility()->transform().Path();
                Tap(at + "/UIFishSynthetic/_btn_Close");
                return Tap(at + "/_btn_Close");
              },
          .passed = nullptr,
      },
      {
          .name = "look at the synthetic fish",
          .ready = [hud] { return Facility() == nullptr && Shown(hud); },
          .act =
              [] {
                EnterBuilding(kSyntheticShop);
                auto* shop = Shop();
                if (shop == nullptr) return std::string("no 3D view");
                const std::size_t owned = Player::PlayerData::Instance().syntheticFish_Datas.size();
                std::string seen = std::to_string(owned) + " owned, " +
                                   (shop->_obj_noneFish_UI->activeSelf() ? "the empty notice shown"
                                                                         : std::to_string(shop->rows().size()) + " rows");
                shop->CloseUI();
                return seen;
              },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
