#pragma once

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/renderer.h"

namespace zarvo::vrell::World {

// Scrolls a mesh's main texture upwards at a steady speed.
class TestMoveUv : public engine::Component {
 public:
  float verticalScrollSpeed = 0.25f;
  engine::Handle<engine::MeshRenderer> mash;

 protected:
  void Update() override;
};

}  // namespace zarvo::vrell::World
