#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

namespace zarvo::vrell::World {

// The e-bike score gauge standing in the world: a row of tanks that fill as
// the players' shared e-bike score passes its steps.
class EBikeGaugeForm : public engine::Component {
 public:
  EBikeGaugeForm() : Component(false) {}

  // Hides every tank.
  void Init();
  // Lights the first PlayerData.GetGaugeCnt tanks and hides the rest. The
  // picture follows the score the player model holds, not the argument.
  void SetGauge(std::int64_t score);

  // The tanks in order, set up by the world scene.
  std::vector<engine::Handle<engine::GameObject>> listTanks;
};

}  // namespace zarvo::vrell::World
