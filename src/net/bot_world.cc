/*
 * Gives the bot interface its default sends: each packs its arguments into a typed request and
 * returns whether the protocol manager took it. Avatar selection and room entry pass the caller's
 * reply action on, while a move supplies its own.
 */
#include "src/net/bot_world.h"

#include <optional>
#include <utility>

#include "src/net/messages/world_requests.h"

namespace zarvo::vrell::World {

bool BotWorld::SendAvatarSelect(net::NetProtocolMgr1& net, std::uint32_t avatar_id,
                                net::NetProtocolMgr1::AckAction done) {
  return net.Send<Shared::Avatar_SelectReq, Shared::Avatar_SelectAck>(Shared::Avatar_SelectReq(avatar_id),
                                                                      std::move(done));
}

bool BotWorld::SendRoomEnter(net::NetProtocolMgr1& net, std::uint32_t building_id,
                             net::NetProtocolMgr1::AckAction done) {
  return net.Send<Shared::Room_EnterRoomReq, Shared::Room_EnterRoomAck>(
      Shared::Room_EnterRoomReq(building_id, std::nullopt), std::move(done));
}

bool BotWorld::SendMove(net::NetProtocolMgr1& net, std::int64_t user_id, const std::vector<engine::Vector3>& corners) {
  // The reply action is an empty function, so the returned bool is all a caller learns about the
  // move.
  return net.Send<Shared::Player_MoveReq, Shared::Player_MoveAck>(Shared::Player_MoveReq(corners, user_id),
                                                                  [](Shared::ActionResultBase&) {});
}

}  // namespace zarvo::vrell::World
