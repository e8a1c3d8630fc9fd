#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/engine/engine.h"

namespace peers {

// Ticks frames of `frame` seconds, `each_frame` after every tick, until
// `done`, giving the local servers real time to answer between frames. False
// when it never happens: the deadline only guards against a hang, it is not a
// timing check.
inline bool RunUntil(engine::Engine& engine, const std::function<bool()>& done,
                     const std::function<void()>& each_frame = {}, float frame = 0.02f) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    engine.Tick(frame);
    if (each_frame) each_frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Ticks `frames` frames the same way.
inline void RunFrames(engine::Engine& engine, int frames, const std::function<void()>& each_frame = {},
                      float frame = 0.02f) {
  for (int i = 0; i < frames; ++i) {
    engine.Tick(frame);
    if (each_frame) each_frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace peers
