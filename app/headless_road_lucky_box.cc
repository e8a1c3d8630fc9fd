/*
 * Builds the steps that walk to one lucky box, make a wish, open the box and confirm the gifts.
 * The wish and the opening happen on the same screen, so its phase, not merely its being open,
 * decides which button may be tapped. The screen is looked up again at each use and no pointer is
 * kept between steps.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "platform/engine/vector3.h"
#include "src/data/player_data.h"
#include "src/economy/ui_lucky_box.h"
#include "src/ui/ui_type.h"
#include "src/world/coll_form_type.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_templates.h"
#include "app/headless_road.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

// Picks one trigger among those of type Random_Box.
constexpr std::int64_t kLuckyBox = 41;
constexpr const char* kReward = "uiParentPopup/UI_Reward_Popup_2";

const World::WorldTemplates::FieldTrigger& BoxSpot() {
  // The lookup result is dereferenced directly, so the world templates must hold a Random_Box
  // trigger with this id.
  return *World::WorldTemplates::FieldTriggerOf(World::CollFormType::Random_Box, kLuckyBox);
}

Ui::Common::UILuckyBox* Box() { return OpenScreen<Ui::Common::UILuckyBox>(Common::Ui_Type::UI_LuckyBox); }

// With the screen closed the bare part comes back, for example "_panel_Wish/_btn_Open" without a
// screen path in front.
std::string BoxPart(const std::string& part) { return Box() ? Box()->transform().Path() + "/" + part : part; }

std::string Qel() { return std::to_string(Player::PlayerData::Instance().GetQelCnt()); }

}  // namespace

// BoxSpot is handed over as a function, so the trigger is not looked up in this method itself.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::LuckyBoxSteps() {
  return {
      WalkIntoStep("walk to the lucky box", &BoxSpot),
      {
          .name = "make a wish at the box",
          .ready = [] { return Box() && Box()->phase() == Ui::Common::UILuckyBox::LuckyBoxPhase::UI_Wish; },
          .act = [] { return "Qel " + Qel() + ", " + Tap(BoxPart("_panel_Wish/_btn_Open")); },
          .passed = nullptr,
      },
      {
          .name = "open the lucky box",
          .ready = [] { return Box() && Box()->phase() == Ui::Common::UILuckyBox::LuckyBoxPhase::UI_BoxOpen; },
          .act = [] { return Tap(BoxPart("_panel_BoxOpen/_btn_BoxOpen")); },
          .passed = nullptr,
      },
      {
          .name = "take the box's gifts",
          .ready = [] { return Shown(kReward); },
          .act = [] {
            // The title is read before the pop-up is confirmed.
            const std::string said = "the reward pop-up shows \"" + TextAt(std::string(kReward) + "/txt_Title") + "\"";
            return said + ", " + Tap(std::string(kReward) + "/btn_Confirm") + ", Qel " + Qel();
          },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
