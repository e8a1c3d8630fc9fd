#include "src/world/fsm_idle.h"

namespace Shared {

ACTOR_STATE FSMIdle::DoState(float dt) {
  switch (world_actor->command.actor_state) {
    case ACTOR_STATE::MOVE: {
      const bool walking = StartPath();
      world_actor->ResetCommand();
      return walking ? ACTOR_STATE::MOVE : ACTOR_STATE::IDLE;
    }
    case ACTOR_STATE::FISHING:
    case ACTOR_STATE::TELEPORT:
    case ACTOR_STATE::LADDER:
      return TakeCommand();
    default:
      // Not a command this state takes: it stays pending.
      world_actor->RecoverEnergy(dt);
      return ACTOR_STATE::NONE;
  }
}

}  // namespace Shared
