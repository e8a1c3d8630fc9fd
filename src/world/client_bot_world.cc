/*
 * Forwards a bot's table, pawn and path requests to the client's singletons. CreatePlayer wraps
 * the registry's pawn in a RegistryPawn, and StartMove later passes movement notices to that
 * wrapper. A walk is only written as a command through fsmControl; it is carried out as
 * FrameUpdate steps the pawn, so the bot has to keep stepping it.
 */
#include "src/world/client_bot_world.h"

#include <span>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/nav_mesh.h"
#include "src/data/table_mgr.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_map_mgr.h"
#include "src/world/world_pawn.h"

namespace zarvo::vrell::World {

namespace {

// Views the list without copying it, so the list must outlive the call; an absent list reads as
// empty. When one coordinate list is absent and the other two hold points, the lengths differ and
// OnEvent refuses the move.
std::span<const float> Points(const std::optional<std::vector<float>>& list) {
  return list ? std::span<const float>(*list) : std::span<const float>();
}

// A bot's pawn: a player pawn of the actor registry, which owns it with the
// bot.
class RegistryPawn final : public BotPawn {
 public:
  explicit RegistryPawn(std::shared_ptr<Shared::WorldPawn> pawn) : pawn_(std::move(pawn)) {}

  engine::Vector3 position() const override { return pawn_->world_actor->curr_pos; }
  bool IsReturningHome() const override {
    return pawn_->world_actor->actor_state == Shared::ACTOR_STATE::RETURN_HOME;
  }
  void FrameUpdate(float dt) override { pawn_->FrameUpdate(dt, {}); }

  // Starts a walk from `from` along the lists, begun now on the device's clock.
  void Walk(const engine::Vector3& from, const std::optional<std::vector<float>>& x,
            const std::optional<std::vector<float>>& y, const std::optional<std::vector<float>>& z,
            std::int32_t progress) {
    pawn_->fsmControl.OnEvent(Shared::COMMAND_EVENT::COMMAND_MOVE, from, Points(x), Points(y), Points(z),
                              engine::Engine::Current().clock().Now(), progress);
  }

 private:
  std::shared_ptr<Shared::WorldPawn> pawn_;
};

}  // namespace

bool ClientBotWorld::SetGameTableAllUpdate(Shared::GameTableAll& tables) {
  return Table::TableMgr::Instance().SetGameTableAllUpdate(tables);
}

std::unique_ptr<BotPawn> ClientBotWorld::CreatePlayer(const Shared::Player_EnterNoti& noti, std::int64_t usn) {
  // A notice about another player yields no pawn, so the caller must expect null.
  if (noti.user_id != usn) return nullptr;
  auto pawn = GameManager::WorldActorMgr::Instance().CreatePlayer(noti.user_id, noti.avatar_id, 1, nullptr);
  const engine::Vector3 at(noti.pos_x, noti.pos_y, noti.pos_z);
  pawn->world_actor->InitPosition(at);
  pawn->world_actor->actor_state = noti.actor_state;
  // Taken before `pawn` is moved from: the pointer is null afterwards, and the branch for a
  // standing actor still needs the actor.
  Shared::WorldActor& actor = *pawn->world_actor;
  auto bot_pawn = std::make_unique<RegistryPawn>(std::move(pawn));
  if (noti.action_type == Shared::eActionType::Move) {
    bot_pawn->Walk(engine::Vector3(noti.move_pos_x, noti.move_pos_y, noti.move_pos_z), noti.move_pos_x_list,
                   noti.move_pos_y_list, noti.move_pos_z_list, noti.move_progress);
  } else {
    actor.SetPosition(at);
  }
  return bot_pawn;
}

void ClientBotWorld::StartMove(BotPawn& pawn, const Shared::Player_MoveNoti& noti, std::int64_t usn) {
  if (noti.user_id != usn) return;
  // The cast is unchecked, so `pawn` must be one that CreatePlayer returned.
  static_cast<RegistryPawn&>(pawn).Walk(engine::Vector3(noti.pos_x, noti.pos_y, noti.pos_z), noti.move_pos_x_list,
                                        noti.move_pos_y_list, noti.move_pos_z_list, noti.move_progress);
}

std::optional<std::vector<engine::Vector3>> ClientBotWorld::CalculatePath(const engine::Vector3& from,
                                                                          const engine::Vector3& to) {
  engine::NavMeshPath path;
  // A failed search gives nullopt, which callers can tell apart from a path.
  if (!GameManager::WorldMapMgr::Instance().CalculatePath(from, to, path)) return std::nullopt;
  return path.corners();
}

}  // namespace zarvo::vrell::World
