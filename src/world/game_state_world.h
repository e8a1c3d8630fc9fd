#pragma once

#include <memory>

#include "platform/engine/light.h"
#include "platform/engine/material.h"
#include "platform/engine/object.h"
#include "src/core/game_state_base.h"
#include "src/world/e_bike_gauge_form.h"

namespace Shared {
struct Auth_InfoNoti;
}

namespace zarvo::vrell::GameManager {

// The state of the shared world (STATE_WORLD).
class GameStateWorld : public GameStateBase {
 public:
  // Registers the world-hub notification handlers and starts from the day look.
  void Init() override;
  // Shows the look of the local hour at once.
  void StartState() override;
  // Each fixed step while WORLD is current: the day-night check.
  void StateUpdate(float dt) override;

  // The outcome of a certification finished on an outside page: a success
  // marks it Complete, a cancelled one puts it back to Wait; a failed
  // notification changes nothing, and one without a result changes no state.
  void OnAuthPassNoti(Shared::Auth_InfoNoti& noti);

  // Opens the partner bank's chat page on the top UI layer.
  void OnShowWorldWebview();
  // Switches between day and night with the transition, whatever the hour;
  // in WORLD the next step's check turns the look back to the hour's.
  void DummyChangeSkyBox();
  // Shows the player's e-bike total score on the world's gauge.
  void ChangeTank();

  // Whether the day look is showing.
  bool isDay = true;
  // The loaded world map's directional light and e-bike gauge.
  engine::Handle<engine::Light> _objectLight_Day;
  engine::Handle<World::EBikeGaugeForm> eBikeGauge;

 private:
  void SetInitDayNight();
  void SetChangeSkyBoxOfTime();
  // The sky and water materials, each looked up while unset.
  void FindMaterials();
  // The transition to the day or night look: light, water and sky together.
  void PlayDayNight(bool day);

  std::shared_ptr<engine::Material> _mtrDayTimeSkyBox;
  std::shared_ptr<engine::Material> _mtrWater;
};

}  // namespace zarvo::vrell::GameManager
