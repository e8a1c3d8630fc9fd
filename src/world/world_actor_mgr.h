#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "src/core/singleton_mono.h"
#include "src/world/fx_object.h"
#include "src/world/nc_pawn.h"
#include "src/world/pawn_factory_client.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_pawn.h"

namespace zarvo::vrell::GameManager {

// The registry of every pawn in the current room: the players (the local one
// included) by user id, the world items by object id and the quest-men by
// registration number. It owns the pawns; the pools own their visuals. Every
// look-up by id tolerates ids it does not hold by doing nothing.
class WorldActorMgr : public Util::SingletonMono<WorldActorMgr> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.GameManager.WorldActorMgr";

  void Initialize() override;

  // A new player pawn with its visual, at the stat rules of `level`, kept
  // under its user id unless that id is taken (the registry then keeps its
  // pawn and the new one is only returned). The caller places it
  // (world_actor->InitPosition) and builds its nameplate (CreatePlayerUi).
  std::shared_ptr<Shared::WorldPawn> CreatePlayer(std::int64_t user_id, std::uint32_t avatar_id, std::uint16_t level,
                                                  std::shared_ptr<Shared::ActorStat> actor_stat);
  // The nameplate of a registered player, attached to its visual.
  void CreatePlayerUi(std::int64_t user_id, const Shared::Vector3& position, std::uint32_t avatar_id);
  void RemovePlayer(std::int64_t user_id);
  // The local pawn as the enter handlers make it.
  void SetUser(std::shared_ptr<Shared::WorldPawn> pawn);
  // No local pawn any more.
  void ForgetUser();
  // The local player's pawn goes back to the pools before a room change.
  void ResetUser();
  void ResetPlayer();
  void ResetItem();
  void ResetQuestman();
  // Every pawn's visuals back to the pools and every map empty: players,
  // items, quest-men.
  void ResetObject();

  // Null, with nothing changed, when the id is already registered.
  Shared::NCPawn* CreateItem(std::int64_t obj_id, std::uint32_t item_id, float x, float y, float z);
  void RemoveItem(std::int64_t obj_id);

  // A quest-man on the local player's record at the local avatar's level,
  // kept (and keyed in user_id) under the number of quest-men registered
  // before it. The caller places it.
  Shared::WorldPawn* CreateQuestMan(const std::string& model_name);
  void RemoveQuestman(std::int64_t key);

  // An avatar change announced by the server: a new visual and nameplate at
  // the same place, facing the same way, in the same state animation; then
  // the stat rules at the record's own level.
  void ChangePlayerInWorld(std::int64_t user_id, std::uint32_t avatar_id);
  // Province (1) sets the province ticket and keeps the current energy; any
  // other buff is a level-up to `value` and refills energy. Then the
  // nameplate's level badge.
  void RefreshActorData(std::int64_t user_id, std::int32_t buff_type, std::uint32_t value);
  // A level-up: the stat rules at `level` with a full refill, then the badge.
  void RefreshActorLv(std::int64_t user_id, std::uint16_t level);

  // A tap marker from the pool; null without its template.
  World::FxObject* CreateWorldTouchFx();

  std::unique_ptr<World::PawnFactoryClient> _pawn_factory;
  // Set by the enter handlers when they create the local player's pawn and
  // cleared when it is removed or the players are reset; world_user_actor is
  // that pawn's actor.
  std::shared_ptr<Shared::WorldPawn> world_user_pawn;
  World::WorldActorClient* world_user_actor = nullptr;
  // Only these pawns are stepped by the world's fixed step.
  std::map<std::int64_t, std::shared_ptr<Shared::WorldPawn>> dic_player;
  std::map<std::int64_t, std::unique_ptr<Shared::NCPawn>> dic_item;
  std::map<std::int64_t, std::unique_ptr<Shared::WorldPawn>> dic_questman;

 private:
  // The registered player, or null.
  Shared::WorldPawn* FindPlayer(std::int64_t user_id) const;
  // Gives an item's visual back and forgets it.
  static void ReturnItemForm(Shared::NCPawn& item);
  // The nameplate's level badge from the record.
  static void RefreshBadge(Shared::WorldPawn& pawn);
};

}  // namespace zarvo::vrell::GameManager
