#pragma once

namespace zarvo::vrell::Ui {

// A stopwatch on the engine's monotonic clock that can be stopped, resumed
// and reset; the ride and its ready pop-up time themselves with it, so a
// virtual clock drives them exactly.
class EBikeStopwatch {
 public:
  void Start();
  void Stop();
  void Reset();
  bool IsRunning() const { return running_; }
  double ElapsedSeconds() const;

 private:
  static double Now();

  bool running_ = false;
  double started_ = 0;  // while running: the clock when the current run began
  double kept_ = 0;     // the runs before it
};

}  // namespace zarvo::vrell::Ui
