#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "devserver/net/http_server.h"
#include "devserver/replies.h"
#include "src/net/e_server.h"

namespace devserver {

// A post as the server received it.
struct ReceivedPost {
  std::string path;  // without the leading "/": "Connect/ConnectInfo"
  std::string content_type;
  std::vector<std::uint8_t> body;
};

// What the server answers a post with.
struct PostAnswer {
  int status = 200;
  std::string body;

  // 200 with an HttpActionResult of these replies, in order.
  template <class... T>
  static PostAnswer Of(T... acks) {
    return {200, EncodeHttpResult(MakeReplies(std::move(acks)...))};
  }
  static PostAnswer Status(int status) { return {status, {}}; }
};

using PostScript = std::function<PostAnswer(const ReceivedPost&)>;

// The manager or the login server: every path of its role in the client's
// path table takes POSTs of MessagePack bodies; a path answers by its script,
// and 404 while it has none. Scripts may be set and posts read from any
// thread, before or after Start.
class PostServer {
 public:
  explicit PostServer(Shared::eServer role);
  // Stops serving first, so no handler runs on members already gone.
  ~PostServer() { server_.Stop(); }

  void Script(const std::string& path, PostScript script);
  std::vector<ReceivedPost> Posts() const;

  std::uint16_t Start(std::uint16_t port = 0) { return server_.Start(port); }
  void Stop() { server_.Stop(); }
  // The base address the client appends paths to; ends with "/".
  std::string url() const { return server_.url() + "/"; }

 private:
  HttpReply Answer(const HttpRequest& request, const std::string& path);

  HttpServer server_;
  mutable std::mutex mutex_;
  std::map<std::string, PostScript> scripts_;
  std::vector<ReceivedPost> posts_;
};

}  // namespace devserver
