/*
 * Each Update sets the offset from the total running time instead of adding to it, so at 0.25 the
 * texture stands 0.5 up after 2 seconds, whatever the frame rate.
 */
#include "src/world/test_move_uv.h"

#include "platform/engine/engine.h"
#include "platform/engine/material.h"
#include "platform/engine/vector2.h"

namespace zarvo::vrell::World {

void TestMoveUv::Update() {
  if (!mash) return;
  if (auto material = mash->material()) {
    material->set_mainTextureOffset(
        engine::Vector2(0.0f, static_cast<float>(engine::Time::time()) * verticalScrollSpeed));
  }
}

}  // namespace zarvo::vrell::World
