#pragma once

#include "platform/engine/vector3.h"
#include "src/world/static_form.h"

namespace zarvo::vrell::World {

// The world form of an e-bike spot. The rider's places come from the spot
// table, so the scene's own three points are kept and not read.
class EBikeForm : public StaticForm {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.World.EBikeForm";

  void Init() override { StaticForm::Init(); }

  engine::Vector3 pos;
  engine::Vector3 dir;
  engine::Vector3 exit_pos;
};

}  // namespace zarvo::vrell::World
