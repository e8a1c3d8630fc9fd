#include "src/net/user_client.h"

#include <chrono>
#include <iostream>
#include <random>


namespace zarvo::vrell::World {

namespace {

// A grid of 35 by 34 points, 11 apart, over the walkable ground of the
// town's field (400 by 400 about its centre), y 0: bots spread over the town
// as its players do, and do not crowd its middle where every one sees most
// of the others.
constexpr std::array<double, 3570> MakeWanderTable() {
  std::array<double, 3570> table{};
  for (std::size_t i = 0; i < table.size() / 3; ++i) {
    table[3 * i] = -187.0 + 11.0 * static_cast<double>(i % 35);
    table[3 * i + 1] = 0.0;
    table[3 * i + 2] = -182.0 + 11.0 * static_cast<double>(i / 35);
  }
  return table;
}

std::string Address(const std::optional<Shared::ServerAddress>& address) {
  return address && address->ip ? *address->ip : std::string();
}

// Seeded from the tick count and the bot's number: bots created or stepping
// in the same millisecond would otherwise draw the same pauses and targets
// and walk the same paths in step.
std::mt19937 WanderRandom(std::int32_t number) {
  const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
  std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                     static_cast<std::uint32_t>(number)};
  return std::mt19937(seed);
}

}  // namespace

const std::array<double, 3570> UserClient::ran_pos = MakeWanderTable();

UserClient::UserClient(std::int32_t number, BotWorld& world, std::shared_ptr<hub::Loop> hubs)
    : test_no(number), world_(world), hubs_(std::move(hubs)), random_(WanderRandom(number)) {}

void UserClient::OnLoginComplete(const std::string&, Shared::LoginAck& login, Shared::HttpActionResult&) {
  ack = std::move(login);
  net_state = kAccountLogin;
  // The table set is read once, here; the bot keeps the rest of the reply.
  // Many bots in one process each holding a whole set would hold most of
  // its memory.
  const bool registered = !ack->tables || world_.SetGameTableAllUpdate(*ack->tables);
  ack->tables.reset();
  // A bot on half a table set would load the servers with a broken client.
  if (!registered) {
    std::clog << "bot " << test_no << ": the login tables did not register; it stops\n";
    return;
  }

  net_info = std::make_unique<Network::NetworkInfo1>();
  net_info->Initialize();
  net_info->game_server = std::make_unique<SignalrClient1>();
  net_info->game_server->Init(Address(ack->world_addr), hubs_);
  net_info->chat_server = std::make_unique<SignalrClient1>();
  net_info->chat_server->Init(Address(ack->chat_addr), hubs_);
  client_signalr = net_info->game_server.get();
  net_info->SetNetworkInfo(*ack);

  client_signalr->Event_OnConnected.Add([this] { OnConnected(); });
  net_mgr = std::make_unique<net::NetProtocolMgr1>(*net_info);
  const auto complete = [this](Shared::ActionResultBase& reply, bool failed) { net_mgr->OnAckRoot(reply, failed); };
  client_signalr->AddCallback_ForMsgPack<Shared::Player_MoveAck>(complete);
  client_signalr->AddCallback_ForMsgPack<Shared::Player_LoginAck>(complete);
  client_signalr->AddCallback_ForMsgPack<Shared::Avatar_SelectAck>(complete);
  client_signalr->AddCallback_ForMsgPack<Shared::Room_EnterRoomAck>(complete);
  client_signalr->AddCallback_ForMsgPack(
      "common", [this](Shared::ActionResultBase& reply, bool failed) { net_mgr->OnNotiRoot(reply, failed); });
  net_mgr->AddNetNotiEventListener<Shared::Player_EnterNoti>([this](Shared::ActionResultBase& noti) {
    if (auto pawn = world_.CreatePlayer(static_cast<Shared::Player_EnterNoti&>(noti), usn)) test_player = std::move(pawn);
  });
  net_mgr->AddNetNotiEventListener<Shared::Player_MoveNoti>([this](Shared::ActionResultBase& noti) {
    if (test_player) world_.StartMove(*test_player, static_cast<Shared::Player_MoveNoti&>(noti), usn);
  });

  net_state = kWorldConnecting;
  client_signalr->NetStart();
}

void UserClient::OnConnected() {
  net_state = kWorldOpen;
  net_mgr->Send<Shared::Player_LoginReq, Shared::Player_LoginAck>(
      Shared::Player_LoginReq(Shared::Player_LoginReq::kProtocolVersion, "Windows", "10 Pro", net_info->session_key,
                              net_info->session_access_token),
      [this](Shared::ActionResultBase& reply) { OnPlayerLogin(reply); });
}

void UserClient::OnPlayerLogin(Shared::ActionResultBase& reply) {
  usn = static_cast<Shared::Player_LoginAck&>(reply).user_id;
  net_state = kWorldLogin;
  world_.SendAvatarSelect(*net_mgr, 1, [this](Shared::ActionResultBase&) { OnAvatarSelect(); });
}

void UserClient::OnAvatarSelect() {
  net_state = kAvatarSelected;
  world_.SendRoomEnter(*net_mgr, 11, [this](Shared::ActionResultBase&) { OnEnterRoom(); });
}

void UserClient::OnEnterRoom() {
  net_state = kInRoom;
  ready = true;
  WanderStep();
}

void UserClient::FrameUpdate(float dt) {
  if (!ready || !test_player) return;
  test_player->FrameUpdate(dt);
  path_time -= dt;
  if (path_time <= 0) WanderStep();
  net_info->CalcHeartbeat(dt);
}

void UserClient::Poll() { client.road.Poll(); }

void UserClient::WanderStep() {
  if (!ready) return;
  path_time = static_cast<float>(std::uniform_int_distribution<int>(2, 9)(random_));
  // A point starts at a multiple of 3, so x, y and z come from one triple.
  const int drawn = std::uniform_int_distribution<int>(0, static_cast<int>(ran_pos.size()) - 4)(random_);
  const std::size_t at = static_cast<std::size_t>(drawn - drawn % 3);
  if (!test_player) return;
  const engine::Vector3 target(static_cast<float>(ran_pos[at]), static_cast<float>(ran_pos[at + 1]),
                               static_cast<float>(ran_pos[at + 2]));
  if (const auto corners = world_.CalculatePath(test_player->position(), target)) SendPath(*corners);
}

void UserClient::SendPath(const std::vector<engine::Vector3>& corners) {
  if (test_player->IsReturningHome()) return;
  world_.SendMove(*net_mgr, usn, corners);
}

}  // namespace zarvo::vrell::World
