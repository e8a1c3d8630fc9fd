#pragma once

#include <chrono>

#include "platform/engine/date_time.h"

namespace engine {

// The engine's source of wall-clock and monotonic time. A virtual clock moves
// only when the engine ticks (or a test advances it), so tests are exact; a
// real clock follows the device.
class Clock {
 public:
  enum class Mode { Virtual, Real };

  explicit Clock(Mode mode);

  Mode mode() const { return mode_; }

  DateTime UtcNow() const;
  DateTime Now() const;  // local time in the device's time zone
  // Seconds since the clock was made; never goes back.
  double Stopwatch() const;

  // The device's time zone as an offset from UTC; local times follow it.
  void SetTimeZone(TimeSpan offset);
  TimeSpan TimeZone() const { return zone_; }

  // Virtual clock only: move time forward, or set the wall clock.
  void Advance(double seconds);
  void SetUtcNow(DateTime utc);

 private:
  Mode mode_;
  TimeSpan zone_;
  // Virtual: the current wall clock and stopwatch.
  std::int64_t virtual_utc_ticks_;
  double virtual_elapsed_ = 0;
  // Real: where the stopwatch started.
  std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
