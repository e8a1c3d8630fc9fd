#include "src/world/e_bike_gauge_form.h"

#include <cstddef>

#include "src/data/player_data.h"

namespace zarvo::vrell::World {

void EBikeGaugeForm::Init() {
  for (const engine::Handle<engine::GameObject>& tank : listTanks) {
    if (tank) tank->SetActive(false);
  }
}

void EBikeGaugeForm::SetGauge(std::int64_t /*score*/) {
  const std::int32_t count = Player::PlayerData::Instance().GetGaugeCnt();
  for (std::size_t i = 0; i < listTanks.size(); ++i) {
    const engine::Handle<engine::GameObject>& tank = listTanks[i];
    if (!tank) continue;
    // A lit tank is shown afresh, so its look starts over.
    tank->SetActive(false);
    if (static_cast<std::int64_t>(i) < count) tank->SetActive(true);
  }
}

}  // namespace zarvo::vrell::World
