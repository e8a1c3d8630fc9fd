#pragma once

#include <cstdint>

#include "platform/engine/component.h"

namespace zarvo::vrell::World {

// A part of a town house interior that only some players see.
class Build_House_Interior : public engine::Component {
 public:
  Build_House_Interior() : Component(false) {}

  void SetObject(bool on);

  std::int32_t InteriorPos_idx = 0;
};

}  // namespace zarvo::vrell::World
