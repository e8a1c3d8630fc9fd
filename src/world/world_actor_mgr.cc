/*
 * Keeps the world's players, items and quest-men in three maps and is where they are created,
 * looked up and taken out. Pawns are made and removed through _pawn_factory, while an item's form
 * goes back to the data pool directly. The local player is in dic_player like the others and is
 * also held in world_user_pawn, with world_user_actor beside it; SetUser and ForgetUser change the
 * two together. Initialize has to run before anything is created.
 */
#include "src/world/world_actor_mgr.h"

#include <utility>

#include "src/data/data_pool_mgr.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/world/actor_manager.h"
#include "src/world/game_state_world.h"
#include "src/world/nc_actor_client.h"

namespace zarvo::vrell::GameManager {

namespace {

using Data::DataPoolMgr;
using World::PawnFactoryClient;

// Dereferenced without a test, so the table manager must hold its game tables before a pawn is
// created or a stat refreshed.
const Shared::GameTableManagerBase& GameTables() { return *Table::TableMgr::Instance().game_table_mgr; }

}  // namespace

void WorldActorMgr::Initialize() {
  _pawn_factory = std::make_unique<PawnFactoryClient>();
  _pawn_factory->Init();
  dic_player.clear();
  dic_item.clear();
  dic_questman.clear();
}

std::shared_ptr<Shared::WorldPawn> WorldActorMgr::CreatePlayer(std::int64_t user_id, std::uint32_t avatar_id,
                                                               std::uint16_t level,
                                                               std::shared_ptr<Shared::ActorStat> actor_stat) {
  std::shared_ptr<Shared::WorldPawn> pawn =
      _pawn_factory->CreateWorldPawnObj(user_id, avatar_id, level, GameTables(), std::move(actor_stat));
  dic_player.emplace(pawn->user_id, pawn);
  return pawn;
}

void WorldActorMgr::CreatePlayerUi(std::int64_t user_id, const Shared::Vector3& position, std::uint32_t avatar_id) {
  Shared::WorldPawn* pawn = FindPlayer(user_id);
  if (pawn == nullptr) return;
  // The cast to the client actor rests on the pawn coming from PawnFactoryClient.
  World::WorldActorClient& actor = PawnFactoryClient::ClientActor(*pawn);
  World::ActorFormUI* ui = _pawn_factory->CreateProfileUi(actor.actor_stat, position, user_id, avatar_id);
  // The form keeps the profile UI, which is where RefreshBadge looks for it later.
  if (ui != nullptr && actor.actor_form) actor.actor_form->actor_form_ui = ui;
}

void WorldActorMgr::RemovePlayer(std::int64_t user_id) {
  const auto it = dic_player.find(user_id);
  if (it == dic_player.end()) return;
  // The factory needs the living pawn, so it goes first and the map entry last; the iterator stays
  // valid in between.
  _pawn_factory->RemoveWorldPawn(*it->second);
  // The local pawn's actor dies with it: nothing may reach it afterwards.
  if (world_user_pawn == it->second) ForgetUser();
  dic_player.erase(it);
}

void WorldActorMgr::SetUser(std::shared_ptr<Shared::WorldPawn> pawn) {
  // Read before the move below, which leaves `pawn` empty. An empty pawn clears both fields.
  world_user_actor = pawn ? &PawnFactoryClient::ClientActor(*pawn) : nullptr;
  world_user_pawn = std::move(pawn);
}

void WorldActorMgr::ForgetUser() {
  world_user_pawn.reset();
  world_user_actor = nullptr;
}

void WorldActorMgr::ResetUser() {
  // The id is passed by value, so it outlasts world_user_pawn, which RemovePlayer may reset on the
  // way.
  if (world_user_pawn) RemovePlayer(world_user_pawn->user_id);
}

void WorldActorMgr::ResetPlayer() {
  // Entries stay in the map during the loop and are dropped together afterwards, as erasing one
  // here would invalidate the iteration.
  for (auto& [user_id, pawn] : dic_player) _pawn_factory->RemoveWorldPawn(*pawn);
  dic_player.clear();
  ForgetUser();
}

void WorldActorMgr::ResetItem() {
  for (auto& [obj_id, item] : dic_item) ReturnItemForm(*item);
  dic_item.clear();
}

void WorldActorMgr::ResetQuestman() {
  for (auto& [key, pawn] : dic_questman) _pawn_factory->RemoveWorldPawn(*pawn);
  dic_questman.clear();
}

void WorldActorMgr::ResetObject() {
  ResetPlayer();
  ResetItem();
  ResetQuestman();
}

Shared::NCPawn* WorldActorMgr::CreateItem(std::int64_t obj_id, std::uint32_t item_id, float x, float y, float z) {
  // Tested before the factory is called, so a repeated obj_id makes no second item. The map owns
  // the item; the returned pointer holds until RemoveItem or ResetItem.
  if (dic_item.contains(obj_id)) return nullptr;
  return dic_item.emplace(obj_id, _pawn_factory->CreateItem(obj_id, item_id, x, y, z)).first->second.get();
}

void WorldActorMgr::RemoveItem(std::int64_t obj_id) {
  const auto it = dic_item.find(obj_id);
  if (it == dic_item.end()) return;
  // Taken out of the map first, so the item is no longer listed while its form goes back; the
  // local pointer keeps it alive until the end of the method.
  std::unique_ptr<Shared::NCPawn> item = std::move(it->second);
  dic_item.erase(it);
  ReturnItemForm(*item);
}

Shared::WorldPawn* WorldActorMgr::CreateQuestMan(const std::string& model_name) {
  Player::PlayerData& player = Player::PlayerData::Instance();
  const Shared::AvatarData* avatar = player.GetMyAvatar();
  // The player data outlives every pawn; the quest-men share its record.
  std::shared_ptr<Shared::ActorStat> record(std::shared_ptr<void>(), &player.actor_stat);
  std::unique_ptr<Shared::WorldPawn> pawn = _pawn_factory->CreateQuestman(
      1, 1, model_name, avatar != nullptr ? avatar->level : 0, GameTables(), std::move(record));
  const auto key = static_cast<std::int64_t>(dic_questman.size());
  // The pawn carries its map key as user_id, the value RemoveQuestman takes.
  pawn->user_id = key;
  return dic_questman.emplace(key, std::move(pawn)).first->second.get();
}

void WorldActorMgr::RemoveQuestman(std::int64_t key) {
  const auto it = dic_questman.find(key);
  if (it == dic_questman.end()) return;
  std::unique_ptr<Shared::WorldPawn> pawn = std::move(it->second);
  dic_questman.erase(it);
  _pawn_factory->RemoveWorldPawn(*pawn);
}

void WorldActorMgr::ChangePlayerInWorld(std::int64_t user_id, std::uint32_t avatar_id) {
  Shared::WorldPawn* pawn = FindPlayer(user_id);
  if (pawn == nullptr) return;
  _pawn_factory->ChangeWorldPawn(user_id, avatar_id, *pawn);
  World::WorldActorClient& actor = PawnFactoryClient::ClientActor(*pawn);
  // Neither value changes; writing them again places and turns the visual that the actor holds
  // after the change.
  actor.InitPosition(actor.curr_pos);
  actor.SetDirection(actor.dir);
  if (user_id == Player::PlayerData::Instance().id && actor.actor_form) {
    // The camera follows the form's transform, so it is given the one now in use. Other players'
    // changes leave the camera alone.
    if (World::CameraControl* camera = GameStateWorld::WorldCamera()) camera->SetTargetPoint(&actor.actor_form->transform());
  }
  // Works the stats out again for the level the record already has.
  Shared::ActorManager::SetActorStat(GameTables(), actor.actor_stat->level, *actor.actor_stat);
}

void WorldActorMgr::RefreshActorData(std::int64_t user_id, std::int32_t buff_type, std::uint32_t value) {
  Shared::WorldPawn* pawn = FindPlayer(user_id);
  if (pawn == nullptr) return;
  Shared::ActorStat& stat = *pawn->world_actor->actor_stat;
  if (buff_type == static_cast<std::int32_t>(Shared::eBuffType::Province)) {
    // Set before the recalculation, which receives this same record.
    stat.province_ticket = true;
    Shared::ActorManager::SetActorStat(GameTables(), stat.level, stat);
  } else {
    // For other buff types `value` takes the place of the level, cut to 16 bits, as in
    // RefreshActorLv.
    Shared::ActorManager::ResetActorStat(GameTables(), static_cast<std::uint16_t>(value), stat);
  }
  // Comes after the stats, because the badge is drawn from the record's level and ticket.
  RefreshBadge(*pawn);
}

void WorldActorMgr::RefreshActorLv(std::int64_t user_id, std::uint16_t level) {
  Shared::WorldPawn* pawn = FindPlayer(user_id);
  if (pawn == nullptr) return;
  Shared::ActorManager::ResetActorStat(GameTables(), level, *pawn->world_actor->actor_stat);
  RefreshBadge(*pawn);
}

World::FxObject* WorldActorMgr::CreateWorldTouchFx() {
  return DataPoolMgr::Instance().GetObject<World::FxObject>("Effect_Touch_Field");
}

Shared::WorldPawn* WorldActorMgr::FindPlayer(std::int64_t user_id) const {
  const auto it = dic_player.find(user_id);
  return it == dic_player.end() ? nullptr : it->second.get();
}

void WorldActorMgr::ReturnItemForm(Shared::NCPawn& item) {
  // An unchecked cast: each item in dic_item must have an NCActorClient as its actor, or none.
  auto* actor = static_cast<World::NCActorClient*>(item.nc_actor.get());
  if (actor == nullptr) return;
  if (World::StaticForm* form = actor->static_form.get()) DataPoolMgr::Instance().ReturnObj(*form);
  // Both handles are cleared once the form is back in the pool, so this actor can no longer reach
  // an object that may be lent to another item.
  actor->static_form.reset();
  actor->actor_object.reset();
}

void WorldActorMgr::RefreshBadge(Shared::WorldPawn& pawn) {
  World::WorldActorClient& actor = PawnFactoryClient::ClientActor(pawn);
  // A player without a form or a profile UI has no badge; the new stats are kept all the same.
  if (!actor.actor_form || !actor.actor_form->actor_form_ui) return;
  actor.actor_form->actor_form_ui->RefreshBuffe(actor.actor_stat->level, actor.actor_stat->province_ticket);
}

}  // namespace zarvo::vrell::GameManager
