#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/net/http_server.h"
#include "devserver/replies.h"
#include "src/net/field.h"

namespace devserver {

// A request as the hub received it.
struct HubCall {
  std::string connection_id;
  std::string target;      // the request's type name
  nlohmann::json request;  // its single argument
  bool with_completion = false;
};

// What the hub pushes back to the caller, in one "common" call; none when empty.
using HubScript = std::function<Replies(const HubCall&)>;

// A world or chat hub at "/game_hub". Requests are answered by the script of
// their target; everything goes back pushed through the client method
// "common" as Base64 MessagePack reply-union values, and an invocation that
// asks for a completion also gets an empty one. Safe from any thread.
class HubServer {
 public:
  HubServer();
  // Stops serving first, so no handler runs on members already gone.
  ~HubServer() { server_.Stop(); }

  void Script(const std::string& target, HubScript script);
  // Told of every connection that closes, after it is forgotten; set before Start.
  void OnClosed(std::function<void(const std::string& connection_id)> listener);
  // Pushes the replies in one call of the client method ("common" unless
  // named). On "common", the few replies the load-test bots wait for under
  // their own type's name also go out under it.
  void Push(const std::string& connection_id, const Replies& replies, const std::string& method = "common");
  // Pushes encoded elements as they are, well-formed or not.
  void PushElements(const std::string& connection_id, std::vector<MessagePack::ByteString> elements,
                    const std::string& method = "common");
  // What the hub has pushed since it started: reply-union values and their
  // MessagePack bytes, whether or not they reached their connection.
  struct Pushed {
    std::uint64_t elements = 0;
    std::uint64_t bytes = 0;
  };
  Pushed pushed() const { return {pushed_elements_.load(), pushed_bytes_.load()}; }
  // Closes the connection from the server's side.
  void Close(const std::string& connection_id);

  // Every call is kept for Calls() unless turned off (long load runs).
  void KeepCalls(bool keep);
  std::vector<HubCall> Calls() const;
  // The kept calls of one target, in order.
  std::vector<HubCall> Calls(const std::string& target) const;
  // The open connections, oldest first.
  std::vector<std::string> Connections() const;

  std::uint16_t Start(std::uint16_t port = 0) { return server_.Start(port); }
  void Stop() { server_.Stop(); }
  std::string url() const { return server_.url() + "/game_hub"; }

 private:
  void OnInvocation(const HubInvocation& invocation);

  HttpServer server_;
  HubEndpoint& hub_;
  mutable std::mutex mutex_;
  std::map<std::string, HubScript> scripts_;
  std::vector<std::function<void(const std::string&)>> closed_listeners_;
  bool keep_calls_ = true;
  std::vector<HubCall> calls_;
  std::vector<std::string> connections_;
  std::atomic<std::uint64_t> pushed_elements_{0};
  std::atomic<std::uint64_t> pushed_bytes_{0};
};

}  // namespace devserver
