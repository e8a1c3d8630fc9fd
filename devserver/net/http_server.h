#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/net/hub_endpoint.h"

namespace devserver {

struct HttpRequest {
  std::string method;                                        // "GET", "POST", ...
  std::string path;                                          // the target without its query
  std::string query;                                         // without '?'
  std::vector<std::pair<std::string, std::string>> headers;  // in arrival order
  std::string body;

  // The first header of that name, compared without letter case; empty when absent.
  std::string_view Header(std::string_view name) const;
};

struct HttpReply {
  int status = 200;
  std::string content_type = "application/octet-stream";
  std::string body;
};

using RouteHandler = std::function<HttpReply(const HttpRequest&)>;

// An HTTP server on 127.0.0.1 running its own io_context on a background
// thread, where every handler runs. A request goes to the hub it names, else
// to the route of its method and path, else to a file folder, else gets 404.
// Routes, folders and hubs are added before Start.
class HttpServer {
 public:
  HttpServer();
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  void Route(std::string method, std::string path, RouteHandler handler);
  // GET {prefix}/{relative path} serves that file of the folder.
  void ServeFiles(std::string prefix, const std::filesystem::path& folder);
  // A hub at this path ("/game_hub"); the server owns it.
  HubEndpoint& AddHub(std::string path);

  // Binds 127.0.0.1 on `port` (0 picks a free one) and returns the bound port.
  // Throws when the port cannot be bound.
  std::uint16_t Start(std::uint16_t port = 0);
  // Closes every connection and joins the thread; bounded in time.
  void Stop();

  std::uint16_t port() const;
  std::string url() const;  // "http://127.0.0.1:<port>"

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
