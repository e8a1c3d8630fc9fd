#include "src/net/net_protocol_mgr.h"

#include "platform/engine/engine.h"
#include "src/core/game_state_mgr.h"
#include "src/net/network_ui.h"

namespace zarvo::vrell::net {

using Network::NetworkInfo;

void NetProtocolMgr::NetInit() {
  ResetData();
  GameNetInit();
  ChatNetInit();
}

void NetProtocolMgr::ResetData() {
  Mute = false;
  ChatMute = false;
  eventCallback = nullptr;
  errorCallback = nullptr;
  chat_event_callback = nullptr;
  chat_error_callback = nullptr;
  pending_ = Pending{};
  chat_pending_ = Pending{};
}

void NetProtocolMgr::GameNetInit() {
  SignalrClient* client = NetworkInfo::Instance().game_server.get();
  if (!client) return;
  client->AddCallback_ForMsgPack("common", [this](Shared::ActionResultBase& ack, bool failed) { OnNotiRoot(ack, failed); });
  client->Event_OnConnected.Add([this] { GameEvent_OnConnected.Invoke(); });
  client->Event_OnClosed.Add([this] { OnGameEvent_OnClosed(); });
}

void NetProtocolMgr::ChatNetInit() {
  SignalrClient* client = NetworkInfo::Instance().chat_server.get();
  if (!client) return;
  client->AddCallback_ForMsgPack("common",
                                 [this](Shared::ActionResultBase& ack, bool failed) { OnChatNotiRoot(ack, failed); });
  client->Event_OnConnected.Add([this] { ChatEvent_OnConnected.Invoke(); });
  client->Event_OnClosed.Add([this] { OnChatEvent_OnClosed(); });
}

void NetProtocolMgr::ErrorProcess(Shared::eError error) { Network::NetworkUi::Current().ShowNetErrorPopup(error); }

NetProtocolMgr::Hub NetProtocolMgr::World() {
  return {NetworkInfo::Instance().game_server.get(), Mute, eventCallback, errorCallback, pending_,
          &NetworkInfo::RefreshHeartbeat};
}

NetProtocolMgr::Hub NetProtocolMgr::Chat() {
  return {NetworkInfo::Instance().chat_server.get(), ChatMute, chat_event_callback, chat_error_callback,
          chat_pending_, &NetworkInfo::RefreshHeartbeatChat};
}

bool NetProtocolMgr::Completes(const Hub& hub, const Shared::ActionResultBase& ack, bool failed) {
  return failed || hub.pending.ack == std::type_index(typeid(ack));
}

std::pair<NetProtocolMgr::AckAction, NetProtocolMgr::ErrorAction> NetProtocolMgr::Complete(Hub& hub) {
  std::pair callbacks{std::move(hub.success), std::move(hub.error)};
  hub.mute = false;
  hub.success = nullptr;
  hub.error = nullptr;
  hub.pending = Pending{};
  return callbacks;
}

bool NetProtocolMgr::Notify(const HandlerTable& handlers, Shared::ActionResultBase& ack, bool failed) {
  const auto it = handlers.find(typeid(ack));
  if (it == handlers.end()) return false;
  if (failed) {
    ErrorProcess(ack.error);
  } else {
    const AckAction handler = it->second;  // a handler may register others
    handler(ack);
  }
  return true;
}

void NetProtocolMgr::OnNotiRoot(Shared::ActionResultBase& ack, bool failed) {
  if (Notify(dicAckNotiList, ack, failed)) return;
  Hub hub = World();
  if (!Completes(hub, ack, failed)) return;
  // A failed reply also goes to the success callback: the caller tests `error`.
  const auto [success, error] = Complete(hub);
  if (success) success(ack);
}

void NetProtocolMgr::OnChatNotiRoot(Shared::ActionResultBase& ack, bool failed) {
  if (Notify(dicAckChatNotiList, ack, failed)) return;
  Hub hub = Chat();
  if (!Completes(hub, ack, failed)) return;
  const auto [success, error] = Complete(hub);
  if (!failed) {
    if (success) success(ack);
    return;
  }
  ErrorProcess(ack.error);
  if (error) error(ack.error);
}

double NetProtocolMgr::Now() { return engine::Engine::Current().clock().Stopwatch(); }

void NetProtocolMgr::Update() {
  const double now = Now();
  // The lost reply takes the road of a failed reply on its hub.
  if (Hub hub = World(); hub.mute && hub.pending.lost && now >= hub.pending.deadline) {
    const std::unique_ptr<Shared::ActionResultBase> lost = hub.pending.lost();
    const auto [success, error] = Complete(hub);
    if (success) success(*lost);
  }
  if (Hub hub = Chat(); hub.mute && hub.pending.lost && now >= hub.pending.deadline) {
    const std::unique_ptr<Shared::ActionResultBase> lost = hub.pending.lost();
    const auto [success, error] = Complete(hub);
    ErrorProcess(lost->error);
    if (error) error(lost->error);
  }
}

void NetProtocolMgr::OnGameEvent_OnClosed() {
  NetworkInfo::Instance().ResetGameServerData();
  GameManager::GameStateMgr::Instance().CloseSever();
  // The states read the mark in their closed handlers, so it clears only after them.
  Network::NetworkUi::Current().ClearLogOutEvent();
  GameEvent_OnClosed.Invoke();
}

void NetProtocolMgr::OnChatEvent_OnClosed() {
  NetworkInfo::Instance().ResetChatServerData();
  ChatEvent_OnClosed.Invoke();
}

}  // namespace zarvo::vrell::net
