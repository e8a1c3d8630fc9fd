/*
 * Walks the player to a fishing hole, plays its ring game and confirms the results until the
 * screen closes. The walking steps end by appending the game's steps, which need only the hole's
 * screen to be open and so can also be used alone. Two ready tests act as well as test: one taps
 * the rings, the other works through the result popups. Both return false until their part is done
 * and depend on being called again and again.
 */
#include "app/headless_player.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "src/core/command_mgr.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/ui_fishing_hole.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_base.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_type.h"
#include "src/world/coll_form_type.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_templates.h"
#include "app/headless_road.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

// The east hole's fishing spot on the square, a few steps from where the
// earlier steps leave the player.
constexpr std::int64_t kEastHole = 22;
// The world templates must hold a Fishing_Spot trigger under this id, since the lookup result is
// dereferenced directly.
const World::WorldTemplates::FieldTrigger& Spot() {
  return *World::WorldTemplates::FieldTriggerOf(World::CollFormType::Fishing_Spot, kEastHole);
}
engine::Vector3 SpotGround() { return {Spot().x, 0, Spot().z}; }

Ui::Common::UIFishingHole* Hole() {
  auto* hole = Ui::UiRoot::inst ? Ui::UiRoot::inst->UiGet<Ui::Common::UIFishingHole>(Common::Ui_Type::UI_FishingHole)
                                : nullptr;
  // A screen that exists but is inactive counts as closed. The last game step relies on this: it
  // takes a null result as the sign that the game has been left.
  return hole && hole->gameObject().activeInHierarchy() ? hole : nullptr;
}

std::string HolePart(const std::string& part) { return Hole() ? Hole()->transform().Path() + "/" + part : part; }

engine::GameObject* EffectPopup() {
  auto* effect = Ui::UiRoot::inst ? Ui::UiRoot::inst->UiGet(Common::Ui_Type::Ui_Effect_Popup) : nullptr;
  return effect && effect->gameObject().activeInHierarchy() ? &effect->gameObject() : nullptr;
}

}  // namespace

std::vector<HeadlessPlayer::Step> HeadlessPlayer::FishingSteps() {
  const std::string hud = kHud;
  // Held by shared_ptr so that each call of the ready lambda passes GroundTappable the same
  // optional, empty at first. A plain copy in the capture would be const inside the lambda.
  auto camera_was = std::make_shared<std::optional<engine::Vector3>>();
  std::vector<Step> steps{
      {
          .name = "walk onto the fishing spot",
          .ready = [hud, camera_was] { return Shown(hud) && GroundTappable(SpotGround(), *camera_was); },
          .act = [] { return TapGround(SpotGround()); },
          .passed = nullptr,
      },
      {
          .name = "tap the spot's icon",
          // The avatar's volume met the spot's on the way.
          .ready = [] { return Standing() && Shown(kTargetIcon); },
          .act = [] { return "at " + Where(Me()->curr_pos) + ", " + Tap(std::string(kTargetIcon) + "/_btnAction"); },
          .passed = nullptr,
      },
  };
  // The loop keeps the returned temporary vector alive until it ends, so its steps can be moved
  // out instead of copied.
  for (Step& step : FishingGameSteps()) steps.push_back(std::move(step));
  return steps;
}

std::vector<HeadlessPlayer::Step> HeadlessPlayer::FishingGameSteps() {
  // What each fish panel showed: old point, gain.
  auto panels = std::make_shared<std::vector<std::string>>();
  return {
      {
          .name = "sit at the hole",
          .ready = [] { return Hole() && Hole()->phase() == Ui::Common::UIFishingHole::FishingHolePhase::UI_Hole; },
          .act = [] {
            return TextAt(HolePart("_txt_Title")) + ", games today " + TextAt(HolePart("_obj_FishingHole/_txt_remain_Fishing")) +
                   ", common hooks " + TextAt(HolePart("_obj_FishingHole/_txt_CommonHook_Have"));
          },
          .passed = nullptr,
      },
      {
          .name = "choose the common hook",
          .ready = [] { return Hole() != nullptr; },
          .act = [] {
            // Stored first, so that the hook is chosen before the popup layer's button is tapped.
            const std::string chosen = Tap(HolePart("_obj_FishingHole/_btn_CommonHook"));
            return chosen + ", " + Tap("uiParentPopup/Ui_PopupLayerBack/btnSingle");
          },
          .passed = nullptr,
      },
      {
          .name = "tap every ring in its window",
          .ready = [] {
            Ui::Common::UIFishingHole* hole = Hole();
            if (hole == nullptr || hole->phase() != Ui::Common::UIFishingHole::FishingHolePhase::UI_Fishing) return false;
            // The game is played here, inside the ready test. Each call taps at most once, and
            // only while a ring is in its window, so a window that opens and shuts between two
            // calls is missed. The wait panel ends the step.
            if (hole->RingInWindow()) Tap(HolePart("_obj_Fishing/_obj_RingPanel/_btn_Hit"));
            return Shown(HolePart("_obj_Fishing/_obj_WaitPanel"));
          },
          .act = [] {
            return "the cursor ran its line, " + std::to_string(Hole()->success_count()) + " rings caught";
          },
          .passed = nullptr,
      },
      {
          .name = "hear the game's end",
          .ready = [] { return Hole() && Hole()->ResultReceived(); },
          .act = [] {
            // The wait panel is tapped before the count is read from the result panel, so the two
            // must stay separate statements.
            const std::string tapped = Tap(HolePart("_obj_Fishing/_obj_WaitPanel/_btn_WaitPanel"));
            return tapped + ", " + TextAt(HolePart("_obj_ResultPanel/_txt_Result_Suc_Cnt")) + " fish caught";
          },
          .passed = nullptr,
      },
      {
          .name = "see each fish",
          .ready = [panels] {
            // Handles one effect popup per call: notes it, confirms it and returns false so that
            // the next call looks afresh. The finish button is tried only when no popup is left,
            // and the step passes once the hole's screen is gone.
            if (engine::GameObject* effect = EffectPopup()) {
              const std::string at = effect->transform().Path() + "/obj_FishResult_Content";
              if (Shown(at)) {
                // Only popups with the fish content are noted, though others are confirmed too.
                // Texts "12" and "3" are kept as "12 +3".
                panels->push_back(TextAt(at + "/txt_FishStat_Old") + " +" + TextAt(at + "/txt_FishStat_Get"));
              }
              Tap(effect->transform().Path() + "/btn_Confirm");
              return false;
            }
            if (Hole() != nullptr && Shown(HolePart("_obj_ResultPanel"))) Tap(HolePart("_obj_ResultPanel/_btn_Finish"));
            return Hole() == nullptr;
          },
          .act = [panels] {
            std::string caught;
            for (const auto& [id, item] : Player::PlayerData::Instance().items) {
              // Ids 20001 to 20099 count as fish. The counts are what the player holds in all, so
              // fish from before this game are included.
              if (id >= 20001 && id < 20100 && item.count > 0) {
                caught += (caught.empty() ? "" : ", ") + std::to_string(item.count) + " of fish " + std::to_string(id);
              }
            }
            std::string shown;
            for (const std::string& panel : *panels) shown += (shown.empty() ? "" : "; ") + panel;
            return "the catch: " + (caught.empty() ? std::string("nothing") : caught) + " (panels " + shown + ")";
          },
          .passed = nullptr,
      },
  };
}


}  // namespace zarvo::vrell::app
