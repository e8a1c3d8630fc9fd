/*
 * Runs the play state and clock of a particle effect. Play, Stop and Pause go through ForSystems,
 * which applies one step to this system and, if asked, to its children; Update moves the time only
 * while playing.
 */
#include "platform/engine/particle_system.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace engine {

template <typename Step>
void ParticleSystem::ForSystems(bool withChildren, Step step) {
  step(*this);
  if (!withChildren) return;
  // The search may return this system too, which has already had its step.
  for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>()) {
    if (system != this) step(*system);
  }
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) {
    // Only a stopped system starts from zero; a paused one resumes where it was.
    if (system.state_ == State::Stopped) system.time_ = 0;
    system.state_ = State::Playing;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) {
    system.state_ = State::Stopped;
    system.time_ = 0;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) {
    if (system.state_ == State::Playing) system.state_ = State::Paused;
  });
}

void ParticleSystem::OnEnable() {
  if (main_.playOnAwake) Play(false);
}

// A deactivated system loses its particles and its progress.
void ParticleSystem::OnDisable() { Stop(false); }

void ParticleSystem::Update() {
  if (state_ != State::Playing) return;
  time_ += Time::deltaTime() * main_.simulationSpeed;
  if (time_ < main_.duration) return;
  if (main_.loop && main_.duration > 0) {
    // The remainder is carried over, so with a duration of 5 a time of 5.2 becomes 0.2 and the
    // cycle keeps its pace. A zero duration never gets here, as fmod by zero gives no number.
    time_ = std::fmod(time_, main_.duration);
  } else {
    Stop(false);
  }
}

}  // namespace engine
