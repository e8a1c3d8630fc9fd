#include "src/net/net_protocol_mgr.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "src/core/game_state_mgr.h"
#include "src/net/error_ack.h"
#include "src/net/network_ui.h"

namespace zarvo::vrell::net {

using Network::NetworkInfo;

namespace {

constexpr const char* kClosedHub = "was kept for a hub that closed";

}  // namespace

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
  // The requests of the last connections are not for the next ones.
  queue_.clear();
  chat_queue_.clear();
  overflow_.clear();
  chat_overflow_.clear();
  owed_.clear();
  chat_owed_.clear();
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
  return {NetworkInfo::Instance().game_server.get(),
          Mute,
          eventCallback,
          errorCallback,
          pending_,
          queue_,
          overflow_,
          owed_,
          &NetworkInfo::RefreshHeartbeat,
          false};
}

NetProtocolMgr::Hub NetProtocolMgr::Chat() {
  return {NetworkInfo::Instance().chat_server.get(),
          ChatMute,
          chat_event_callback,
          chat_error_callback,
          chat_pending_,
          chat_queue_,
          chat_overflow_,
          chat_owed_,
          &NetworkInfo::RefreshHeartbeatChat,
          true};
}

bool NetProtocolMgr::Take(Hub& hub, Queued queued) const {
  if (queued.same_type != SameType::Follows) {
    if (hub.mute && hub.pending.req == queued.type) return false;
    const auto kept = std::find_if(hub.queue.begin(), hub.queue.end(),
                                   [&](const Queued& other) { return other.type == queued.type; });
    if (kept != hub.queue.end()) {
      if (queued.same_type == SameType::Refused) return false;
      *kept = std::move(queued);
      return true;
    }
  }
  if (!hub.mute && hub.queue.empty()) return queued.go(hub);
  if (hub.queue.size() >= maxKeptSends) {
    hub.overflow.push_back(std::move(queued));
    return true;
  }
  hub.queue.push_back(std::move(queued));
  return true;
}

void NetProtocolMgr::Pump(Hub hub) {
  while (!hub.mute && !hub.queue.empty()) {
    Queued next = std::move(hub.queue.front());
    hub.queue.pop_front();
    if (next.go(hub)) continue;
    std::clog << "hub: " << next.name << " could not go out; its caller is told\n";
    // Its caller may send again; that request queues behind what is left.
    if (next.fail) next.fail();
  }
}

void NetProtocolMgr::FailQueued(std::deque<Queued> queued, const char* why) {
  for (Queued& request : queued) {
    std::clog << "hub: " << request.name << " " << why << "\n";
    if (request.fail) request.fail();
  }
}

std::deque<NetProtocolMgr::Queued> NetProtocolMgr::TakeKept(Hub hub) {
  std::deque<Queued> kept = std::exchange(hub.queue, {});
  for (Queued& over : hub.overflow) kept.push_back(std::move(over));
  hub.overflow.clear();
  return kept;
}

void NetProtocolMgr::DeliverFailure(bool chat, const AckAction& success, const ErrorAction& error,
                                    Shared::ActionResultBase& reply) {
  if (!chat) {
    if (success) success(reply);
    return;
  }
  ErrorProcess(reply.error);
  if (error) error(reply.error);
}

bool NetProtocolMgr::Completes(const Hub& hub, const Shared::ActionResultBase& ack, bool failed) {
  if (!hub.pending.ack) return false;
  return *hub.pending.ack == std::type_index(typeid(ack)) ||
         (failed && typeid(ack) == typeid(Shared::ErrorAck));
}

void NetProtocolMgr::Owe(Hub& hub) const {
  if (!hub.pending.ack) return;
  hub.owed.push_back({*hub.pending.ack, Now() + kLateAnswerSeconds});
  // A hub that answers nothing for so long has lost what it owes.
  while (hub.owed.size() > maxKeptSends) hub.owed.pop_front();
}

void NetProtocolMgr::ForgetOverdue(Hub& hub) {
  const double now = Now();
  // Owed in the order given up on, each for the same span.
  while (!hub.owed.empty() && hub.owed.front().until <= now) hub.owed.pop_front();
}

bool NetProtocolMgr::TakeLate(Hub& hub, const Shared::ActionResultBase& ack, bool failed) {
  ForgetOverdue(hub);
  const bool generic_failure = failed && typeid(ack) == typeid(Shared::ErrorAck);
  const auto owed = std::find_if(hub.owed.begin(), hub.owed.end(), [&](const Owed& answer) {
    return generic_failure || answer.ack == std::type_index(typeid(ack));
  });
  if (owed == hub.owed.end()) return false;
  std::clog << "hub: late " << Shared::ToString(ack.protocol_type()) << " (error " << static_cast<int>(ack.error)
            << ") answers a request given up on; dropped\n";
  // The hub answers in order: those given up on before it will not be answered now.
  hub.owed.erase(hub.owed.begin(), std::next(owed));
  return true;
}

std::unique_ptr<Shared::ActionResultBase> NetProtocolMgr::AsAwaited(const Hub& hub, Shared::ActionResultBase& ack) {
  if (std::type_index(typeid(ack)) == *hub.pending.ack) return nullptr;
  std::unique_ptr<Shared::ActionResultBase> own = hub.pending.failed(ack.error);
  own->server_time = ack.server_time;
  return own;
}

namespace {

// A reply that completes nothing. While another request waits it is the late
// answer of one given up on, and worth a line; with nothing waiting it is the
// server's answer to a request sent without waiting (a walk), and dropped
// silently, as notifications without a handler are.
void DropLate(bool waiting, const Shared::ActionResultBase& ack) {
  if (!waiting) return;
  const std::string name = Shared::ToString(ack.protocol_type());
  if (!name.ends_with("Ack")) return;
  std::clog << "hub: late " << name << " (error " << static_cast<int>(ack.error) << ") completes nothing; dropped\n";
}

}  // namespace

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
  if (TakeLate(hub, ack, failed)) return;
  if (!Completes(hub, ack, failed)) {
    DropLate(hub.pending.ack.has_value(), ack);
    return;
  }
  // Answered in order: what was given up on before has had its answer or never will.
  hub.owed.clear();
  // The caller reads its own reply type, whatever the server sent.
  const std::unique_ptr<Shared::ActionResultBase> own = AsAwaited(hub, ack);
  // A failed reply also goes to the success callback: the caller tests `error`.
  const auto [success, error] = Complete(hub);
  if (success) success(own ? *own : ack);
  Pump(World());
}

void NetProtocolMgr::OnChatNotiRoot(Shared::ActionResultBase& ack, bool failed) {
  if (Notify(dicAckChatNotiList, ack, failed)) return;
  Hub hub = Chat();
  const bool late = TakeLate(hub, ack, failed);
  if (late || !Completes(hub, ack, failed)) {
    if (!late) DropLate(hub.pending.ack.has_value(), ack);
    // A failure that completes nothing is still shown.
    if (failed) ErrorProcess(ack.error);
    return;
  }
  hub.owed.clear();
  const auto [success, error] = Complete(hub);
  if (!failed) {
    if (success) success(ack);
  } else {
    ErrorProcess(ack.error);
    if (error) error(ack.error);
  }
  Pump(Chat());
}

double NetProtocolMgr::Now() { return engine::Engine::Current().clock().Stopwatch(); }

void NetProtocolMgr::Update() {
  const double now = Now();
  for (Hub hub : {World(), Chat()}) {
    if (!hub.overflow.empty()) FailQueued(std::exchange(hub.overflow, {}), "found the hub's kept list full");
    // The lost reply takes the road of a failed reply on its hub.
    if (hub.mute && hub.pending.failed && now >= hub.pending.deadline) {
      const std::unique_ptr<Shared::ActionResultBase> lost = hub.pending.failed(Shared::eError::Net_500);
      std::clog << "hub: no " << Shared::ToString(lost->protocol_type()) << " within " << replyTimeoutSeconds
                << " s; the request counts as lost\n";
      Owe(hub);
      const auto [success, error] = Complete(hub);
      DeliverFailure(hub.chat, success, error, *lost);
    }
    // Also a hub freed from outside: a closed road clears both flags.
    Pump(hub.chat ? Chat() : World());
  }
}

void NetProtocolMgr::OnGameEvent_OnClosed() {
  std::deque<Queued> kept = TakeKept(World());
  // The next connection answers nothing of this one.
  owed_.clear();
  NetworkInfo::Instance().ResetGameServerData();
  // Told while the screens that sent them are still there.
  FailQueued(std::move(kept), kClosedHub);
  GameManager::GameStateMgr::Instance().CloseSever();
  // The states read the mark in their closed handlers, so it clears only after them.
  Network::NetworkUi::Current().ClearLogOutEvent();
  GameEvent_OnClosed.Invoke();
}

void NetProtocolMgr::OnChatEvent_OnClosed() {
  std::deque<Queued> kept = TakeKept(Chat());
  chat_owed_.clear();
  NetworkInfo::Instance().ResetChatServerData();
  FailQueued(std::move(kept), kClosedHub);
  ChatEvent_OnClosed.Invoke();
}

}  // namespace zarvo::vrell::net
