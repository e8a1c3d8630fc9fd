#pragma once

#include "platform/engine/component.h"

namespace engine {

// A particle effect. No particles are made; the system keeps its play state
// and its time on the engine clock (scaled time, times the simulation speed),
// and a system that does not loop stops by itself once its duration is over.
// Play, Stop and Pause act on the active child systems too unless told
// otherwise, as in the engine.
class ParticleSystem final : public Component {
 public:
  // The values of the main module.
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float simulationSpeed = 1.0f;
  };

  MainModule& main() { return main_; }
  const MainModule& main() const { return main_; }

  void Play(bool withChildren = true);
  // Stops emitting; the time goes back to the start.
  void Stop(bool withChildren = true);
  void Pause(bool withChildren = true);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const { return isPlaying(); }
  // Seconds into the current cycle.
  float time() const { return time_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class State { Stopped, Playing, Paused };

  template <typename Step>
  void ForSystems(bool withChildren, Step step);

  MainModule main_;
  State state_ = State::Stopped;
  float time_ = 0;
};

}  // namespace engine
