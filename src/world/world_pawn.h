#pragma once

#include <cstdint>
#include <memory>

#include "src/net/messages/shared_records.h"
#include "src/world/base_pawn.h"
#include "src/world/fsm_actor.h"
#include "src/world/fsm_control.h"
#include "src/world/world_actor.h"

namespace Shared {

// One avatar of the shared world: its actor, the state machine that steps it
// and the control that writes its commands. A pawn factory (PawnFactory)
// assembles it.
class WorldPawn : public BasePawn {
 public:
  // The plain tick does nothing; the world steps a pawn with the form below.
  void FrameUpdate(float dt) override {}
  // One step of the state machine; extra_action (may be empty) hears of a
  // turn to RETURN_HOME.
  virtual void FrameUpdate(float dt, const FSMActor::ExtraAction& extra_action);

  // One component of the actor's position. A write bypasses SetPosition, so a
  // presentation subclass is not told.
  float pos_x() const override { return world_actor->curr_pos.x; }
  void set_pos_x(float value) override { world_actor->curr_pos.x = value; }
  float pos_y() const override { return world_actor->curr_pos.y; }
  void set_pos_y(float value) override { world_actor->curr_pos.y = value; }
  float pos_z() const override { return world_actor->curr_pos.z; }
  void set_pos_z(float value) override { world_actor->curr_pos.z = value; }

  std::int64_t user_id = 0;  // for quest-men, their registry key
  std::unique_ptr<WorldActor> world_actor;
  FSMActor fsmActor;
  FSMControl fsmControl;
  AvatarData avatar;  // only its id is filled
};

}  // namespace Shared
