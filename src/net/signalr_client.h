#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/engine/event.h"
#include "platform/hub/connection.h"
#include "src/net/action_result_base.h"
#include "src/net/json_writer.h"
#include "src/net/request_base.h"

// One hub connection, the world hub's or the chat hub's. Requests go out as
// invocations named after their type with the request as one JSON object;
// everything the hub pushes arrives through one client method whose argument
// carries MessagePack-encoded reply-union values.
class SignalrClient {
 public:
  // Takes one decoded reply and whether it failed (`error` is not 0).
  using MsgPackCallback = std::function<void(Shared::ActionResultBase& ack, bool failed)>;

  // The development hubs, used until the first login reply names the real ones.
  static inline const std::string URI = "http://127.0.0.1:8895/game_hub";
  static inline const std::string Chat_URI = "http://127.0.0.1:8897/game_hub";

  SignalrClient() = default;
  virtual ~SignalrClient();
  SignalrClient(const SignalrClient&) = delete;
  SignalrClient& operator=(const SignalrClient&) = delete;

  // Makes the connection to the hub at that address, on `loop` when given
  // (else on a loop of its own). Does not connect.
  void Init(const std::string& address, std::shared_ptr<hub::Loop> loop = nullptr);
  // The outcome arrives as Event_OnConnected, or Event_OnClosed when it fails.
  void NetStart();
  // Event_OnClosed follows once the connection has closed.
  void NetClose();
  // Cuts the client off (connection events and client methods unbound), then
  // starts closing: nothing it receives afterwards reaches anyone.
  void Dispose();
  // Delivers what the connection has ready (on a shared loop, what all of
  // the loop's connections have); called once a frame by the owner.
  void Poll();
  bool IsClosed() const;

  // The handler of a client method whose single argument is a
  // MessagePackDataShuttle: each element in order is decoded, sets the server
  // clock and reaches the callback. Elements that do not decode to a reply
  // are skipped; the rest of the push still arrives.
  void AddCallback_ForMsgPack(const std::string& method, MsgPackCallback callback);

  // A one-way invocation. False, and nothing sent, unless the connection is open.
  template <class TReq>
  bool Send(TReq& req) {
    Stamp(req);
    return Deliver(TReq::kTypeName, Shared::JsonWriter::Write(req), false);
  }
  // An invocation that asks the hub for a completion typed TAck. The reply that
  // matters comes pushed, so the completion is not awaited. False, and nothing
  // sent, unless the connection is open.
  template <class TReq, class TAck>
  bool Send(TReq& req) {
    Stamp(req);
    return Deliver(TReq::kTypeName, Shared::JsonWriter::Write(req), true);
  }

  engine::Event<> Event_OnConnected;
  engine::Event<> Event_OnClosed;
  std::unique_ptr<hub::Connection> signalRConnection;

 protected:
  virtual void OnConnectionClosed() { Event_OnClosed.Invoke(); }

 private:
  static void Stamp(Shared::SignalrRequestBase& req);
  bool Deliver(std::string_view target, nlohmann::json request, bool withCompletion);
  void Receive(const std::string& method, const nlohmann::json& arguments);

  std::map<std::string, MsgPackCallback> methods_;
  engine::Event<>::Token opened_token_ = 0;
  engine::Event<const std::string&>::Token closed_token_ = 0;
};
