/*
 * Adds up finished runs in kept_ and counts the current one on reading, so pauses are left out:
 * runs of 2 s and 3 s around a 10 s stop read 5.
 */
#include "src/fishing/ebike_stopwatch.h"

#include "platform/engine/engine.h"

namespace zarvo::vrell::Ui {

double EBikeStopwatch::Now() { return engine::Engine::Current().clock().Stopwatch(); }

void EBikeStopwatch::Start() {
  // Restarting a running watch must not move started_, or the current run's time would be lost.
  if (running_) return;
  running_ = true;
  started_ = Now();
}

void EBikeStopwatch::Stop() {
  if (!running_) return;
  kept_ += Now() - started_;
  running_ = false;
}

void EBikeStopwatch::Reset() {
  running_ = false;
  kept_ = 0;
}

double EBikeStopwatch::ElapsedSeconds() const { return running_ ? kept_ + (Now() - started_) : kept_; }

}  // namespace zarvo::vrell::Ui
