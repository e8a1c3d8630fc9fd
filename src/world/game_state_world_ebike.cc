// The world's side of the e-bike: riders on and off their bikes, the shared
// score on the gauge, and the two e-bike screens stepped with the world.

#include <cstdint>

#include "platform/engine/engine.h"
#include "platform/engine/quaternion.h"
#include "src/core/game_state_mgr.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/ebike_messages.h"
#include "src/ui/ui_root.h"
#include "src/world/actor_ani.h"
#include "src/world/ebike_screens.h"
#include "src/world/game_state_world.h"
#include "src/world/pawn_factory_client.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"

namespace zarvo::vrell::GameManager {

namespace {

using Shared::COMMAND_EVENT;

// Null means either that the registry or the spot table isn't there, or that the table has no row
// for this id. Callers need only the one test and can't tell the cases apart.
const Shared::ebike_spot_spec* Spot(std::uint32_t obj_id) {
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto table = registry ? registry->Get<Table::EBike_SpotTable>() : nullptr;
  return table ? table->TryGet(obj_id) : nullptr;
}

// Looks the rider up with find, so an unknown user adds no empty entry to the player map. The
// map's shared pointer keeps ownership; use the raw pointer within the handler and don't store it.
Shared::WorldPawn* Rider(std::int64_t user_id) {
  auto& players = WorldActorMgr::Instance().dic_player;
  const auto it = players.find(user_id);
  return it == players.end() ? nullptr : it->second.get();
}

engine::DateTime Now() { return engine::Engine::Current().clock().Now(); }

// A rider set down at the spot's exit, standing idle.
void SetDown(std::int64_t user_id, std::uint32_t obj_id) {
  Shared::WorldPawn* pawn = Rider(user_id);
  const Shared::ebike_spot_spec* spot = Spot(obj_id);
  // Tested before the first change, so an unknown rider or spot leaves position, animation and
  // state machine as they were.
  if (pawn == nullptr || spot == nullptr) return;
  const Shared::Vector3 at(spot->exit_x, spot->exit_y, spot->exit_z);
  pawn->world_actor->SetPosition(at);
  World::PawnFactoryClient::ClientActor(*pawn).StartAni(World::ActorAni::IDLE);
  pawn->fsmControl.OnEvent(COMMAND_EVENT::COMMAND_IDLE, at, {}, {}, {}, Now(), 0);
}

// Also null when the state under STATE_WORLD is of another type, so callers test the result.
GameStateWorld* WorldState() {
  return dynamic_cast<GameStateWorld*>(GameStateMgr::Instance().GetState(STATE_WORLD));
}

}  // namespace

void GameStateWorld::OnEBike_EnterNoti(Shared::ActionResultBase& ack) {
  // The cast is unchecked, so this handler may be registered for EBike_EnterNoti only.
  const auto& noti = static_cast<const Shared::EBike_EnterNoti&>(ack);
  Shared::WorldPawn* pawn = Rider(noti.user_id);
  const Shared::ebike_spot_spec* spot = Spot(noti.obj_id);
  if (pawn == nullptr || spot == nullptr) return;
  const Shared::Vector3 at(spot->ebike_x, spot->ebike_y, spot->ebike_z);
  pawn->world_actor->SetPosition(at);
  // The bike's heading: forward turned about the vertical axis.
  pawn->world_actor->SetDirection(engine::Quaternion::Euler(0, spot->ebike_dir_y, 0) * Shared::Vector3(0, 0, 1));
  // Riding borrows the ladder's animation and command. The two are set as a pair, and SetDown
  // later replaces both with their idle counterparts.
  World::PawnFactoryClient::ClientActor(*pawn).StartAni(World::ActorAni::LADDER);
  pawn->fsmControl.OnEvent(COMMAND_EVENT::COMMAND_LADDER, at, {}, {}, {}, Now(), 0);
}

void GameStateWorld::OnEBike_ExitNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::EBike_ExitNoti&>(ack);
  SetDown(noti.user_id, noti.obj_id);
}

void GameStateWorld::OnEBike_EndNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::EBike_EndNoti&>(ack);
  // An early return inside SetDown ends only the setting down; the score below is still taken over
  // when the rider or spot is unknown.
  SetDown(noti.user_id, noti.obj_id);
  // Whoever rode, the shared score only grows.
  auto& player = Player::PlayerData::Instance();
  // Stored before ChangeTank runs, because the gauge shows the total held in the player data.
  player.SetBikeGameTotalScore(noti.score);
  // Other players' rides end here too, so the ride screen is told only about the local player's
  // own.
  if (noti.user_id == player.id && World::EBikeScreens::endRide) World::EBikeScreens::endRide();
  if (GameStateWorld* world = WorldState()) world->ChangeTank();
}

void GameStateWorld::UiUpdate(float dt) {
  // Does nothing while no update hook is installed.
  if (World::EBikeScreens::update) World::EBikeScreens::update(dt);
}

}  // namespace zarvo::vrell::GameManager
