#pragma once

#include <any>

#include "platform/engine/component.h"

namespace zarvo::vrell::World {

// The script of a building interior; the world state calls it as the
// interior is shown and left.
class BuildBase : public engine::Component {
 public:
  BuildBase() : Component(false) {}

  virtual void RoomInit() {}
  virtual void RoomResetInit() {}
  virtual void RoomEnter() { RoomResetInit(); }
  virtual void RoomExit() {}
  virtual void RoomAddEvent(const std::any& value) {}
};

}  // namespace zarvo::vrell::World
