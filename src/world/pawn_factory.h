#pragma once

#include <cstdint>
#include <memory>

#include "src/data/game_table_manager_base.h"
#include "src/net/messages/shared_records.h"
#include "src/world/nc_pawn.h"
#include "src/world/world_actor.h"
#include "src/world/world_pawn.h"

namespace Shared {

// Builds the pawns of the shared world. A presentation subclass builds player
// pawns around its own actor class.
class PawnFactory {
 public:
  PawnFactory() = default;
  PawnFactory(const PawnFactory&) = delete;
  PawnFactory& operator=(const PawnFactory&) = delete;
  virtual ~PawnFactory() = default;

  // A player pawn around a plain WorldActor; no stat rule is applied.
  // `actor_stat` is shared with the actor; without one the actor keeps the
  // fresh record of its Init.
  virtual std::unique_ptr<WorldPawn> CreateWorldPawn(std::int64_t user_id, std::uint32_t avatar_id,
                                                     std::uint16_t level, const GameTableManagerBase& game_table_mgr,
                                                     std::shared_ptr<ActorStat> actor_stat);
  // An item pawn holding the arguments; its nc_actor is left to the caller.
  virtual std::unique_ptr<NCPawn> CreateItem(std::uint32_t item_id, std::int32_t regen_index, float radius,
                                             std::uint8_t area, std::uint8_t section, std::int32_t sector_x,
                                             std::int32_t sector_y, const Vector3& pos);

 protected:
  // The first half of a player pawn: the actor after its Init, with the
  // record, the ids and the avatar record set.
  static std::unique_ptr<WorldPawn> NewWorldPawn(std::unique_ptr<WorldActor> actor, std::int64_t user_id,
                                                 std::uint32_t avatar_id, std::shared_ptr<ActorStat> actor_stat);
  // The second half: binds the state machine and the control to the actor.
  static void BindStateMachine(WorldPawn& pawn);
};

}  // namespace Shared
