#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "platform/engine/event.h"
#include "src/core/singleton_mono.h"
#include "src/net/action_result_base.h"
#include "src/net/e_error.h"
#include "src/net/network_info.h"
#include "src/net/signalr_client.h"

namespace zarvo::vrell::net {

// The door between the features and the two hubs. On each hub at most one
// request waiting for its reply may be outstanding; while it is, every other
// send on that hub is refused. Pushed replies and notifications go to the
// handler registered for their type, else to that hub's pending request,
// else nowhere. A reply that does not come within the time-out is taken as
// lost: the hub is freed and the caller gets an empty reply with -110, as a
// failed HTTP transfer does, so no hub stays refusing every send.
class NetProtocolMgr : public Util::SingletonMono<NetProtocolMgr> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.net.NetProtocolMgr";

  using AckAction = std::function<void(Shared::ActionResultBase& ack)>;
  using ErrorAction = std::function<void(Shared::eError error)>;
  using HandlerTable = std::unordered_map<std::type_index, AckAction>;

  // Seconds a request waits for its reply before it counts as lost.
  static constexpr double kDefaultReplyTimeoutSeconds = 30;

  void Initialize() override { NetInit(); }
  // Ends a pending request whose reply is overdue.
  void Update() override;
  void NetInit();
  // Both hubs idle, the callbacks forgotten.
  void ResetData();
  // Binds the current world-hub (chat-hub) client of the network info.
  void GameNetInit();
  void ChatNetInit();

  // A world-hub request that waits for its reply: refused (false) while one is
  // pending or when the connection cannot take it. A failed reply also reaches
  // `success`, which tests `error` first; `error` is kept but never called.
  template <class TReq, class TAck>
  bool Send(TReq req, AckAction success = nullptr, ErrorAction error = nullptr) {
    return SendWaiting<TReq, TAck>(World(), std::move(req), std::move(success), std::move(error));
  }
  // A world-hub request without a reply of its own; refused (false) while a
  // request is pending or when the connection cannot take it.
  template <class TReq>
  bool Send(TReq req) {
    return SendOneWay(World(), std::move(req));
  }
  // The same on the chat hub; there a failed reply shows the error pop-up and
  // reaches `error`, a successful one `success`.
  template <class TReq, class TAck>
  bool ChatSend(TReq req, AckAction success = nullptr, ErrorAction error = nullptr) {
    return SendWaiting<TReq, TAck>(Chat(), std::move(req), std::move(success), std::move(error));
  }
  template <class TReq>
  bool ChatSend(TReq req) {
    return SendOneWay(Chat(), std::move(req));
  }

  // The handler of notification type T (exact type); a second one for the
  // same type is ignored.
  template <class T>
  void AddNetNotiEventListener(AckAction handler) {
    dicAckNotiList.try_emplace(typeid(T), std::move(handler));
  }
  template <class T>
  void AddNetChatNotiEventListener(AckAction handler) {
    dicAckChatNotiList.try_emplace(typeid(T), std::move(handler));
  }

  void ErrorProcess(Shared::eError error);

  // The routers of what the world and chat hubs push.
  void OnNotiRoot(Shared::ActionResultBase& ack, bool failed);
  void OnChatNotiRoot(Shared::ActionResultBase& ack, bool failed);

  engine::Event<> GameEvent_OnConnected;
  engine::Event<> GameEvent_OnClosed;
  engine::Event<> ChatEvent_OnConnected;
  engine::Event<> ChatEvent_OnClosed;

  AckAction eventCallback;
  ErrorAction errorCallback;
  AckAction chat_event_callback;
  ErrorAction chat_error_callback;
  HandlerTable dicAckNotiList;
  HandlerTable dicAckChatNotiList;
  bool Mute = false;
  bool ChatMute = false;
  double replyTimeoutSeconds = kDefaultReplyTimeoutSeconds;

 private:
  // The empty reply a lost request's caller receives.
  using LostReply = std::function<std::unique_ptr<Shared::ActionResultBase>()>;
  // What a hub waits for: the reply type, when it is overdue and the reply
  // its caller gets if it never comes.
  struct Pending {
    std::optional<std::type_index> ack;
    double deadline = 0;
    LostReply lost;
  };
  // One hub's side of the manager.
  struct Hub {
    SignalrClient* client;
    bool& mute;
    AckAction& success;
    ErrorAction& error;
    Pending& pending;
    void (Network::NetworkInfo::*refresh_heartbeat)();
  };
  Hub World();
  Hub Chat();

  template <class TReq, class TAck>
  bool SendWaiting(Hub hub, TReq req, AckAction success, ErrorAction error) {
    if (hub.mute || !hub.client || !hub.client->template Send<TReq, TAck>(req)) return false;
    hub.mute = true;
    hub.success = std::move(success);
    hub.error = std::move(error);
    hub.pending.ack = typeid(TAck);
    hub.pending.deadline = Now() + replyTimeoutSeconds;
    hub.pending.lost = [] {
      auto ack = std::make_unique<TAck>();
      ack->error = Shared::eError::Net_500;
      return ack;
    };
    (Network::NetworkInfo::Instance().*hub.refresh_heartbeat)();
    return true;
  }
  template <class TReq>
  bool SendOneWay(Hub hub, TReq req) {
    if (hub.mute || !hub.client || !hub.client->Send(req)) return false;
    (Network::NetworkInfo::Instance().*hub.refresh_heartbeat)();
    return true;
  }

  // A registered notification reaches its handler, or the error pop-up when it failed.
  bool Notify(const HandlerTable& handlers, Shared::ActionResultBase& ack, bool failed);
  // A reply for the pending request: it failed, or it is of the awaited type.
  static bool Completes(const Hub& hub, const Shared::ActionResultBase& ack, bool failed);
  // Idle again; hands back the success and error callbacks it held.
  static std::pair<AckAction, ErrorAction> Complete(Hub& hub);

  void OnGameEvent_OnClosed();
  void OnChatEvent_OnClosed();
  // The engine's stopwatch, in seconds.
  static double Now();

  Pending pending_;
  Pending chat_pending_;
};

}  // namespace zarvo::vrell::net
