#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "platform/engine/event.h"
#include "src/core/singleton_mono.h"
#include "src/net/action_result_base.h"
#include "src/net/e_error.h"
#include "src/net/game_heartbeat_req.h"
#include "src/net/messages/world_requests.h"
#include "src/net/network_info.h"
#include "src/net/signalr_client.h"

namespace zarvo::vrell::net {

// The door between the features and the two hubs. On each hub at most one
// request waiting for its reply may be outstanding. A request of another type
// sent while one waits (with a reply or without) is kept, in order, and goes
// out once the hub is free again, so no caller loses a request to a busy hub.
// A request with a reply of the type already waiting or kept is refused, so a
// second tap sends nothing. The others meet one of their type otherwise: a
// newer walk or heartbeat takes the place of one still kept, as only the
// newest counts; any other request without a reply (an emote, a chat line) is
// kept behind it, each being the player's own; and a reload goes once the one
// of its type is answered, so that it reads what the server holds after it.
// Pushed replies and notifications go to the handler registered for their
// type, else to that hub's pending request when they are of the reply type it
// waits for or a failed generic reply, else nowhere: replies carry no id, so
// one of another named type can only be the late answer of an earlier
// request. A reply that does not come within the time-out is taken as lost:
// the hub is freed and the caller gets an empty reply with -110, as a failed
// HTTP transfer does. Its answer may still come, before that of any request
// sent after it: for a few seconds, and until a reply completes the request
// waiting then, the first that could be that answer (of its type, or a failed
// generic reply) is taken for it and completes nothing. An answer owed longer
// is not awaited: the player's retry of the same action, sent once the error
// is read, takes its own reply. A kept request that finally cannot go (the
// connection will not take it, the hub closes first, or too many were kept)
// reaches its caller as a lost one does.
class NetProtocolMgr : public Util::SingletonMono<NetProtocolMgr> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.net.NetProtocolMgr";

  using AckAction = std::function<void(Shared::ActionResultBase& ack)>;
  using ErrorAction = std::function<void(Shared::eError error)>;
  using HandlerTable = std::unordered_map<std::type_index, AckAction>;

  // Seconds a request waits for its reply before it counts as lost.
  static constexpr double kDefaultReplyTimeoutSeconds = 30;
  // Seconds after a request is given up on during which a reply that could
  // be its answer is taken for it. A server that answers at all answers
  // soon after; a retry waits for the player to read the failure first.
  static constexpr double kLateAnswerSeconds = 5;
  // Requests a busy hub keeps at most; one more is failed instead.
  static constexpr std::size_t kDefaultMaxKeptSends = 32;

  void Initialize() override { NetInit(); }
  // Ends a pending request whose reply is overdue and sends what was kept
  // for a hub that is free again.
  void Update() override;
  void NetInit();
  // Both hubs idle, the callbacks and the kept requests forgotten.
  void ResetData();
  // Binds the current world-hub (chat-hub) client of the network info.
  void GameNetInit();
  void ChatNetInit();

  // A world-hub request that waits for its reply. True when it went or is kept
  // for the hub's turn; false, and nothing is called back, when a request of
  // its type already waits or is kept, or when the hub is free and its
  // connection cannot take it. A failed reply also reaches `success`, always
  // as a TAck, which tests `error` first; `error` is kept but never called.
  template <class TReq, class TAck>
  bool Send(TReq req, AckAction success = nullptr, ErrorAction error = nullptr) {
    return SendWaiting<TReq, TAck>(World(), std::move(req), std::move(success), std::move(error), SameType::Refused);
  }
  // A world-hub request that reloads what the server holds: the world's own
  // loads, which no tap repeats. As Send, but one of its type waiting or kept
  // does not refuse it: it is kept behind that one and goes once that is
  // answered. False only when the hub is free and its connection cannot take it.
  template <class TReq, class TAck>
  bool Reload(TReq req, AckAction success = nullptr, ErrorAction error = nullptr) {
    return SendWaiting<TReq, TAck>(World(), std::move(req), std::move(success), std::move(error), SameType::Follows);
  }
  // A world-hub request without a reply of its own; it never waits for one of
  // its type (see above), false when the connection cannot take it.
  template <class TReq>
  bool Send(TReq req) {
    return SendOneWay(World(), std::move(req));
  }
  // The same on the chat hub; there a failed reply shows the error pop-up and
  // reaches `error`, a successful one `success`.
  template <class TReq, class TAck>
  bool ChatSend(TReq req, AckAction success = nullptr, ErrorAction error = nullptr) {
    return SendWaiting<TReq, TAck>(Chat(), std::move(req), std::move(success), std::move(error), SameType::Refused);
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
  std::size_t maxKeptSends = kDefaultMaxKeptSends;

  // The requests kept for the world hub's (chat hub's) next free turn.
  std::size_t WaitingSends() const { return queue_.size(); }
  std::size_t WaitingChatSends() const { return chat_queue_.size(); }

 private:
  // An empty reply of the awaited type carrying `error`: what the caller gets
  // for a lost request or a failure of no type of its own.
  using FailedReply = std::function<std::unique_ptr<Shared::ActionResultBase>(Shared::eError error)>;
  // What a hub waits for: the request and reply types, when it is overdue
  // and how its caller hears of a failure.
  struct Pending {
    std::optional<std::type_index> req;
    std::optional<std::type_index> ack;
    double deadline = 0;
    FailedReply failed;
  };
  struct Hub;
  // The answer of a request given up on: its reply type, and until when a
  // reply of that type (or a failed generic one) is taken for it.
  struct Owed {
    std::type_index ack;
    double until;
  };
  // What a request meets in one of its type already waiting or kept.
  enum class SameType {
    Refused,   // a second tap: it is not sent
    Replaces,  // only the newest counts: it takes the kept one's place
    Follows,   // it is kept behind that one
  };
  // A request kept for its hub's turn.
  struct Queued {
    // Hands it to the connection; false, and nothing changed, when the
    // connection cannot take it.
    std::function<bool(Hub&)> go;
    // Tells its caller that it never went; empty for a request without a reply.
    std::function<void()> fail;
    std::string_view name;  // the request type's, for the log
    std::type_index type;
    SameType same_type;
  };
  // One hub's side of the manager.
  struct Hub {
    SignalrClient* client;
    bool& mute;
    AckAction& success;
    ErrorAction& error;
    Pending& pending;
    std::deque<Queued>& queue;
    // Kept past the bound: told on the next update, not inside their send.
    std::deque<Queued>& overflow;
    // The answers of the requests given up on that may still come, oldest first.
    std::deque<Owed>& owed;
    void (Network::NetworkInfo::*refresh_heartbeat)();
    bool chat;
  };
  Hub World();
  Hub Chat();

  template <class TReq, class TAck>
  bool SendWaiting(Hub hub, TReq req, AckAction success, ErrorAction error, SameType same_type) {
    auto failed = [](Shared::eError error) -> std::unique_ptr<Shared::ActionResultBase> {
      auto ack = std::make_unique<TAck>();
      ack->error = error;
      return ack;
    };
    auto callbacks = std::make_shared<std::pair<AckAction, ErrorAction>>(std::move(success), std::move(error));
    Queued queued{
        [this, req = std::move(req), callbacks, failed](Hub& to) mutable {
          if (!to.client || !to.client->template Send<TReq, TAck>(req)) return false;
          to.mute = true;
          to.success = std::move(callbacks->first);
          to.error = std::move(callbacks->second);
          to.pending.req = typeid(TReq);
          to.pending.ack = typeid(TAck);
          to.pending.deadline = Now() + replyTimeoutSeconds;
          to.pending.failed = failed;
          (Network::NetworkInfo::Instance().*to.refresh_heartbeat)();
          return true;
        },
        [this, chat = hub.chat, callbacks, failed] {
          DeliverFailure(chat, callbacks->first, callbacks->second, *failed(Shared::eError::Net_500));
        },
        TReq::kTypeName, typeid(TReq), same_type};
    return Take(hub, std::move(queued));
  }
  template <class TReq>
  bool SendOneWay(Hub hub, TReq req) {
    Queued queued{[req = std::move(req)](Hub& to) mutable {
                    if (!to.client || !to.client->Send(req)) return false;
                    (Network::NetworkInfo::Instance().*to.refresh_heartbeat)();
                    return true;
                  },
                  nullptr, TReq::kTypeName, typeid(TReq), kOneWay<TReq>};
    return Take(hub, std::move(queued));
  }
  // Of the walk only the newest target counts, of the heartbeat the latest;
  // every other request without a reply is the player's own.
  template <class TReq>
  static constexpr SameType kOneWay =
      std::is_same_v<TReq, Shared::Player_MoveReq> || std::is_same_v<TReq, Shared::Game_HeartbeatReq>
          ? SameType::Replaces
          : SameType::Follows;

  // Meets one of its type waiting or kept as its kind says; then sends at
  // once when the hub is free and nothing was kept before, else keeps it.
  bool Take(Hub& hub, Queued queued) const;
  // Sends what was kept, in order, while the hub stays free.
  static void Pump(Hub hub);
  // A failed reply of the caller's own type, on the road of a failed reply of its hub.
  void DeliverFailure(bool chat, const AckAction& success, const ErrorAction& error, Shared::ActionResultBase& reply);

  // A registered notification reaches its handler, or the error pop-up when it failed.
  bool Notify(const HandlerTable& handlers, Shared::ActionResultBase& ack, bool failed);
  // A reply for the pending request: of the awaited type, failed or not, or
  // the generic failure, which the server sends in place of any reply.
  static bool Completes(const Hub& hub, const Shared::ActionResultBase& ack, bool failed);
  // The pending request is given up on; its answer may still come.
  void Owe(Hub& hub) const;
  // True, and the reply logged and taken, when it is the late answer of a
  // request given up on rather than that of the request waiting now.
  static bool TakeLate(Hub& hub, const Shared::ActionResultBase& ack, bool failed);
  // Forgets the answers no longer awaited.
  static void ForgetOverdue(Hub& hub);
  // Idle again; hands back the success and error callbacks it held.
  static std::pair<AckAction, ErrorAction> Complete(Hub& hub);
  // Kept requests that will not go: each one that waits for a reply hears
  // that it never went.
  static void FailQueued(std::deque<Queued> queued, const char* why);
  // The awaited reply type carrying a failure of another type; none when
  // `ack` is of the awaited type already.
  static std::unique_ptr<Shared::ActionResultBase> AsAwaited(const Hub& hub, Shared::ActionResultBase& ack);
  // Takes what a closing hub kept, past the bound or not, in the order it was sent.
  static std::deque<Queued> TakeKept(Hub hub);

  void OnGameEvent_OnClosed();
  void OnChatEvent_OnClosed();
  // The engine's stopwatch, in seconds.
  static double Now();

  Pending pending_;
  Pending chat_pending_;
  std::deque<Queued> queue_;
  std::deque<Queued> chat_queue_;
  std::deque<Queued> overflow_;
  std::deque<Queued> chat_overflow_;
  std::deque<Owed> owed_;
  std::deque<Owed> chat_owed_;
};

}  // namespace zarvo::vrell::net
