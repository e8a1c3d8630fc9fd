#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/tween/tween_manager.h"

namespace engine::tween {

// An engine with its tween manager, a float to tween and a journal of callbacks.
class TweenFixture : public ::testing::Test {
 protected:
  // Frames of 0.25 s add up exactly, so checkpoints fall on whole frames.
  static constexpr float kFrame = 0.25f;

  void Run(float seconds, float frame = kFrame) {
    for (float done = 0; done + frame / 2 < seconds; done += frame) engine.Tick(frame);
  }

  // A callback that writes `entry` into the journal.
  Tween::Callback Note(std::string entry) {
    return [this, entry] { journal.push_back(entry); };
  }

  Engine engine;
  TweenManager& tweens = engine.Service<TweenManager>();
  float value = 0;
  std::vector<std::string> journal;
};

}  // namespace engine::tween
