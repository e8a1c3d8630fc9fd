#include "tests/net/flat_world.h"

#include <tuple>

namespace net_test {

namespace {

using MessagePack::Field;
using zarvo::vrell::net::NetProtocolMgr1;

// The world's requests as far as the bots fill them.
struct Avatar_SelectReq final : Shared::HubRequestOf<"Avatar_SelectReq", Shared::eProtocolType::Avatar_SelectReq> {
  std::uint32_t avatar_id = 0;
  static constexpr auto Fields() {
    return std::tuple_cat(std::tuple{Field("avatar_id", &Avatar_SelectReq::avatar_id)}, SignalrRequestBase::Fields());
  }
};

struct Room_EnterRoomReq final
    : Shared::HubRequestOf<"Room_EnterRoomReq", Shared::eProtocolType::Room_EnterRoomReq> {
  std::uint32_t building_id = 0;
  static constexpr auto Fields() {
    return std::tuple_cat(std::tuple{Field("building_id", &Room_EnterRoomReq::building_id)},
                          SignalrRequestBase::Fields());
  }
};

struct Player_MoveReq final : Shared::HubRequestOf<"Player_MoveReq", Shared::eProtocolType::Player_MoveReq> {
  std::int64_t user_id = 0;
  std::optional<std::vector<float>> move_pos_x_list = std::vector<float>{};
  std::optional<std::vector<float>> move_pos_y_list = std::vector<float>{};
  std::optional<std::vector<float>> move_pos_z_list = std::vector<float>{};
  static constexpr auto Fields() {
    using T = Player_MoveReq;
    return std::tuple_cat(std::tuple{Field("user_id", &T::user_id), Field("move_pos_x_list", &T::move_pos_x_list),
                                     Field("move_pos_y_list", &T::move_pos_y_list),
                                     Field("move_pos_z_list", &T::move_pos_z_list)},
                          SignalrRequestBase::Fields());
  }
};

}  // namespace

bool FlatWorld::SendAvatarSelect(NetProtocolMgr1& net, std::uint32_t avatar_id, NetProtocolMgr1::AckAction done) {
  Avatar_SelectReq req;
  req.avatar_id = avatar_id;
  return net.Send<Avatar_SelectReq, Shared::Avatar_SelectAck>(req, std::move(done));
}

bool FlatWorld::SendRoomEnter(NetProtocolMgr1& net, std::uint32_t building_id, NetProtocolMgr1::AckAction done) {
  Room_EnterRoomReq req;
  req.building_id = building_id;
  return net.Send<Room_EnterRoomReq, Shared::Room_EnterRoomAck>(req, std::move(done));
}

bool FlatWorld::SendMove(NetProtocolMgr1& net, std::int64_t user_id, const std::vector<engine::Vector3>& corners) {
  ++move_requests;
  Player_MoveReq req;
  req.user_id = user_id;
  for (const engine::Vector3& corner : corners) {
    req.move_pos_x_list->push_back(corner.x);
    req.move_pos_y_list->push_back(corner.y);
    req.move_pos_z_list->push_back(corner.z);
  }
  const bool sent = net.Send<Player_MoveReq, Shared::Player_MoveAck>(req, [](Shared::ActionResultBase&) {});
  moves_sent += sent ? 1 : 0;
  return sent;
}

// The notifications carry no player yet, so each is taken as the bot's own.
std::unique_ptr<zarvo::vrell::World::BotPawn> FlatWorld::CreatePlayer(const Shared::Player_EnterNoti&, std::int64_t) {
  return std::make_unique<Pawn>();
}

void FlatWorld::StartMove(zarvo::vrell::World::BotPawn&, const Shared::Player_MoveNoti&, std::int64_t) {
  ++moves_handled;
}

std::optional<std::vector<engine::Vector3>> FlatWorld::CalculatePath(const engine::Vector3& from,
                                                                     const engine::Vector3& to) {
  if (keep_targets) targets.push_back(to);
  return std::vector<engine::Vector3>{from, to};
}

}  // namespace net_test
