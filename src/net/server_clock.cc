/*
 * Estimates server time as a base date-time plus the stopwatch time since that base was taken, and
 * runs down a repeating timer.
 */
#include "src/net/server_clock.h"

#include "platform/engine/engine.h"

namespace zarvo::vrell::Network {

void Stopwatch::Start() { started_ = engine::Engine::Current().clock().Stopwatch(); }

engine::TimeSpan Stopwatch::Elapsed() const {
  return engine::TimeSpan::FromSeconds(engine::Engine::Current().clock().Stopwatch() - started_);
}

void ServerClock::Start() {
  updated_client_time = engine::TimeSpan::Zero();
  stop_watch.Start();
  server_time_base = engine::Engine::Current().clock().UtcNow();
}

// With a base of 12:00:00 taken when the stopwatch read 10 s, a call at 25 s gives 12:00:15.
engine::DateTime ServerClock::Now() const { return server_time_base + (stop_watch.Elapsed() - updated_client_time); }

void ServerClock::Set(const Shared::ActionResultBase& ack) {
  if (ack.server_time == engine::DateTime()) return;
  server_time_base = ack.server_time;
  updated_client_time = stop_watch.Elapsed();
}

bool CountDown(float& remaining, float interval, float past_time) {
  remaining -= past_time;
  // Exactly zero counts as run out. The overshoot is dropped: 0.25 less 0.5 restarts at the full
  // interval.
  if (remaining > 0) return false;
  remaining = interval;
  return true;
}

}  // namespace zarvo::vrell::Network
