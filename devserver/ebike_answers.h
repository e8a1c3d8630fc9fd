#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "devserver/dev_accounts.h"
#include "devserver/hub_server.h"
#include "devserver/world_hub.h"
#include "src/net/messages/ebike_messages.h"

namespace devserver {

// A ride's end as the devserver booked it; its reply can be made more than once.
struct EBikeEnd {
  Shared::eError error = Shared::eError::None;
  std::int64_t score = 0;
  std::uint32_t obj_id = 0;
  std::uint32_t building_id = 0;
  std::int64_t rocks = 0;        // paid for the ride
  std::int64_t rocks_after = 0;  // the balance after it

  // The reply, with the Rocks paid as its one reward.
  Shared::EBike_EndAck Ack(engine::DateTime now) const;
};

// The e-bike rides of the devserver's world. A player signed in on the
// world hub enters a spot of the table set, starts at most kRidesPerDay rides
// a day there, and ends a started ride with a score no larger than a ride can
// give; the score pays Rocks and raises the shared e-bike score, which every
// player in the world hears of. Getting on and off is told to those who see
// the rider, once the ride has started: a spot entered and never started
// holds no ride and shows nobody on a bike, so a ready pop-up that runs out
// leaves nothing to undo; entering again, or leaving, forgets it. Kept for
// the devserver's life; safe from any thread.
class EBikeRides {
 public:
  // The shipped bike_config's rides a day and what one ride can score: the
  // play time of taps at no more than kMaxTapsPerSecond, a charge bar every
  // interval before the end, and the roadside characters whose earliest
  // second comes before the end.
  static constexpr std::int32_t kRidesPerDay = 5;
  static constexpr std::int64_t kPlaySeconds = 6;
  static constexpr std::int64_t kChargeInterval = 5;
  static constexpr std::int64_t kCharacterEarliest[] = {2, 12, 20};
  static constexpr std::int64_t kMaxTapsPerSecond = 20;
  static constexpr std::int64_t kChargeBars = (kPlaySeconds - 1) / kChargeInterval;
  static constexpr std::int64_t kChargeScore = 10;
  static constexpr std::int64_t kCharacters = [] {
    std::int64_t due = 0;
    for (const std::int64_t second : kCharacterEarliest) due += second < kPlaySeconds ? 1 : 0;
    return due;
  }();
  static constexpr std::int64_t kCharacterScore = 20;
  static constexpr std::int64_t kMaxScore =
      kPlaySeconds * kMaxTapsPerSecond + kChargeBars * kChargeScore + kCharacters * kCharacterScore;
  // A ride pays one Rocks for every this many points.
  static constexpr std::int64_t kPointsPerRock = 10;
  static constexpr std::uint32_t kRocks = 4001;

  EBikeRides(HubServer& world, WorldHub& hub, DevAccounts& accounts) : world_(world), hub_(hub), accounts_(accounts) {}

  Shared::EBike_EnterAck Enter(const HubCall& call);
  Shared::EBike_StartAck Start(const HubCall& call);
  // After the start's reply: those who see the rider see it get on.
  void Started(const std::string& connection_id);
  Shared::EBike_ExitAck Exit(const HubCall& call);
  EBikeEnd End(const HubCall& call);

 private:
  struct Seat {
    std::int64_t usn = 0;
    std::uint32_t obj_id = 0;
    std::uint32_t building_id = 0;
    bool started = false;
  };
  // The connection's seat when the request names it.
  const Seat* SeatOf(const HubCall& call) const;
  template <class Noti>
  void Tell(const std::vector<std::string>& connections, Noti noti);

  HubServer& world_;
  WorldHub& hub_;
  DevAccounts& accounts_;
  mutable std::mutex mutex_;
  std::map<std::string, Seat> seats_;                     // by connection
  std::map<std::int64_t, Shared::EBike_StateData> days_;  // by player: today's rides
  std::int64_t total_score_ = 0;                          // the shared e-bike score
};

}  // namespace devserver
