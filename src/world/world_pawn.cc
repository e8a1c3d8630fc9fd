#include "src/world/world_pawn.h"

#include <utility>

namespace Shared {

WorldPawn::WorldPawn(std::int64_t user_id, std::uint32_t avatar_id, std::unique_ptr<WorldActor> actor,
                     std::shared_ptr<ActorStat> actor_stat)
    : user_id(user_id), world_actor(std::move(actor)) {
  world_actor->Init();
  if (actor_stat) world_actor->actor_stat = std::move(actor_stat);
  avatar.id = avatar_id;
  world_actor->id = user_id;
  fsmActor.Init(*world_actor);
  fsmControl.Init(*world_actor);
}

void WorldPawn::FrameUpdate(float dt, const FSMActor::ExtraAction& extra_action) {
  fsmActor.FrameUpdate(dt, extra_action);
}

}  // namespace Shared
