#include "app/headless_player.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/prefs/protected_prefs.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_screen.h"
#include "src/core/command_mgr.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/game_datas.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/ui_bike.h"
#include "src/fishing/ui_bike_ready.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_base.h"
#include "src/ui/ui_type.h"
#include "src/world/camera_control.h"
#include "src/world/coll_form_type.h"
#include "src/world/game_hud.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_templates.h"
#include "app/headless_road.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

// The square's e-bike spot and the building it stands for.
constexpr std::int64_t kEBikeBuilding = 43;
const World::WorldTemplates::FieldTrigger& Spot() {
  return *World::WorldTemplates::FieldTriggerOf(World::CollFormType::EBike_Spot, kEBikeBuilding);
}
// A tap every few frames: a player's pace, not the frame rate's.
constexpr int kFramesPerTap = 6;

// What a rider does in one frame: pedals at its pace, hits a charge bar while
// its target is in the window and touches the character in reach.
void Pedal(Ui::UiBike& ride, int& frame) {
  Ui::UiBikeUi& overlay = *ride._uiBike;
  const std::string at = overlay.transform().Path();
  if (overlay._uiAniEventChargeBar && overlay._uiAniEventChargeBar->gameObject().activeSelf() &&
      overlay._uiTargetReact) {
    const float width = overlay._uiTargetReact->sizeDelta().x;
    if (width >= Ui::UiBikeUi::kChargeMinWidth + 5 && width <= Ui::UiBikeUi::kChargeMaxWidth - 5) {
      Tap(at + "/ChargeBar/_btnCharge");
    }
  }
  // A finger on the character in reach, where the ride's camera shows it.
  if (ride._uiBikeObject && ride._uiBikeObject->IsDistanceCheck() && ride._uiBikeObject->_objCharacter &&
      ride.GetGameCam() != nullptr) {
    const engine::Vector3 seen =
        ride.GetGameCam()->WorldToScreenPoint(ride._uiBikeObject->_objCharacter->transform().position());
    engine::ui::TouchScreen::Down(0, {seen.x, seen.y});
    engine::ui::TouchScreen::Up(0, {seen.x, seen.y});
  }
  if (++frame % kFramesPerTap == 0) Tap(at + "/_btnTouch");
}

}  // namespace

// After the world steps: the square's e-bike spot, its ready pop-up, one ride
// of taps, charge bars and a roadside character, and the score.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::EBikeSteps() {
  auto frame = std::make_shared<int>(0);
  return {
      // From the synthesis row east of the square, a walk of a few legs.
      WalkIntoStep("walk onto the e-bike spot and tap its icon", &Spot),
      {
          .name = "start the ride",
          .ready = [] { return OpenScreen<Ui::UiBikeReady>(Common::Ui_Type::Ui_BikeGameReady) != nullptr; },
          .act = [] {
            auto* ready = OpenScreen<Ui::UiBikeReady>(Common::Ui_Type::Ui_BikeGameReady);
            const std::string left = ready->_txtInfoCount ? ready->_txtInfoCount->text() : std::string("?");
            return "rides left " + left + ", " + Tap(ready->transform().Path() + "/_btnGameStart");
          },
          .passed = nullptr,
      },
      {
          .name = "ride",
          .ready = [] {
            auto* ride = OpenScreen<Ui::UiBike>(Common::Ui_Type::Ui_BikeGame);
            return ride != nullptr && ride->_isGameIng;
          },
          .act = [] { return std::string("the ready-go is over"); },
          .passed = nullptr,
      },
      {
          .name = "pedal to the end",
          .ready = [frame] {
            auto* ride = OpenScreen<Ui::UiBike>(Common::Ui_Type::Ui_BikeGame);
            if (ride == nullptr) return false;
            if (ride->_isGameIng) Pedal(*ride, *frame);
            return ride->_uiBike->_objResult && ride->_uiBike->_objResult->activeSelf();
          },
          .act = [] {
            auto* ride = OpenScreen<Ui::UiBike>(Common::Ui_Type::Ui_BikeGame);
            const Ui::UiBikeUi& overlay = *ride->_uiBike;
            return "scored " + overlay._txtPoint->text() + " (" + std::to_string(ride->cur_charge) + " charges, " +
                   std::to_string(ride->cur_char) + " characters), paid " + overlay._txtMoney->text() + " Rocks";
          },
          .passed = nullptr,
      },
      {
          .name = "leave the ride",
          .ready = [] { return OpenScreen<Ui::UiBike>(Common::Ui_Type::Ui_BikeGame) != nullptr; },
          .act = [] {
            auto* ride = OpenScreen<Ui::UiBike>(Common::Ui_Type::Ui_BikeGame);
            const std::string tapped = Tap(ride->_uiBike->transform().Path() + "/Result/_btnResultExit");
            return tapped + ", the shared e-bike score is " +
                   std::to_string(Player::PlayerData::Instance().bikeGameTotalScore);
          },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
