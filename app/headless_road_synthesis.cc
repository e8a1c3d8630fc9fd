/*
 * Builds the steps that take the headless player through the synthesis facility, the pass office
 * and the synthetic fish shop, in that order. Each visit starts with a walk-in step aimed at the
 * building's trigger, goes on with steps that wait for its screen, and ends with a tap on a close
 * or back button. The acts find texts and buttons by path under the screen and return a line on
 * what they saw.
 */
#include "app/headless_player.h"

#include <string>
#include <vector>

#include "app/headless_road.h"
#include "src/data/player_data.h"
#include "src/fishing/ui_fish_synthetic.h"
#include "src/fishing/ui_fish_synthetic_3d.h"
#include "src/fishing/ui_fish_synthetic_main.h"
#include "src/ui/ui_type.h"
#include "src/world/coll_form_type.h"
#include "src/world/world_templates.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

using World::WorldTemplates;

// The row of the synthesis buildings east of the square.
constexpr std::int64_t kSynthesisFacility = 50;
constexpr std::int64_t kSyntheticShop = 51;
constexpr std::int64_t kSynthesisPass = 52;

// The lookup's pointer is dereferenced directly, so a Building trigger with id 50 must exist by
// the time this is called.
const WorldTemplates::FieldTrigger& FacilitySpot() {
  return *WorldTemplates::FieldTriggerOf(World::CollFormType::Building, kSynthesisFacility);
}
const WorldTemplates::FieldTrigger& PassSpot() {
  return *WorldTemplates::FieldTriggerOf(World::CollFormType::Building, kSynthesisPass);
}
const WorldTemplates::FieldTrigger& ShopSpot() {
  return *WorldTemplates::FieldTriggerOf(World::CollFormType::Building, kSyntheticShop);
}

// Null means the step has to wait: the ready lambdas test for it, and the acts then dereference
// the result. Each use looks the screen up afresh, so no pointer is carried between steps.
Ui::Common::UIFishSynthetic_Main* Facility() {
  return OpenScreen<Ui::Common::UIFishSynthetic_Main>(Common::Ui_Type::UI_Fish_Synthetic);
}
Ui::Common::UIFishSynthetic_Pass* PassOffice() {
  return OpenScreen<Ui::Common::UIFishSynthetic_Pass>(Common::Ui_Type::UI_Fish_Synthetic_Pass);
}
Ui::Common::UIFishSynthetic3D* Shop() {
  return OpenScreen<Ui::Common::UIFishSynthetic3D>(Common::Ui_Type::UI_Fish_Synthetic_3D);
}

// Reads the HUD at the moment of the call, so it belongs after the closing tap.
std::string HudBack() { return Shown(kHud) ? ", the world HUD is back" : ", no HUD"; }

}  // namespace

std::vector<HeadlessPlayer::Step> HeadlessPlayer::SynthesisSteps() {
  return {
      WalkIntoStep("walk into the synthesis facility", &FacilitySpot),
      {
          .name = "read the facility",
          .ready = [] { return Facility() != nullptr; },
          .act =
              [] {
                const Ui::Common::UIFishSynthetic_Main& facility = *Facility();
                const std::string at = facility.transform().Path();
                // An active block object means a locked grade: with the Grade2 block off and the
                // Grade3 block on, this ends in "PRO open, Master locked".
                return "fish stat '" + TextAt(at + "/_obj_GradeGroup/_txt_FishStat") + "', PRO " +
                       (facility._obj_Grade2Block->activeSelf() ? "locked" : "open") + ", Master " +
                       (facility._obj_Grade3Block->activeSelf() ? "locked" : "open");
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
                // The grade is read after the tap, so the slot counts are those of the grade the
                // panel holds by then.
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
                // The inner panel is closed before the screen around it, and only the second tap's
                // result is reported. The path is a string of its own, so it outlasts the first
                // tap.
                Tap(at + "/UIFishSynthetic/_btn_Close");
                const std::string tapped = Tap(at + "/_btn_Close");
                return tapped + HudBack();
              },
          .passed = nullptr,
      },
      WalkIntoStep("walk into the pass office", &PassSpot),
      {
          .name = "read the passes held",
          .ready = [] { return PassOffice() != nullptr; },
          .act =
              [] {
                const std::string at = PassOffice()->transform().Path();
                const std::string held = "PRO passes '" + TextAt(at + "/_txt_ProCount") + "', Master passes '" +
                                         TextAt(at + "/_txt_MasterCount") + "'";
                const std::string tapped = Tap(at + "/_btn_Close");
                return held + ", " + tapped + HudBack();
              },
          .passed = nullptr,
      },
      WalkIntoStep("walk into the synthetic fish shop", &ShopSpot),
      {
          .name = "look at the synthetic fish",
          .ready = [] { return Shop() != nullptr; },
          .act =
              [] {
                const Ui::Common::UIFishSynthetic3D& shop = *Shop();
                // The owned count comes from the player data and the row count from the screen;
                // the report gives both without comparing them.
                const std::size_t owned = Player::PlayerData::Instance().syntheticFish_Datas.size();
                const std::string seen = std::to_string(owned) + " owned, " +
                                         (shop._obj_noneFish_UI->activeSelf() ? "the empty notice shown"
                                                                               : std::to_string(shop.rows().size()) + " rows");
                const std::string tapped = Tap(shop.transform().Path() + "/Canvas/_obj_UI/_btn_Back");
                return seen + ", " + tapped + HudBack();
              },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
