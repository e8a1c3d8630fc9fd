/*
 * A bot world for tests that counts table updates and moves, can refuse the tables, and takes each
 * path as one straight line. Sending a move is still left to BotWorld.
 */
#include "tests/net/flat_world.h"

#include <optional>

namespace net_test {

using zarvo::vrell::net::NetProtocolMgr1;

bool FlatWorld::SetGameTableAllUpdate(Shared::GameTableAll&) {
  // Counted even when the update is then refused.
  ++table_sets;
  return !refuse_tables;
}

bool FlatWorld::SendMove(NetProtocolMgr1& net, std::int64_t user_id, const std::vector<engine::Vector3>& corners) {
  // Counted before sending, so the gap to moves_sent is the number of refused moves.
  ++move_requests;
  const bool sent = BotWorld::SendMove(net, user_id, corners);
  moves_sent += sent ? 1 : 0;
  return sent;
}

// A bot keeps a pawn only for its own player, and only that one walks.
std::unique_ptr<zarvo::vrell::World::BotPawn> FlatWorld::CreatePlayer(const Shared::Player_EnterNoti& noti,
                                                                      std::int64_t usn) {
  if (noti.user_id != usn) return nullptr;
  return std::make_unique<Pawn>();
}

void FlatWorld::StartMove(zarvo::vrell::World::BotPawn&, const Shared::Player_MoveNoti& noti, std::int64_t usn) {
  // Other players' moves are ignored.
  if (noti.user_id == usn) ++moves_handled;
}

std::optional<std::vector<engine::Vector3>> FlatWorld::CalculatePath(const engine::Vector3& from,
                                                                     const engine::Vector3& to) {
  if (keep_targets) targets.push_back(to);
  return std::vector<engine::Vector3>{from, to};
}

}  // namespace net_test
