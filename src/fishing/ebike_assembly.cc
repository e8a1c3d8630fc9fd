/*
 * Connects the ride's screens to the two places that need them. The UI root gets a build function
 * for each screen type, and the world gets callbacks, so that world code can drive the ride
 * without knowing its classes. The callbacks look up the UI root and the screen at each call and
 * keep no pointer, so a screen may come and go between calls.
 */
#include "src/fishing/ebike_assembly.h"

#include "platform/engine/game_object.h"
#include "src/fishing/ebike_form.h"
#include "src/fishing/ui_bike.h"
#include "src/fishing/ui_bike_ready.h"
#include "src/fishing/ui_bike_ui_score.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_templates.h"
#include "src/world/ebike_screens.h"
#include "src/world/world_templates.h"

namespace zarvo::vrell::Ui {

namespace {

using zarvo::vrell::Common::Ui_Type;

// The ride while it is open in the 3D UI root.
UiBike* OpenRide() {
  // One null result covers both a missing UI root and a ride that is not open, so callers need a
  // single test.
  UiRoot* ui = UiRoot::inst.get();
  if (ui == nullptr || !ui->Ui3DIsOpen(Ui_Type::Ui_BikeGame)) return nullptr;
  return ui->UiGet<UiBike>(Ui_Type::Ui_BikeGame);
}

// What the world asks of the ride screens.
void InstallWorldHooks() {
  World::WorldTemplates::addEBikeSpotForm = [](engine::GameObject& spot) -> World::StaticForm& {
    return spot.AddComponent<World::EBikeForm>();
  };
  World::EBikeScreens::openReady = [](std::uint32_t obj_id, std::uint32_t building_id, std::int32_t rides) {
    UiRoot* ui = UiRoot::inst.get();
    if (ui == nullptr) return;
    // The pop-up has to be open before it can take the ids; if it does not open, they are dropped.
    if (auto* ready = ui->GetOpenUi<UiBikeReady>(Ui_Type::Ui_BikeGameReady)) {
      ready->SetSenderData(obj_id, building_id, rides);
    }
  };
  World::EBikeScreens::endRide = [] {
    if (UiBike* ride = OpenRide()) ride->ExitNotiAction();
  };
  World::EBikeScreens::update = [](float dt) {
    UiRoot* ui = UiRoot::inst.get();
    if (ui == nullptr) return;
    auto* ride = ui->UiGet<UiBike>(Ui_Type::Ui_BikeGame);
    // Time goes only to a screen that is active in the hierarchy, so one that is kept but hidden
    // stands still. The ride and the pop-up are tested separately, and both advance if both are
    // active.
    if (ride != nullptr && ride->gameObject().activeInHierarchy()) ride->UpdateData(dt);
    auto* ready = ui->UiGet<UiBikeReady>(Ui_Type::Ui_BikeGameReady);
    if (ready != nullptr && ready->gameObject().activeInHierarchy()) ready->UpdateData(dt);
  };
  // Null means there is no ride camera to use, so the caller must test the result.
  World::EBikeScreens::rideCamera = []() -> engine::Camera* {
    UiBike* ride = OpenRide();
    return ride != nullptr ? ride->GetGameCam() : nullptr;
  };
  World::EBikeScreens::characterTouched = [] {
    if (UiBike* ride = OpenRide()) ride->OnBikeEvent(BikeGameEvent_OnCharacterTouch);
  };
}

}  // namespace

void EBikeAssembly::Assemble() {
  // Only the build functions are handed over here; no screen is created by this call.
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_BikeGame, &UiBike::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_BikeGameReady, &UiBikeReady::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_BikeGameScore, &UiBikeUiScore::Build);
  InstallWorldHooks();
}

}  // namespace zarvo::vrell::Ui
