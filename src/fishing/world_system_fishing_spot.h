#pragma once

#include <cstdint>

#include "src/net/action_result_base.h"

namespace zarvo::vrell::World {

// The seat at a fishing spot: the rules the client checks before it asks
// (the contest's ticket or the closed season, the day's games, a free bag),
// the enter request and its reply, which opens the fishing hole screen.
class WorldSystem_FishingSpot {
 public:
  static constexpr std::uint32_t _hole_Ice = 31;
  static constexpr std::uint32_t _hole_Cat = 27;

  // Runs the rules in order; the first that fails shows its message and
  // nothing is sent. False when nothing was sent.
  bool SendFishEnter(std::uint32_t obj_id, std::uint32_t building_id);

  // Each shows its own message when it fails.
  static bool CheckFishTournament(std::uint32_t building_id);
  static bool CheckMaximumCount();
  static bool CheckAvailabilityInventory();

  static void OnEnterAck(Shared::ActionResultBase& ack);
};

}  // namespace zarvo::vrell::World
