#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/vector3.h"
#include "src/net/messages/game_table_all.h"
#include "src/net/messages/world_messages.h"
#include "src/net/net_protocol_mgr1.h"

namespace zarvo::vrell::World {

// A bot's avatar in the world.
class BotPawn {
 public:
  virtual ~BotPawn() = default;
  virtual engine::Vector3 position() const = 0;
  // The actor is going home (ACTOR_STATE_RETURN_HOME), so it takes no moves.
  virtual bool IsReturningHome() const = 0;
  virtual void FrameUpdate(float dt) = 0;
};

// What a load-test bot asks of the client above the network: the table
// manager, its pawn and the navigation. The world provides it at assembly,
// so this library knows none of the world's types.
class BotWorld {
 public:
  virtual ~BotWorld() = default;

  // Registers the static tables of the bot's account login reply; their rows
  // move into the tables. False when the set does not register: the bot goes
  // no further.
  virtual bool SetGameTableAllUpdate(Shared::GameTableAll& tables) = 0;

  // The road into the world, each with a reply to wait for; false when the
  // request could not be sent.
  virtual bool SendAvatarSelect(net::NetProtocolMgr1& net, std::uint32_t avatar_id, net::NetProtocolMgr1::AckAction done);
  virtual bool SendRoomEnter(net::NetProtocolMgr1& net, std::uint32_t building_id, net::NetProtocolMgr1::AckAction done);
  // A Player_MoveReq of `user_id` with the corners' x, y and z in corner
  // order; its reply does nothing.
  virtual bool SendMove(net::NetProtocolMgr1& net, std::int64_t user_id, const std::vector<engine::Vector3>& corners);

  // The pawn of the player `usn` entering view; none when the notification is
  // about someone else.
  virtual std::unique_ptr<BotPawn> CreatePlayer(const Shared::Player_EnterNoti& noti, std::int64_t usn) = 0;
  // Starts the move of the player `usn` on its pawn; nothing when the
  // notification is about someone else.
  virtual void StartMove(BotPawn& pawn, const Shared::Player_MoveNoti& noti, std::int64_t usn) = 0;

  // The corners of a path on the navigation mesh; none when there is no path.
  virtual std::optional<std::vector<engine::Vector3>> CalculatePath(const engine::Vector3& from,
                                                                    const engine::Vector3& to) = 0;
};

}  // namespace zarvo::vrell::World
