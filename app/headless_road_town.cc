/*
 * Builds the steps of a trip from the world HUD through the town picker into town A, to one lot's
 * information panel, and back to the world. Each step's ready condition looks for what the step
 * before should have brought up, so the order is fixed. The lambdas share the lot's coordinates,
 * the screen paths and two heap-held states for the camera and the pinch.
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

#include "platform/engine/game_object.h"
#include "platform/engine/vector3.h"
#include "src/core/command_mgr.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/game_datas.h"
#include "src/data/table_mgr.h"
#include "src/town/game_town.h"
#include "app/headless_road.h"

namespace zarvo::vrell::app {

using namespace road;

std::vector<HeadlessPlayer::Step> HeadlessPlayer::TownSteps() {
  const std::string hud = kHud;
  const std::string picker = "uiParentTop/Ui_Quest_Map_Select_new";
  const std::string town = "uiParentTop/UI_Town_new";
  // The lot whose panel the player looks at.
  constexpr int kLotX = 1;
  constexpr int kLotY = 1;
  // Starts empty and is held by a shared pointer because the lambda that uses it runs after this
  // function has returned. Copies of the step then still work on one value, which lasts from one
  // ready call to the next.
  auto camera_was = std::make_shared<std::optional<engine::Vector3>>();
  // The map opens zoomed out, its lots too small for a finger.
  auto pinch = std::make_shared<Pinch>();
  // The tests run left to right, so the town instance and the TownMap child are known to exist
  // before they are dereferenced. The last step uses the negated result, which also holds when
  // there is no town instance at all.
  const auto mapShown = [town] {
    return Ui::Game_Town::inst && Shown(town) && Ui::Game_Town::inst->transform().Find("TownMap") &&
           Ui::Game_Town::inst->transform().Find("TownMap")->gameObject().activeSelf();
  };
  return {
      {
          .name = "open the town picker",
          .ready = [hud] { return Shown(hud); },
          .act = [hud, picker] {
            // The picker is checked straight after the tap. If it is not up yet, the report says
            // so, and the next step's ready condition still waits for it.
            Tap(hud + "/btn_SelectTown");
            if (!Shown(picker)) return std::string("no picker");
            return "towns A " + TextAt(picker + "/Town_A/txtPopulation") + ", B " +
                   TextAt(picker + "/Town_B/txtPopulation") + ", E " + TextAt(picker + "/Town_E/txtPopulation");
          },
          .passed = nullptr,
      },
      {
          .name = "enter town A",
          .ready = [picker] { return Shown(picker); },
          .act = [picker] { return Tap(picker + "/Town_A"); },
          .passed = nullptr,
      },
      {
          .name = "look at the area",
          .ready = mapShown,
          .act = [town] {
            return TextAt(town + "/_txt_Town_Name") + ", residents " + TextAt(town + "/_txt_Town_Capacity");
          },
          .passed = nullptr,
      },
      {
          .name = "pinch the map in",
          .ready = [mapShown, pinch] { return mapShown() && PinchLotIn(kLotX, kLotY, *pinch); },
          .act = [pinch] { return PinchedLot(kLotX, kLotY, *pinch); },
          .passed = nullptr,
      },
      {
          .name = "touch a parcel",
          .ready = [mapShown, camera_was] { return mapShown() && LotTappable(kLotX, kLotY, *camera_was); },
          .act = [] { return TapLot(kLotX, kLotY); },
          .passed = nullptr,
      },
      {
          .name = "look at a parcel",
          .ready = [town] { return Shown(town + "/_Information_Group"); },
          .act = [town] {
            // The group sits under the town screen, so its texts are reached through the town's
            // path.
            const std::string panel = town + "/_Information_Group";
            return TextAt(panel + "/_txt_HomeInfo_Title") + " " + TextAt(panel + "/_txt_HomeInfo_Coordinate");
          },
          .passed = nullptr,
      },
      {
          .name = "go back to the world",
          .ready = [town] { return Shown(town); },
          .act = [town] { return Tap(town + "/_btn_World"); },
          .passed = nullptr,
      },
      {
          .name = "back in the world",
          .ready = [hud, mapShown] { return Shown(hud) && !mapShown(); },
          .act = [] { return std::string("the world HUD is back"); },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
