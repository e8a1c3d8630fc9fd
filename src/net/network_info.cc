/*
 * Holds the client's session tokens and carries its game and chat hub clients through creation,
 * polling, heartbeats and replacement. Each change of address goes through Replace, which puts a
 * fresh client in the slot and parks the old one in retired_. The fresh client must then be bound
 * to NetProtocolMgr, so the rebuilding methods call the manager after Replace, not before. Update
 * drives the clients in the slots as well as the retired ones, and drops a retired one once it
 * reports closed.
 */
#include "src/net/network_info.h"

#include <algorithm>

#include "platform/prefs/protected_prefs.h"
#include "src/core/game_manager.h"
#include "src/net/codec_registry.h"
#include "src/net/game_heartbeat_req.h"
#include "src/net/net_protocol_mgr.h"
#include "src/net/signalr_client.h"

namespace zarvo::vrell::Network {

namespace {

using GameManager::GameManager;

std::string Stored(const char* key) { return prefs::ProtectedPrefs::Get(key).value_or(std::string()); }

}  // namespace

NetworkInfo::NetworkInfo() : GameURL(SignalrClient::URI), ChatURL(SignalrClient::Chat_URI) {}

NetworkInfo::~NetworkInfo() = default;

void NetworkInfo::Initialize() {
  // Until the codecs are registered, ProtocolSerializer finds no formatter and returns an error
  // for each message.
  MessagePack::MessagePackInitializer::Init();
  clock.Start();
  heartbeat_time = net_time = heartbeat_time_chat = net_time_chat = 12.0f;
  Replace(game_server, SignalrClient::URI);
  Replace(chat_server, SignalrClient::Chat_URI);
  // The protocol manager comes with it and binds these clients once, whichever
  // of the two was reached first.
  net::NetProtocolMgr::Instance();
}

void NetworkInfo::LoadToken() {
  session_key = Stored(GameManager::KEY_Session);
  session_refresh_token = Stored(GameManager::KEY_Session_refresh_access_token);
  session_access_token = Stored(GameManager::KEY_Session_access_token);
}

void NetworkInfo::SetInitToken() {
  session_key.clear();
  session_access_token.clear();
  session_refresh_token.clear();
}

void NetworkInfo::SetNetworkInfo(const Shared::LoginAck& ack, bool isSave) {
  if (isSave) {
    // A token the reply leaves out becomes an empty string, in memory and in the store, and
    // overwrites the previous session's.
    session_key = ack.session_key.value_or(std::string());
    session_access_token = ack.session_access_token.value_or(std::string());
    session_refresh_token = ack.session_refresh_token.value_or(std::string());
    prefs::ProtectedPrefs::Set(GameManager::KEY_Session, session_key);
    prefs::ProtectedPrefs::Set(GameManager::KEY_Session_access_token, session_access_token);
    prefs::ProtectedPrefs::Set(GameManager::KEY_Session_refresh_access_token, session_refresh_token);
  }
  SetServerTime(ack);
}

void NetworkInfo::CalcHeartbeat(float past_time) {
  if (CountDown(net_time, heartbeat_time, past_time)) {
    net::NetProtocolMgr::Instance().Send(Shared::Game_HeartbeatReq{});
  }
}

void NetworkInfo::CalcHeartbeatChat(float past_time) {
  if (CountDown(net_time_chat, heartbeat_time_chat, past_time)) {
    net::NetProtocolMgr::Instance().ChatSend(Shared::Game_HeartbeatReq{});
  }
}

void NetworkInfo::SetServerURl(const std::string& gameUrl, const std::string& chatUrl) {
  // Kept as well as used: the later resets read GameURL and ChatURL, so they come back to these
  // addresses.
  GameURL = gameUrl;
  ChatURL = chatUrl;
  Replace(game_server, gameUrl);
  Replace(chat_server, chatUrl);
  net::NetProtocolMgr::Instance().NetInit();
}

void NetworkInfo::CloseServer() {
  // Closing starts while the clients are still in their slots; ResetData then retires them, and
  // Update polls them until the close is done.
  if (game_server) game_server->NetClose();
  if (chat_server) chat_server->NetClose();
  ResetData();
}

void NetworkInfo::CloseGameServer() {
  if (game_server) game_server->NetClose();
}

void NetworkInfo::ResetData() {
  Replace(game_server, GameURL);
  Replace(chat_server, ChatURL);
  auto& mgr = net::NetProtocolMgr::Instance();
  mgr.ResetData();
  mgr.GameNetInit();
  mgr.ChatNetInit();
}

bool NetworkInfo::ResetServerURI(bool isLive) {
  if (!bundleDataLoader) return false;
  const std::vector<std::string> list = bundleDataLoader(isLive);
  // Index 5 is the highest one read, so six entries are the least that will do; the check comes
  // before the first Replace so that a short list leaves both clients in place.
  if (list.size() < 6) return false;
  Replace(game_server, list[4]);
  Replace(chat_server, list[5]);
  net::NetProtocolMgr::Instance().NetInit();
  return true;
}

void NetworkInfo::ResetGameServerData() {
  Replace(game_server, GameURL);
  auto& mgr = net::NetProtocolMgr::Instance();
  mgr.GameNetInit();
  // The replaced client can no longer deliver a reply that would lower the flag, and a raised flag
  // holds back later sends.
  mgr.Mute = false;
}

void NetworkInfo::ResetChatServerData() {
  Replace(chat_server, ChatURL);
  auto& mgr = net::NetProtocolMgr::Instance();
  mgr.ChatMute = false;
  mgr.ChatNetInit();
}

void NetworkInfo::Update() {
  // A client may be replaced while it delivers; the object itself lives on in
  // retired_, so each is polled through a pointer taken beforehand.
  for (SignalrClient* client : {game_server.get(), chat_server.get()}) {
    if (client) client->Poll();
  }
  // By index, with the size read anew each time: a delivery may call Replace, which appends to
  // retired_ and would invalidate iterators.
  for (std::size_t i = 0; i < retired_.size(); ++i) retired_[i]->Poll();
  // Erased only after the polling loops, so no client is destroyed while its own Poll is still
  // running.
  std::erase_if(retired_, [](const auto& client) { return client->IsClosed(); });
}

void NetworkInfo::Replace(std::unique_ptr<SignalrClient>& slot, const std::string& address) {
  if (slot) {
    slot->Dispose();
    // Moved, not destroyed, since this call may come from inside that client's Poll. The slot is
    // empty only before the first client is made.
    retired_.push_back(std::move(slot));
  }
  slot = std::make_unique<SignalrClient>();
  slot->Init(address);
}

}  // namespace zarvo::vrell::Network
