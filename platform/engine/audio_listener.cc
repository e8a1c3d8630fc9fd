/*
 * Keeps the master volume, held between 0 and 1, and the pause switch in one state object fetched
 * from the current engine on every call, not in the component itself.
 */
#include "platform/engine/audio_listener.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace engine {

namespace {

struct ListenerState : EngineService {
  float volume = 1.0f;
  bool paused = false;
};

ListenerState& State() { return Engine::Current().Service<ListenerState>(); }

}  // namespace

float AudioListener::volume() { return State().volume; }
void AudioListener::set_volume(float volume) { State().volume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::pause() { return State().paused; }
void AudioListener::set_pause(bool paused) { State().paused = paused; }

}  // namespace engine
