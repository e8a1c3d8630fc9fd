/*
 * Runs a load-test bot's session state: Initialize starts the clock and fills the countdowns, a
 * login reply supplies keys and server time, and each hub's countdown decides when its heartbeat
 * is sent.
 */
#include "src/net/network_info1.h"

#include "src/net/game_heartbeat_req.h"
#include "src/net/net_protocol_mgr.h"

namespace zarvo::vrell::Network {

void NetworkInfo1::Initialize() {
  clock.Start();
  heartbeat_time = net_time = heartbeat_time_chat = net_time_chat = 24.0f;
}

void NetworkInfo1::SetNetworkInfo(const Shared::LoginAck& ack) {
  // A value missing from the reply empties the field, so nothing from an earlier login remains.
  session_key = ack.session_key.value_or(std::string());
  session_access_token = ack.session_access_token.value_or(std::string());
  SetServerTime(ack);
}

void NetworkInfo1::CalcHeartbeat(float past_time) {
  if (CountDown(net_time, heartbeat_time, past_time)) net::NetProtocolMgr::Instance().Send(Shared::Game_HeartbeatReq{});
}

void NetworkInfo1::CalcHeartbeatChat(float past_time) {
  if (CountDown(net_time_chat, heartbeat_time_chat, past_time)) {
    net::NetProtocolMgr::Instance().ChatSend(Shared::Game_HeartbeatReq{});
  }
}

}  // namespace zarvo::vrell::Network
