#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/data/game_table_manager_base.h"
#include "src/net/messages/shared_records.h"
#include "src/world/actor_form.h"
#include "src/world/actor_form_ui.h"
#include "src/world/pawn_factory.h"
#include "src/world/world_actor_client.h"

namespace zarvo::vrell::World {

// Builds the client's pawns: player and quest-man pawns around a client
// actor, item pawns around a client item actor, each with its visuals
// borrowed from the object pools. A template the bundles lack leaves the
// pawn without that visual.
class PawnFactoryClient : public Shared::PawnFactory {
 public:
  using Shared::PawnFactory::CreateItem;

  void Init() {}

  // A player pawn around a WorldActorClient, with the stat rules applied to
  // the record at `level`; no visual.
  std::unique_ptr<Shared::WorldPawn> CreateWorldPawn(std::int64_t user_id, std::uint32_t avatar_id,
                                                     std::uint16_t level,
                                                     const Shared::GameTableManagerBase& game_table_mgr,
                                                     std::shared_ptr<Shared::ActorStat> actor_stat) override;
  // The same with its visual "Character_<avatar id>" under the actor parent,
  // holding a rod, idling.
  std::unique_ptr<Shared::WorldPawn> CreateWorldPawnObj(std::int64_t user_id, std::uint32_t avatar_id,
                                                        std::uint16_t level,
                                                        const Shared::GameTableManagerBase& game_table_mgr,
                                                        std::shared_ptr<Shared::ActorStat> actor_stat);
  // A filled nameplate under the UI's nameplate container; `position` is not
  // used. Null without the template.
  ActorFormUI* CreateProfileUi(const std::shared_ptr<Shared::ActorStat>& actor_stat, const Shared::Vector3& position,
                               std::int64_t user_id, std::uint32_t avatar_id);
  // Gives the pawn's nameplate and visual back to the pools.
  void RemoveWorldPawn(Shared::WorldPawn& pawn);
  // Swaps the visual and the nameplate for those of another avatar; the new
  // nameplate starts hidden and the current state's animation carries over.
  // The pawn's avatar record keeps its id.
  Shared::WorldPawn& ChangeWorldPawn(std::int64_t user_id, std::uint32_t avatar_id, Shared::WorldPawn& pawn);
  // A quest-man: its visual is the template `model_name`; no rod, no nameplate.
  std::unique_ptr<Shared::WorldPawn> CreateQuestman(std::int64_t id, std::uint32_t avatar_id,
                                                    const std::string& model_name, std::uint16_t level,
                                                    const Shared::GameTableManagerBase& game_table_mgr,
                                                    std::shared_ptr<Shared::ActorStat> actor_stat);
  // A world item placed at (x, y, z) with its visual "Item_<item id>" under
  // the item parent.
  std::unique_ptr<Shared::NCPawn> CreateItem(std::int64_t obj_id, std::uint32_t item_id, float x, float y, float z);

  // The client actor of a pawn this factory made.
  static WorldActorClient& ClientActor(Shared::WorldPawn& pawn);

 private:
  // Takes the visual under `key` and ties it to the actor: its id, its name,
  // the actor's fields and the actor parent. Null without the template.
  static ActorForm* AttachForm(WorldActorClient& actor, const std::string& key, std::int64_t id,
                               const std::string& name);
  // Gives the nameplate back and forgets it.
  static void ReturnProfileUi(ActorForm& form);
};

}  // namespace zarvo::vrell::World
