#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/vector3.h"
#include "src/net/bot_world.h"
#include "src/net/http_client1.h"
#include "src/net/messages/session_messages.h"
#include "src/net/net_protocol_mgr1.h"
#include "src/net/network_info1.h"
#include "src/net/signalr_client1.h"

namespace zarvo::vrell::World {

// A simulated player with network classes of its own. From its account login
// reply on it logs into the world hub, selects avatar 1, enters building 11
// and then wanders: every few seconds it sends a path to a random point of a
// built-in table as a move.
class UserClient {
 public:
  // Progress markers of net_state.
  enum : std::int32_t {
    kCreated = 0,
    kAccountLogin = 1,
    kWorldConnecting = 11,
    kWorldOpen = 111,
    kWorldLogin = 2,
    kAvatarSelected = 3,
    kInRoom = 4,
  };

  // Its hub connections run on `hubs`, which its owner polls for all bots.
  UserClient(std::int32_t number, BotWorld& world, std::shared_ptr<hub::Loop> hubs);

  // The completion of the bot's account login: starts its world-hub flow,
  // unless its table set does not register (net_state stays kAccountLogin).
  // The replies' error is not tested.
  void OnLoginComplete(const std::string& error, Shared::LoginAck& login, Shared::HttpActionResult& rest);
  // Once in the room: the pawn, the wander timer and the world-hub countdown.
  void FrameUpdate(float dt);
  // Delivers what the bot's transfers have ready; once a frame. Its hub
  // connections deliver when their loop is polled.
  void Poll();

  // The wander targets: 1190 points as x, y, z triples.
  static const std::array<double, 3570> ran_pos;

  Network::HttpClient1 client;
  SignalrClient1* client_signalr = nullptr;  // the world client, owned by net_info
  bool ready = false;
  std::unique_ptr<Network::NetworkInfo1> net_info;
  std::unique_ptr<net::NetProtocolMgr1> net_mgr;
  std::int64_t usn = 0;
  std::unique_ptr<BotPawn> test_player;
  std::optional<Shared::LoginAck> ack;  // without its table set, which the tables took
  float path_time = 0;
  std::int32_t net_state = kCreated;
  std::int32_t test_no = 0;

 private:
  void OnConnected();
  void OnPlayerLogin(Shared::ActionResultBase& reply);
  void OnAvatarSelect();
  void OnEnterRoom();
  // Picks the next pause and target and sends the path there.
  void WanderStep();
  void SendPath(const std::vector<engine::Vector3>& corners);

  BotWorld& world_;
  std::shared_ptr<hub::Loop> hubs_;
  std::mt19937 random_;  // the wander pauses and targets
};

}  // namespace zarvo::vrell::World
