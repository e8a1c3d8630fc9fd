/*
 * Runs a loopback HTTP server on one thread of its own: routes, files and hubs are registered
 * first, then Start binds the port and Stop ends it. Accept makes a Session per connection, which
 * reads a request, has Dispatch answer it and reads the next, or hands its socket to a hub on a
 * WebSocket upgrade. After Start that thread alone uses the sessions, so they need no lock, and
 * setup calls are refused from then on. Route handlers run on it too, so a slow one holds up every
 * connection.
 */
#include "devserver/net/http_server.h"

#include <algorithm>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <fstream>
#include <future>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <thread>

#include "devserver/net/static_files.h"

namespace devserver {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace bhttp = beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// 64 MiB, or 67,108,864 bytes; a larger body fails the read and the connection closes without a
// reply.
constexpr std::uint64_t kMaxBodyBytes = 64u << 20;
constexpr std::chrono::seconds kIdleTimeout{60};
constexpr std::chrono::seconds kStopGrace{2};

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string ToString(beast::string_view s) { return {s.data(), s.size()}; }

HttpRequest ToRequest(const bhttp::request<bhttp::string_body>& message) {
  HttpRequest request;
  request.method = ToString(message.method_string());
  const std::string target = ToString(message.target());
  const auto query = target.find('?');
  // The target is split at the first question mark and not decoded: "/a?x=1" gives path "/a" and
  // query "x=1".
  request.path = target.substr(0, query);
  if (query != std::string::npos) request.query = target.substr(query + 1);
  for (const auto& field : message) {
    request.headers.emplace_back(ToString(field.name_string()), ToString(field.value()));
  }
  request.body = message.body();
  return request;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

HttpReply NotFound() { return {404, "text/plain", "Not Found"}; }

}  // namespace

std::string_view HttpRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsNoCase(key, name)) return value;
  }
  return {};
}

struct HttpServer::Impl {
  class Session;

  struct Mount {
    std::string prefix;
    StaticFiles files;
  };

  asio::io_context io;
  tcp::acceptor acceptor{io};
  std::map<std::pair<std::string, std::string>, RouteHandler> routes;
  std::vector<Mount> mounts;
  std::vector<std::unique_ptr<HubEndpoint>> hubs;
  // Weak, so that the list does not keep closed connections; a session lives through the shared
  // pointer in its pending handler.
  std::vector<std::weak_ptr<Session>> sessions;
  std::thread thread;
  std::future<void> finished;
  std::uint16_t port = 0;
  bool started = false;

  void RequireUnstarted() const {
    if (started) throw std::logic_error("the server is set up before Start, and starts once");
  }

  HubEndpoint* FindHub(std::string_view path) const {
    for (const auto& hub : hubs) {
      if (hub->path() == path) return hub.get();
    }
    return nullptr;
  }

  // Tries hub negotiation, then an exact method and path, then files for GET. A standard exception
  // from a route becomes a 500 with its text.
  HttpReply Dispatch(const HttpRequest& request) {
    for (const auto& hub : hubs) {
      if (request.method == "POST" && request.path == hub->path() + "/negotiate") {
        return {200, "application/json", hub->Negotiate()};
      }
    }
    if (const auto it = routes.find({request.method, request.path}); it != routes.end()) {
      try {
        return it->second(request);
      } catch (const std::exception& e) {
        return {500, "text/plain", e.what()};
      }
    }
    if (request.method == "GET") {
      for (const Mount& mount : mounts) {
        // The added slash keeps "/cdn" from claiming "/cdn2/x". The first matching mount decides:
        // a file missing there is a 404 even if a later mount has it.
        if (!request.path.starts_with(mount.prefix + "/")) continue;
        const std::string_view relative =
            std::string_view(request.path).substr(mount.prefix.size() + 1);
        const auto file = mount.files.Resolve(relative);
        if (!file) break;
        if (auto body = ReadFile(*file)) return {200, "application/octet-stream", std::move(*body)};
        break;
      }
    }
    return NotFound();
  }

  void Accept();

  void Run() {
    // A handler that throws is reported and the server goes on.
    for (;;) {
      try {
        io.run();
        return;
      } catch (const std::exception& e) {
        std::cerr << "devserver: handler failed: " << e.what() << '\n';
      }
    }
  }
};

// One HTTP connection: requests in turn, until it closes or becomes a hub connection.
class HttpServer::Impl::Session : public std::enable_shared_from_this<Session> {
 public:
  Session(Impl& server, tcp::socket socket) : server_(server), stream_(std::move(socket)) {}

  void Read() {
    // A parser reads a single message, so each request gets a new one. buffer_ stays, as it may
    // already hold the start of the next request.
    parser_.emplace();
    parser_->body_limit(kMaxBodyBytes);
    stream_.expires_after(kIdleTimeout);
    bhttp::async_read(stream_, buffer_, *parser_,
                      [self = shared_from_this()](error_code ec, std::size_t) {
                        if (ec) return self->Abort();
                        self->OnRequest(self->parser_->release());
                      });
  }

  void Abort() { stream_.close(); }

 private:
  void OnRequest(bhttp::request<bhttp::string_body> message) {
    HttpRequest request = ToRequest(message);
    if (beast::websocket::is_upgrade(message)) {
      HubEndpoint* hub = server_.FindHub(request.path);
      const auto id = hub ? hub->Claim(request.query) : std::nullopt;
      if (id) {
        stream_.expires_never();
        // The hub owns the connection from here; with no handler pending, the session ends when
        // this returns.
        return hub->Accept(stream_.release_socket(), std::move(message), *id);
      }
      return Reply(message, NotFound());
    }
    Reply(message, server_.Dispatch(request));
  }

  void Reply(const bhttp::request<bhttp::string_body>& message, HttpReply reply) {
    // The response is a member because async_write uses it after this function has returned.
    response_ = {};
    response_.result(static_cast<unsigned>(reply.status));
    response_.version(message.version());
    response_.set(bhttp::field::content_type, reply.content_type);
    // Set after the version, since HTTP/1.0 and 1.1 have opposite defaults for keeping a
    // connection.
    response_.keep_alive(message.keep_alive());
    response_.body() = std::move(reply.body);
    response_.prepare_payload();
    stream_.expires_after(kIdleTimeout);
    bhttp::async_write(stream_, response_, [self = shared_from_this()](error_code ec, std::size_t) {
      if (ec || !self->response_.keep_alive()) return self->Abort();
      self->Read();
    });
  }

  Impl& server_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<bhttp::request_parser<bhttp::string_body>> parser_;
  bhttp::response<bhttp::string_body> response_;
};

void HttpServer::Impl::Accept() {
  acceptor.async_accept([this](error_code ec, tcp::socket socket) {
    // Closing the acceptor ends the chain. is_open also catches an accept that had completed
    // before the close but is handled after it; other errors just lead to the next accept.
    if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
    if (!ec) {
      auto session = std::make_shared<Session>(*this, std::move(socket));
      std::erase_if(sessions, [](const auto& s) { return s.expired(); });
      sessions.push_back(session);
      session->Read();
    }
    Accept();
  });
}

HttpServer::HttpServer() : impl_(std::make_unique<Impl>()) {}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Route(std::string method, std::string path, RouteHandler handler) {
  impl_->RequireUnstarted();
  impl_->routes[{std::move(method), std::move(path)}] = std::move(handler);
}

void HttpServer::ServeFiles(std::string prefix, const std::filesystem::path& folder) {
  impl_->RequireUnstarted();
  impl_->mounts.push_back({std::move(prefix), StaticFiles(folder)});
}

HubEndpoint& HttpServer::AddHub(std::string path) {
  impl_->RequireUnstarted();
  impl_->hubs.push_back(std::make_unique<HubEndpoint>(impl_->io, std::move(path)));
  return *impl_->hubs.back();
}

std::uint16_t HttpServer::Start(std::uint16_t port) {
  impl_->RequireUnstarted();
  // Set before the port is bound, so a start that fails there cannot be tried again on this
  // object.
  impl_->started = true;
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
  impl_->acceptor.open(endpoint.protocol());
  impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
  impl_->acceptor.bind(endpoint);
  impl_->acceptor.listen();
  // Port 0 lets the system choose, so the real number is read back.
  impl_->port = impl_->acceptor.local_endpoint().port();
  // Queued before the thread starts, because run returns at once when there is no work.
  impl_->Accept();
  std::promise<void> done;
  impl_->finished = done.get_future();
  impl_->thread = std::thread([impl = impl_.get(), done = std::move(done)]() mutable {
    impl->Run();
    done.set_value();
  });
  return impl_->port;
}

// Does nothing before Start or when called again. It must not be called from a handler, which
// would wait for its own thread.
void HttpServer::Stop() {
  Impl& impl = *impl_;
  if (!impl.thread.joinable()) return;
  // The sockets belong to the server's thread, so they are closed there; impl outlives the task
  // because of the join below.
  asio::post(impl.io, [&impl] {
    error_code ec;
    impl.acceptor.close(ec);
    for (const auto& weak : impl.sessions) {
      if (const auto session = weak.lock()) session->Abort();
    }
    for (const auto& hub : impl.hubs) hub->Shutdown();
  });
  // Everything ends once its sockets are closed; handlers still queued after
  // the grace time are dropped.
  if (impl.finished.wait_for(kStopGrace) != std::future_status::ready) impl.io.stop();
  impl.thread.join();
}

std::uint16_t HttpServer::port() const { return impl_->port; }

std::string HttpServer::url() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

}  // namespace devserver
