#include "platform/engine/input.h"

#include <cstdint>
#include <map>

#include "platform/engine/engine.h"

namespace engine {

namespace {

struct InputState : EngineService {
  explicit InputState(Engine& engine) : engine(engine) {
    // The end of a frame releases what went down in it.
    engine.lateUpdate.Add([this] {
      ended = this->engine.frameCount();
      std::erase_if(down, [this](const auto& entry) { return entry.second <= ended; });
    });
  }

  Engine& engine;
  // The frame in which each pressed key is down.
  std::map<KeyCode, std::uint64_t> down;
  // The last frame whose late update has run.
  std::uint64_t ended = 0;
};

InputState& State() { return Engine::Current().Service<InputState>(); }

}  // namespace

bool Input::GetKeyDown(KeyCode key) {
  const InputState& state = State();
  const std::uint64_t frame = state.engine.frameCount();
  const auto it = state.down.find(key);
  return it != state.down.end() && it->second == frame && state.ended != frame;
}

void Input::PressKey(KeyCode key) {
  InputState& state = State();
  state.down[key] = state.engine.frameCount() + 1;
}

}  // namespace engine
