#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "src/net/bot_world.h"

namespace net_test {

// The shared world as the load-test bots see it, without the world: an open
// plane where every path is a straight line and pawns that stay where they
// are put, and no tables. Each bot has a pawn for its own player only and handles only that
// player's moves. It counts what the bots did.
class FlatWorld : public zarvo::vrell::World::BotWorld {
 public:
  class Pawn : public zarvo::vrell::World::BotPawn {
   public:
    engine::Vector3 position() const override { return {}; }
    bool IsReturningHome() const override { return returning_home; }
    void FrameUpdate(float) override {}
    bool returning_home = false;
  };

  // Counts the set; refuses it when refuse_tables is set.
  bool SetGameTableAllUpdate(Shared::GameTableAll& tables) override;
  bool SendMove(zarvo::vrell::net::NetProtocolMgr1& net, std::int64_t user_id,
                const std::vector<engine::Vector3>& corners) override;
  std::unique_ptr<zarvo::vrell::World::BotPawn> CreatePlayer(const Shared::Player_EnterNoti& noti,
                                                             std::int64_t usn) override;
  void StartMove(zarvo::vrell::World::BotPawn& pawn, const Shared::Player_MoveNoti& noti, std::int64_t usn) override;
  std::optional<std::vector<engine::Vector3>> CalculatePath(const engine::Vector3& from,
                                                            const engine::Vector3& to) override;

  std::int64_t table_sets = 0;      // login replies' table sets handed over
  std::int64_t move_requests = 0;  // paths handed to SendMove
  std::int64_t moves_sent = 0;     // of those, the ones the hub took
  std::int64_t moves_handled = 0;  // move notifications of the bots' own players
  std::vector<engine::Vector3> targets;  // every path asked for, when kept
  bool keep_targets = false;
  bool refuse_tables = false;  // every table set fails to register
};

}  // namespace net_test
