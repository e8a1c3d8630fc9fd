#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace devserver {

struct HubInvocation {
  std::string connection_id;
  std::string target;
  nlohmann::json arguments;                  // a JSON array
  std::optional<std::string> invocation_id;  // absent for a one-way send
};

// The server side of a hub at one path of an HttpServer: negotiate, WebSocket
// upgrade, the JSON hub protocol handshake, invocations in both directions,
// completions, pings and close.
class HubEndpoint {
 public:
  using ConnectedHandler = std::function<void(const std::string& connection_id)>;
  using InvocationHandler = std::function<void(const HubInvocation&)>;
  using DisconnectedHandler =
      std::function<void(const std::string& connection_id, const std::string& reason)>;

  HubEndpoint(boost::asio::io_context& io, std::string path);
  ~HubEndpoint();
  HubEndpoint(const HubEndpoint&) = delete;
  HubEndpoint& operator=(const HubEndpoint&) = delete;

  // Settings and handlers are set before the server starts; handlers run on
  // the server's thread. A zero interval turns the ping or the time-out off.
  void SetKeepAliveInterval(std::chrono::milliseconds interval);  // 15 s by default
  void SetClientTimeout(std::chrono::milliseconds timeout);       // 30 s by default
  void OnConnected(ConnectedHandler handler);
  void OnInvocation(InvocationHandler handler);
  void OnDisconnected(DisconnectedHandler handler);

  // Safe from any thread; a connection that is gone ignores them.
  void Invoke(const std::string& connection_id, std::string target, nlohmann::json arguments);
  void Complete(const std::string& connection_id, std::string invocation_id, nlohmann::json result);
  void CompleteWithError(const std::string& connection_id, std::string invocation_id,
                         std::string error);
  // Sends the close message (with the error, if any), then closes the WebSocket.
  void Close(const std::string& connection_id, std::optional<std::string> error = std::nullopt);

  const std::string& path() const { return path_; }

  // Called by the server on its thread.
  std::string Negotiate();
  // The connection id an upgrade's query stands for: the one negotiated for its
  // `id` token, a new one when it has none, nothing for an unknown token.
  std::optional<std::string> Claim(std::string_view query);
  void Accept(boost::asio::ip::tcp::socket socket,
              boost::beast::http::request<boost::beast::http::string_body> request,
              std::string connection_id);
  void Shutdown();

 private:
  class Session;
  friend class Session;

  void Post(const std::string& connection_id, std::string record);

  boost::asio::io_context& io_;
  const std::string path_;
  std::chrono::milliseconds keep_alive_{15'000};
  std::chrono::milliseconds client_timeout_{30'000};
  ConnectedHandler on_connected_;
  InvocationHandler on_invocation_;
  DisconnectedHandler on_disconnected_;
  // Touched on the server thread only.
  std::unordered_map<std::string, std::shared_ptr<Session>> sessions_;
  std::unordered_map<std::string, std::string> tokens_;  // negotiated token -> connection id
};

}  // namespace devserver
