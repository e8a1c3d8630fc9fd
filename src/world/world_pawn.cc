/*
 * Hands a world pawn's timed step straight to its state machine.
 */
#include "src/world/world_pawn.h"

namespace Shared {

void WorldPawn::FrameUpdate(float dt, const FSMActor::ExtraAction& extra_action) {
  fsmActor.FrameUpdate(dt, extra_action);
}

}  // namespace Shared
