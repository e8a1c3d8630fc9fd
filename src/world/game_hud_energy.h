#pragma once

#include <cstdint>

#include "platform/engine/engine.h"
#include "src/net/action_result_base.h"

namespace zarvo::vrell::Ui::Common {

// The energy refill the HUD's energy button offers: a full refill bought for
// Rocks with the trade of item 10007, refused at 90 % energy or more.
class Game_Hud_Energy : public engine::Component {
 public:
  static constexpr std::uint32_t kEnergyItem = 10007;
  static constexpr std::int32_t kDefaultPrice = 10;
  static constexpr float kFullShare = 0.9f;

  // The refill's price in Rocks: the price row of item 10007, or 10.
  static std::int32_t GetEnergeChargeItemPrice();
  // The cost pop-up's confirm: too few Rocks or too much energy is told,
  // else the purchase goes out.
  void ConfirmEnergeCharge();
  void SendBuyEnergePacket();
  void OnBuyEnergy(Shared::ActionResultBase& ack);
};

}  // namespace zarvo::vrell::Ui::Common
