/*
 * Builds two roads to the contest's cat hole, one refused for lack of a ticket and one that plays.
 * The second teleports from the contest screen, waits until the player's position has changed,
 * splices in the steps of a fishing game defined elsewhere in the class, and ends at the kiosk's
 * record tab. The position before the teleport passes from one step to the next through a shared
 * pointer; screens and player data are read afresh when a step needs them.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/headless_player.h"
#include "app/headless_road.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "src/data/player_data.h"
#include "src/fishing/fish_record_scroll_item.h"
#include "src/fishing/ui_agro_fishery_center.h"
#include "src/fishing/ui_fishing_hole.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_type.h"
#include "src/world/coll_form_type.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_templates.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

using World::CollFormType;
using World::WorldTemplates;

// The contest's cat hole, south-east of the square, and the kiosk beside it.
constexpr std::int64_t kCatHole = 27;
constexpr std::int64_t kCatKiosk = 26;
constexpr const char* kContest = "uiParentTop/UI_FishTournament_new";
constexpr const char* kToast = "uiParentToast/Ui_ToastLayerBack/objBack";

const WorldTemplates::FieldTrigger& CatSpot() {
  // The id goes with its kind: 27 is looked up among fishing spots, 26 among buildings. Both
  // entries must exist, as the pointers are dereferenced.
  return *WorldTemplates::FieldTriggerOf(CollFormType::Fishing_Spot, kCatHole);
}
const WorldTemplates::FieldTrigger& CatKiosk() {
  return *WorldTemplates::FieldTriggerOf(CollFormType::Building, kCatKiosk);
}

// Holds a step back while the protocol manager's Mute flag is set.
bool Idle() { return !net::NetProtocolMgr::Instance().Mute; }

Ui::Common::UIFishingHole* Hole() {
  return OpenScreen<Ui::Common::UIFishingHole>(Common::Ui_Type::UI_FishingHole);
}
Ui::Common::UIAgroFisheryCenter* Kiosk() {
  return OpenScreen<Ui::Common::UIAgroFisheryCenter>(Common::Ui_Type::UI_AgroFisheryCenter);
}
std::string KioskPart(const std::string& part) { return Kiosk() ? Kiosk()->transform().Path() + "/" + part : part; }

// The record lines of the kiosk's record tab, once the scores are in.
std::vector<const Ui::Common::FishRecordScrollItem*> RecordLines() {
  std::vector<const Ui::Common::FishRecordScrollItem*> lines;
  engine::GameObject* list = Find(KioskPart("_obj_FishRecord/_scroll_FishRecord/Viewport/Content"));
  // The kiosk is tested as well as the list, because without it the path above has no prefix. To
  // the step that reads the records, an empty result means not ready yet.
  if (list == nullptr || Kiosk() == nullptr) return lines;
  for (const engine::Transform* child : list->transform().children()) {
    const auto* line = child->gameObject().GetComponent<Ui::Common::FishRecordScrollItem>();
    // Lines that are switched off are left out, as are children without the record component.
    if (line != nullptr && child->gameObject().activeSelf()) lines.push_back(line);
  }
  return lines;
}

}  // namespace

// Without the contest's ticket the cat hole's seat is refused with a toast,
// and nothing is asked of the hub.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::ContestHoleRefusedSteps() {
  return {
      WalkIntoStep("walk to the cat hole without a ticket", &CatSpot),
      {
          .name = "be refused the seat",
          .ready = [] { return Shown(kToast); },
          .act = [] {
            // The hole is looked up too, so that the line tells a plain refusal from a toast shown
            // beside an opened hole.
            return "the toast says \"" + TextAt(std::string(kToast) + "/txtMessage") + "\", " +
                   (Hole() ? "the hole opened" : "no hole screen");
          },
          .passed = nullptr,
      },
  };
}

// With the ticket: the contest screen's teleport sets the player down by the
// cat hole, a game there, and the cat kiosk's record tab, whose lines show
// the scores with the fish of that game counted.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::ContestHoleSteps() {
  const std::string hud = kHud;
  const std::string contest = kContest;
  // Filled by the teleport step and read by the arrival step, so both lambdas hold the same
  // vector; it means nothing before the teleport step has run.
  auto stood = std::make_shared<engine::Vector3>();
  std::vector<Step> steps{
      {
          .name = "open the fishing contest again",
          .ready = [hud] { return Shown(hud + "/_obj_FishButton") && Idle(); },
          .act = [hud] { return Tap(hud + "/_obj_FishButton"); },
          .passed = nullptr,
      },
      {
          .name = "teleport to the cat hole",
          .ready = [contest] { return Shown(contest) && Me() != nullptr && Idle(); },
          .act = [contest, stood] {
            *stood = Me()->curr_pos;
            std::string page;
            // The page toggle is tapped only when the state page is hidden; otherwise page stays
            // empty and the line runs straight on to the teleport tap.
            if (!Shown(contest + "/_obj_StateGroup")) page = Tap(contest + "/_toggle_State") + ", ";
            // The button's name ends in the hole's id, here "_btn_Teleport_27", so changing
            // kCatHole also picks another button.
            return "from " + Where(*stood) + ", " + page +
                   Tap(contest + "/_obj_StateGroup/_btn_Teleport_" + std::to_string(kCatHole));
          },
          .passed = nullptr,
      },
      {
          .name = "arrive by the cat hole",
          // The hub shows the avatar afresh where the teleport set it down.
          .ready = [contest, stood] {
            // A distance above 1 tells the teleport from standing still: 0.5 from the old spot
            // keeps waiting, while 3 lets the step go on once the other tests hold too.
            return !Shown(contest) && Standing() && engine::Vector3::Distance(Me()->curr_pos, *stood) > 1 && Idle();
          },
          .act = [] {
            return "at " + Where(Me()->curr_pos) + " in area " + std::to_string(Player::PlayerData::Instance().room_id) +
                   (Shown(kHud) ? ", the world HUD is shown" : ", no HUD");
          },
          .passed = nullptr,
      },
      WalkIntoStep("walk onto the cat hole's spot", &CatSpot),
  };
  // The game's steps must come after the walk onto the spot and before the kiosk, whose records
  // are to count its fish. They can be moved from, as the returned vector is a temporary that
  // lives until the loop ends.
  for (Step& step : FishingGameSteps()) steps.push_back(std::move(step));
  steps.push_back(WalkIntoStep("walk into the cat kiosk", &CatKiosk));
  steps.push_back({
      .name = "open the record tab",
      .ready = [] { return Kiosk() != nullptr && Shown(KioskPart("Tabs/_tg_FishRecord")) && Idle(); },
      .act = [] { return Tap(KioskPart("Tabs/_tg_FishRecord")); },
      .passed = nullptr,
  });
  steps.push_back({
      .name = "read the contest records",
      .ready = [] { return !RecordLines().empty(); },
      .act = [] {
        std::string lines;
        for (const Ui::Common::FishRecordScrollItem* line : RecordLines()) {
          // A missing name or amount text prints as "?". A fish of which 3 are held ends its entry
          // with "(holding 3)", so the score can be set against the player's stock.
          lines += (lines.empty() ? "" : ", ") + (line->_txt_Name ? line->_txt_Name->text() : std::string("?")) + " " +
                   (line->_txt_Amount ? line->_txt_Amount->text() : std::string("?")) + " (holding " +
                   std::to_string(Holding(line->_fish_id)) + ")";
        }
        return lines;
      },
      .passed = nullptr,
  });
  steps.push_back({
      .name = "leave the kiosk",
      .ready = [] { return Kiosk() != nullptr; },
      .act = [] {
        const std::string tapped = Tap(KioskPart("_btn_Close"));
        return tapped + (Shown(kHud) ? ", the world HUD is back" : ", no HUD");
      },
      .passed = nullptr,
  });
  return steps;
}

}  // namespace zarvo::vrell::app
