#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "src/net/bot_world.h"

namespace zarvo::vrell::World {

// The load-test bots' world on the client's own singletons: the table
// manager registers their tables, the actor registry makes their pawns and
// the world map plans their paths. A bot keeps a pawn for its own player only.
class ClientBotWorld final : public BotWorld {
 public:
  bool SetGameTableAllUpdate(Shared::GameTableAll& tables) override;
  // The pawn at level 1 with a fresh stat record, placed at the notified
  // position in the notified state, walking when the notification says so.
  std::unique_ptr<BotPawn> CreatePlayer(const Shared::Player_EnterNoti& noti, std::int64_t usn) override;
  void StartMove(BotPawn& pawn, const Shared::Player_MoveNoti& noti, std::int64_t usn) override;
  std::optional<std::vector<engine::Vector3>> CalculatePath(const engine::Vector3& from,
                                                            const engine::Vector3& to) override;
};

}  // namespace zarvo::vrell::World
