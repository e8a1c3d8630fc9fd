/*
 * Builds the road through the temple: walk there, pay for one wish, open the box and take the
 * gifts. The screen's own phase decides which step may go on, first UI_Wish and then UI_BoxOpen,
 * while the last step waits for a separate reward pop-up. The balance is read from PlayerData in
 * each act written here, so that the lines show how it moves.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "app/headless_road.h"
#include "platform/engine/vector3.h"
#include "platform/ui/input_field.h"
#include "src/data/player_data.h"
#include "src/social/ui_bless_box.h"
#include "src/ui/ui_type.h"
#include "src/world/coll_form_type.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_templates.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

using Phase = Ui::Common::UIBlessBox::BlessBoxPhase;

constexpr std::int64_t kTemple = 40;
constexpr const char* kWish = "a good catch tomorrow";
constexpr const char* kReward = "uiParentPopup/UI_Reward_Popup_2";

const World::WorldTemplates::FieldTrigger& TempleSpot() {
  return *World::WorldTemplates::FieldTriggerOf(World::CollFormType::Building, kTemple);
}

Ui::Common::UIBlessBox* Temple() { return OpenScreen<Ui::Common::UIBlessBox>(Common::Ui_Type::Ui_BlessBox); }
// The screen is tested before its phase, so a closed temple is simply in no phase.
bool TempleAt(Phase phase) { return Temple() && Temple()->phase() == phase; }
// A closed temple leaves the part without a prefix, so a path can be formed without touching a
// null screen.
std::string TemplePart(const std::string& part) { return Temple() ? Temple()->transform().Path() + "/" + part : part; }

std::string Qel() { return "Qel " + std::to_string(Player::PlayerData::Instance().GetQelCnt()); }

}  // namespace

// The square's temple: walked into, one wish typed and paid, the box it
// answers with opened, its gifts taken.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::BlessSteps() {
  return {
      WalkIntoStep("walk to the temple", &TempleSpot),
      {
          .name = "make a wish at the temple",
          .ready = [] { return TempleAt(Phase::UI_Wish); },
          .act = [] {
            engine::ui::InputField& field = *Temple()->_inputField;
            if (!TypeInto(field, kWish)) return std::string("nothing typed");
            // Cost and balance go into a string in their own statement, so they are read before
            // the wish button is tapped.
            const std::string cost = "the wish costs " + std::to_string(Temple()->bless_Cost()) + ", " + Qel();
            return cost + ", wished \"" + field.text() + "\", " + Tap(TemplePart("_panel_Wish/_btn_Bless"));
          },
          .passed = nullptr,
      },
      {
          .name = "open the temple's box",
          .ready = [] { return TempleAt(Phase::UI_BoxOpen); },
          .act = [] { return "paid, " + Qel() + ", " + Tap(TemplePart("_panel_BoxOpen/_btn_GoResult")); },
          .passed = nullptr,
      },
      {
          .name = "take the temple's gifts",
          .ready = [] { return Shown(kReward); },
          .act = [] {
            const std::string said = "the reward pop-up shows \"" + TextAt(std::string(kReward) + "/txt_Title") + "\"";
            // Tapped in its own statement, so that the check of the temple and the balance after
            // it see the state the tap left.
            const std::string taken = Tap(std::string(kReward) + "/btn_Confirm");
            return said + ", " + taken + (Temple() ? ", the temple stays open" : ", the temple closed") + ", " + Qel();
          },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
