#pragma once

#include <memory>
#include <string>

#include "src/net/messages/session_messages.h"
#include "src/net/server_clock.h"
#include "src/net/signalr_client1.h"

namespace zarvo::vrell::Network {

// A load-test bot's network state: its session, clock, countdowns and hub
// clients. It stores nothing on the device.
class NetworkInfo1 {
 public:
  // Starts the clock; every heartbeat interval is 24 seconds here.
  void Initialize();

  engine::DateTime server_time() const { return clock.Now(); }
  void SetServerTime(const Shared::ActionResultBase& ack) { clock.Set(ack); }
  // Always takes the session key and access token, then the clock.
  void SetNetworkInfo(const Shared::LoginAck& ack);

  void RefreshHeartbeat() { net_time = heartbeat_time; }
  void RefreshHeartbeatChat() { net_time_chat = heartbeat_time_chat; }
  // The heartbeats go through the client's own protocol manager, not the bot's.
  void CalcHeartbeat(float past_time);
  void CalcHeartbeatChat(float past_time);

  std::string session_key;
  std::string session_access_token;
  ServerClock clock;
  float heartbeat_time = 24.0f;
  float net_time = 24.0f;
  float heartbeat_time_chat = 24.0f;
  float net_time_chat = 24.0f;
  std::unique_ptr<SignalrClient1> game_server;
  std::unique_ptr<SignalrClient1> chat_server;
};

}  // namespace zarvo::vrell::Network
