#pragma once

#include "platform/engine/date_time.h"
#include "src/net/action_result_base.h"

namespace zarvo::vrell::Network {

// A monotonic stopwatch on the engine's clock: changes of the device's wall
// clock do not move it.
class Stopwatch {
 public:
  void Start();
  engine::TimeSpan Elapsed() const;

 private:
  double started_ = 0;
};

// The client's estimate of the servers' clock: the server time of the last
// reply, moved on by the stopwatch since that reply arrived.
struct ServerClock {
  engine::DateTime server_time_base;
  Stopwatch stop_watch;
  engine::TimeSpan updated_client_time;

  // Before any reply the estimate is the device's UTC time at start plus the
  // time since.
  void Start();
  engine::DateTime Now() const;
  // Every reply replaces the base, even with an earlier time; one without a
  // server time (the empty date-time) leaves the estimate alone.
  void Set(const Shared::ActionResultBase& ack);
};

// A hub's idle countdown: true when this step ran it out, and it starts again.
bool CountDown(float& remaining, float interval, float past_time);

}  // namespace zarvo::vrell::Network
