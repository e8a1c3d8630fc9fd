#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/engine/event.h"

namespace hub {

// What runs the network work of connections. A connection made without one
// has a loop of its own; connections made with the same loop are all run by
// one Poll of it, so a process with many connections polls once a frame
// rather than once for each.
class Loop {
 public:
  Loop();
  ~Loop();
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  // Runs whatever is ready on every connection of the loop without blocking.
  void Poll();

 private:
  friend class Connection;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A hub connection speaking the JSON hub protocol over WebSocket (ws and wss;
// http and https addresses are taken as their WebSocket forms). Nothing runs
// between calls: Poll(), called once per frame, runs whatever is ready without
// blocking, and every event, handler and completion is raised inside it.
class Connection {
 public:
  enum class State { Disconnected, Connecting, Connected, Disconnecting };

  struct Options {
    // Connect straight to the WebSocket address, without the negotiate exchange.
    bool skip_negotiation = false;
    // A ping goes out after this long without any other message sent.
    std::chrono::milliseconds keep_alive_interval{15'000};
    // The connection fails after this long without any message received.
    std::chrono::milliseconds server_timeout{30'000};
    // Bounds each opening step: negotiate, connect, upgrade and the hub handshake.
    std::chrono::milliseconds handshake_timeout{15'000};
  };

  struct InvokeResult {
    std::optional<nlohmann::json> result;  // absent for a method without a result
    std::optional<std::string> error;
  };

  using Handler = std::function<void(const nlohmann::json& arguments)>;
  using Completion = std::function<void(const InvokeResult&)>;

  explicit Connection(std::string url);
  // On `loop`, when given, shared with other connections; a connection may
  // be destroyed while the loop runs on.
  Connection(std::string url, Options options, std::shared_ptr<Loop> loop = nullptr);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Starts connecting from Disconnected; false in any other state. The outcome
  // is `opened`, or `error` and then `closed`.
  bool Start();
  // Starts closing; `closed` follows with an empty error text.
  void Stop();
  // Polls the connection's loop: on a shared loop, every connection of it.
  void Poll();

  State state() const;
  // The id given by the negotiate exchange; empty without one.
  const std::string& connection_id() const;

  // Handlers of a client method, called in the order added with the
  // invocation's arguments (a JSON array).
  void On(const std::string& target, Handler handler);

  // A one-way invocation. False, and nothing sent, unless Connected.
  bool Send(std::string target, nlohmann::json arguments);
  // An invocation whose completion is passed to `done`; an invocation still
  // open when the connection closes completes with an error. False, and
  // nothing sent or called, unless Connected.
  bool Invoke(std::string target, nlohmann::json arguments, Completion done);

  engine::Event<> opened;
  engine::Event<const std::string&> closed;  // the reason; empty after Stop or a clean close
  // A failure, raised before the state leaves where it happened; `closed` follows.
  engine::Event<const std::string&> error;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace hub
