/*
 * Assembles player and item pawns. A player pawn is made in two halves: NewWorldPawn fills the
 * actor and moves it into the pawn, then BindStateMachine hands that actor to both state machines.
 * The split lets a subclass pass its own actor type and adjust the stat record in between.
 */
#include "src/world/pawn_factory.h"

#include <utility>

namespace Shared {

std::unique_ptr<WorldPawn> PawnFactory::CreateWorldPawn(std::int64_t user_id, std::uint32_t avatar_id,
                                                        std::uint16_t /*level*/,
                                                        const GameTableManagerBase& /*game_table_mgr*/,
                                                        std::shared_ptr<ActorStat> actor_stat) {
  auto pawn = NewWorldPawn(std::make_unique<WorldActor>(), user_id, avatar_id, std::move(actor_stat));
  BindStateMachine(*pawn);
  return pawn;
}

std::unique_ptr<NCPawn> PawnFactory::CreateItem(std::uint32_t item_id, std::int32_t regen_index, float radius,
                                                std::uint8_t area, std::uint8_t section, std::int32_t sector_x,
                                                std::int32_t sector_y, const Vector3& pos) {
  auto pawn = std::make_unique<NCPawn>();
  pawn->item_id = item_id;
  pawn->regen_index = regen_index;
  pawn->radius = radius;
  pawn->area = area;
  pawn->section = section;
  pawn->sector_x = sector_x;
  pawn->sector_y = sector_y;
  pawn->_pos = pos;
  return pawn;
}

std::unique_ptr<WorldPawn> PawnFactory::NewWorldPawn(std::unique_ptr<WorldActor> actor, std::int64_t user_id,
                                                     std::uint32_t avatar_id, std::shared_ptr<ActorStat> actor_stat) {
  auto pawn = std::make_unique<WorldPawn>();
  actor->Init();
  // Runs after Init, which makes a fresh record; set earlier, the caller's shared record would be
  // replaced by that one.
  if (actor_stat) actor->actor_stat = std::move(actor_stat);
  pawn->avatar.id = avatar_id;
  actor->id = user_id;
  pawn->user_id = user_id;
  pawn->world_actor = std::move(actor);
  return pawn;
}

void PawnFactory::BindStateMachine(WorldPawn& pawn) {
  // Dereferences world_actor, so the pawn must already own its actor.
  pawn.fsmActor.Init(*pawn.world_actor);
  pawn.fsmControl.Init(*pawn.world_actor);
}

}  // namespace Shared
