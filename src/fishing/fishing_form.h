#pragma once

#include "platform/engine/vector3.h"
#include "src/world/static_form.h"

namespace zarvo::vrell::World {

// The body of a fishing spot in the world: its trigger carries the spot's id
// (its fishing_spot_spec row) and the hole building as the form id. Where a
// seated player sits and stands up comes from the spot row, not from here.
class FishingForm : public StaticForm {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.World.FishingForm";

  void Init() override { StaticForm::Init(); }

  engine::Vector3 fish_pos;
  engine::Vector3 fish_dir;
  engine::Vector3 fish_exit_pos;
};

}  // namespace zarvo::vrell::World
