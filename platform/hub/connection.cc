/*
 * Runs a client hub connection as a state machine on a Boost.Asio loop. Start posts Begin, which
 * does the negotiate POST on one link and then opens the WebSocket on a second, or goes straight
 * to the WebSocket if negotiation is skipped. From there a chain of reads feeds records to Handle,
 * a chain of writes drains the outbox, and two timers watch for silence in either direction.
 * Callbacks are bound to a numbered attempt, so whatever an ended attempt left pending does
 * nothing. No lock guards the connection's state, so its calls and Poll belong on one thread.
 */
#include "platform/hub/connection.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/http/url.h"
#include "platform/hub/message.h"

namespace hub {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace bhttp = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using boost::system::error_code;
using nlohmann::json;

// 16 MiB, applied twice: to one WebSocket message, and to an unfinished record that builds up over
// several messages.
constexpr std::size_t kMaxMessageBytes = 16u << 20;
// 1 MiB for the body of the negotiate reply; a longer one ends the exchange with an error.
constexpr std::size_t kMaxNegotiateBytes = 1u << 20;

// An address as the links need it: the scheme shrinks to one flag, since http and ws, or https and
// wss, lead to the same connection.
struct Url {
  bool secure = false;
  std::string host;  // without brackets
  std::string port;
  std::string path;   // starts with '/'
  std::string query;  // without '?'

  // Path "/hub" with query "id=5" gives "/hub?id=5"; an empty query leaves no '?' behind.
  std::string Target() const { return query.empty() ? path : path + "?" + query; }
  // Only an IPv6 literal can hold a colon here, and it needs its brackets back before a port can
  // follow: "::1" and "443" give "[::1]:443". The port is written even when it is the default one.
  std::string HostField() const {
    const bool v6 = host.find(':') != std::string::npos;
    return (v6 ? "[" + host + "]" : host) + ":" + port;
  }
};

// http(s) and ws(s) addresses; user info is refused.
std::optional<Url> ParseUrl(std::string_view text) {
  std::optional<::http::Url> parsed = ::http::ParseUrl(text);
  if (!parsed) return std::nullopt;
  const std::string& scheme = parsed->scheme;
  // The general parser also takes other schemes, but fills in no default port for them, and the
  // flag below would pass them off as plain connections.
  if (scheme != "https" && scheme != "wss" && scheme != "http" && scheme != "ws") return std::nullopt;
  return Url{.secure = parsed->secure(),
             .host = std::move(parsed->host),
             .port = std::move(parsed->port),
             .path = std::move(parsed->path),
             .query = std::move(parsed->query)};
}

// Percent-encoding of a query value: everything but unreserved characters.
std::string EncodeComponent(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // A plain char may be negative, and shifting it would index before the table; as unsigned, the
    // byte 0xC3 picks entries 12 and 3 and gives "%C3".
    const auto b = static_cast<unsigned char>(c);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    }
  }
  return out;
}

// "/hub/" with query "a=1" gives "/hub/negotiate?a=1&negotiateVersion=1".
std::string NegotiateTarget(const Url& url) {
  std::string path = url.path;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // The loop leaves a lone "/" standing; cleared, the root gives "/negotiate" and not
  // "//negotiate".
  if (path == "/") path.clear();
  return path + "/negotiate?" + (url.query.empty() ? "" : url.query + "&") + "negotiateVersion=1";
}

using NegotiateResponse = bhttp::response<bhttp::string_body>;

// One network connection: the negotiate exchange or the WebSocket. Handlers
// keep the link alive until they have run, so an abandoned link can be dropped
// at once.
class Link {
 public:
  using Done = std::function<void(error_code)>;
  using ExchangeDone = std::function<void(error_code, NegotiateResponse)>;
  // The status is that of a declined upgrade, else 0.
  using UpgradeDone = std::function<void(error_code, unsigned status)>;
  using ReadDone = std::function<void(error_code, std::string)>;

  virtual ~Link() = default;
  // Comes first on every link. Done runs after name lookup, TCP connect and, on a secure link, the
  // TLS handshake. Then follows either Exchange or Upgrade; Read, Write and Close need an Upgrade
  // that succeeded.
  virtual void Connect(const Url& url, std::chrono::milliseconds timeout, Done done) = 0;
  virtual void Exchange(bhttp::request<bhttp::string_body> request,
                        std::chrono::milliseconds timeout, ExchangeDone done) = 0;
  virtual void Upgrade(const Url& url, std::chrono::milliseconds timeout, UpgradeDone done) = 0;
  // One outstanding read and one outstanding write at a time.
  virtual void Read(ReadDone done) = 0;
  virtual void Write(std::string text, Done done) = 0;
  virtual void Close(Done done) = 0;
  // Ends every pending operation with an error at once.
  virtual void Abort() = 0;
};

// One body for both kinds of link: Layer is a bare TCP stream or a TLS stream over one. The
// WebSocket stream owns the layer in either case, so a negotiate link simply uses the layer
// beneath and never upgrades.
template <typename Layer>
class LinkOver final : public Link, public std::enable_shared_from_this<LinkOver<Layer>> {
 public:
  static constexpr bool kSecure = !std::is_same_v<Layer, beast::tcp_stream>;

  explicit LinkOver(asio::io_context& io) requires(!kSecure) : resolver_(io), ws_(io) {}
  // The link holds the TLS context: on a shared loop it may outlive its connection.
  LinkOver(asio::io_context& io, std::shared_ptr<asio::ssl::context> tls) requires kSecure
      : tls_(std::move(tls)), resolver_(io), ws_(io, *tls_) {}

  void Connect(const Url& url, std::chrono::milliseconds timeout, Done done) override {
    // Kept because the TLS step runs in a later handler, when the caller's Url need not exist any
    // more.
    host_ = url.host;
    resolver_.async_resolve(url.host, url.port,
                            [self = this->shared_from_this(), timeout, done](
                                error_code ec, tcp::resolver::results_type found) {
                              if (ec) return done(ec);
                              auto& stream = beast::get_lowest_layer(self->ws_);
                              stream.expires_after(timeout);  // also bounds the TLS handshake
                              // Tries the resolved endpoints one after another until one accepts,
                              // all within the single expiry set above.
                              stream.async_connect(
                                  found, [self, done](error_code ec, const tcp::endpoint&) {
                                    if (ec) return done(ec);
                                    if constexpr (kSecure) {
                                      self->SecureHandshake(done);
                                    } else {
                                      done(ec);
                                    }
                                  });
                            });
  }

  void Exchange(bhttp::request<bhttp::string_body> request, std::chrono::milliseconds timeout,
                ExchangeDone done) override {
    // Request and parser are members because the asynchronous calls only refer to them until they
    // finish. The parser is made anew, as one parser reads one message.
    request_ = std::move(request);
    parser_.emplace();
    parser_->body_limit(kMaxNegotiateBytes);
    beast::get_lowest_layer(ws_).expires_after(timeout);
    // Goes to the layer under the WebSocket stream, so this is ordinary HTTP over TCP or TLS.
    bhttp::async_write(ws_.next_layer(), request_,
                       [self = this->shared_from_this(), done](error_code ec, std::size_t) {
                         if (ec) return done(ec, {});
                         bhttp::async_read(
                             self->ws_.next_layer(), self->buffer_, *self->parser_,
                             [self, done](error_code ec, std::size_t) {
                               done(ec, ec ? NegotiateResponse() : self->parser_->release());
                             });
                       });
  }

  void Upgrade(const Url& url, std::chrono::milliseconds timeout, UpgradeDone done) override {
    beast::get_lowest_layer(ws_).expires_after(timeout);
    // The server's HTTP answer lands in upgrade_, from which the handler reads the status of a
    // refusal.
    ws_.async_handshake(
        upgrade_, url.HostField(), url.Target(),
        [self = this->shared_from_this(), timeout, done](error_code ec) {
          if (!ec) {
            // From here the WebSocket keeps its own time limits; idle time is
            // the hub protocol's business.
            beast::get_lowest_layer(self->ws_).expires_never();
            // The three values are the limit for handshakes, which now bounds the closing one, no
            // idle limit, and no WebSocket pings.
            self->ws_.set_option(
                websocket::stream_base::timeout{timeout, websocket::stream_base::none(), false});
            self->ws_.read_message_max(kMaxMessageBytes);
            self->ws_.text(true);
          }
          // A refusal with 404 reports 404; a lost connection or a time-out reports 0, which lets
          // the caller word the two differently.
          done(ec, ec == websocket::error::upgrade_declined ? self->upgrade_.result_int() : 0);
        });
  }

  void Read(ReadDone done) override {
    ws_.async_read(buffer_, [self = this->shared_from_this(), done](error_code ec, std::size_t) {
      std::string text = ec ? std::string() : beast::buffers_to_string(self->buffer_.data());
      // Without this the next read would append to the old bytes and hand them out a second time.
      self->buffer_.consume(self->buffer_.size());
      // A large message does not hold its room for the connection's life.
      if (self->buffer_.capacity() > RecordReader::kKeptBytes) self->buffer_.shrink_to_fit();
      // Comes last because done usually starts the next Read, which fills the same buffer.
      done(ec, std::move(text));
    });
  }

  void Write(std::string text, Done done) override {
    // The write only points at these bytes, so they must stay put until its handler runs; a second
    // Write before that would overwrite them.
    out_ = std::move(text);
    ws_.async_write(asio::buffer(out_), [self = this->shared_from_this(), done](
                                            error_code ec, std::size_t) { done(ec); });
  }

  void Close(Done done) override {
    ws_.async_close(websocket::close_code::normal,
                    [self = this->shared_from_this(), done](error_code ec) { done(ec); });
  }

  void Abort() override {
    // Covers both phases: a lookup still under way, and whatever is pending on the socket. The
    // handlers are still called, with an error, in a later turn of the loop.
    resolver_.cancel();
    beast::get_lowest_layer(ws_).close();
  }

 private:
  void SecureHandshake(const Done& done) {
    auto& tls = ws_.next_layer();
    // Parsed only to learn what kind of host this is: an error means a name, no error means an
    // address literal.
    error_code not_address;
    asio::ip::make_address(host_, not_address);
    // Names travel in SNI; address literals may not.
    if (not_address && !SSL_set_tlsext_host_name(tls.native_handle(), host_.c_str())) {
      return done(error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()));
    }
    // Ties the certificate to this host; the chain check alone would accept a valid certificate
    // issued for another one.
    tls.set_verify_callback(asio::ssl::host_name_verification(host_));
    tls.async_handshake(asio::ssl::stream_base::client,
                        [self = this->shared_from_this(), done](error_code ec) { done(ec); });
  }

  // Declared before ws_, which is built from it and must be destroyed first. Null on a plain link.
  std::shared_ptr<asio::ssl::context> tls_;
  tcp::resolver resolver_;
  websocket::stream<Layer> ws_;
  std::string host_;
  beast::flat_buffer buffer_;
  bhttp::request<bhttp::string_body> request_;
  std::optional<bhttp::response_parser<bhttp::string_body>> parser_;
  websocket::response_type upgrade_;
  std::string out_;
};

bool Enabled(std::chrono::milliseconds interval) { return interval.count() > 0; }

// Whether the negotiate reply offers WebSockets with text frames.
bool OffersWebSocketText(const json& reply) {
  const auto transports = reply.find("availableTransports");
  if (transports == reply.end() || !transports->is_array()) return false;
  for (const json& t : *transports) {
    // A missing transport reads as null and so differs from the text. The object test has to come
    // first, because value() throws on other types.
    if (!t.is_object() || t.value("transport", json()) != "WebSockets") continue;
    const auto formats = t.find("transferFormats");
    if (formats == t.end() || !formats->is_array()) continue;
    for (const json& f : *formats) {
      if (f == "Text") return true;
    }
  }
  return false;
}

// A member of another type counts as absent, so a null "error" does not fail the negotiation.
std::optional<std::string> TextMember(const json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// The client TLS context of every secure connection, made at the first one:
// its trust store holds all of the system's roots, loaded once and not once
// per connection, which would cost each connection far more than the rest of
// it. Held while a connection holds it.
std::shared_ptr<asio::ssl::context> SharedTls() {
  // Loops polled on different threads may get here together; the lock makes them share one context
  // instead of each loading the roots.
  static std::mutex mutex;
  // Weak, so this does not itself keep the context; once the last holder is gone, the next secure
  // link loads it again.
  static std::weak_ptr<asio::ssl::context> shared;
  const std::lock_guard lock(mutex);
  if (auto tls = shared.lock()) return tls;
  auto tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
  tls->set_default_verify_paths();
  tls->set_verify_mode(asio::ssl::verify_peer);
  shared = tls;
  return tls;
}

}  // namespace

struct Loop::Impl {
  asio::io_context io;
};

Loop::Loop() : impl_(std::make_unique<Impl>()) {}

// Defined here because the unique_ptr can only delete Impl where Impl is complete.
Loop::~Loop() = default;

void Loop::Poll() {
  // A loop that ran out of work counts as stopped, and poll() would then return without running
  // anything posted since.
  impl_->io.restart();
  // Also runs handlers that become ready while it works, so a chain of short steps can finish
  // within one call.
  impl_->io.poll();
}

// Its handlers hold it weakly: on a shared loop they can outlive it, and then
// do nothing.
struct Connection::Impl : std::enable_shared_from_this<Connection::Impl> {
  // The loop outlives every member its handlers use; on a loop of its own,
  // pending handlers are dropped unrun with it.
  std::shared_ptr<asio::ssl::context> tls;  // taken at the first secure link
  std::shared_ptr<Loop> loop;
  asio::io_context& io;
  asio::steady_timer ping_timer{io};
  asio::steady_timer timeout_timer{io};

  Connection& owner;
  const std::string address;
  const Options options;
  State state = State::Disconnected;
  // Bumped whenever an attempt ends, so late handlers of the old one do nothing.
  std::uint64_t attempt = 0;
  std::shared_ptr<Link> link;
  // Parsed afresh by each Begin, so the id that negotiation adds to the query does not pile up
  // over restarts.
  Url url;
  std::string connection_id;
  bool handshaken = false;
  RecordReader reader;
  // Records waiting their turn; the one being written has already been taken out.
  std::deque<std::string> outbox;
  bool writing = false;
  bool close_after_writes = false;
  std::string close_reason;
  // The time a record was queued, not the time it left.
  Clock::time_point last_sent;
  Clock::time_point last_received;
  Clock::time_point handshake_deadline;
  // Kept across closes and restarts; Finish does not touch them.
  std::unordered_map<std::string, std::vector<Handler>> handlers;
  // Ordered by the text of the id, "10" before "2", so completions canceled by a close do not run
  // in the order of the calls.
  std::map<std::string, Completion> open_invocations;
  // Not reset by Start, so a later attempt does not reuse an id.
  std::uint64_t last_invocation_id = 0;

  Impl(Connection& owner, std::string address, Options options, std::shared_ptr<Loop> shared)
      : loop(shared ? std::move(shared) : std::make_shared<Loop>()),
        io(loop->impl_->io),
        owner(owner),
        address(std::move(address)),
        options(options) {}

  // What is pending on a shared loop ends at once: the socket closes, and
  // the handlers that still come find the connection gone.
  ~Impl() {
    // Finish is not involved, so destroying the connection raises no closed and runs no open
    // completion.
    if (link) link->Abort();
  }

  // Wraps a handler so that it runs only while its connection lives and its
  // attempt is current.
  template <typename F>
  auto Guarded(F f) {
    // The attempt is copied when the handler is wrapped: one wrapped in attempt 3 does nothing
    // once Finish has made it 4. The lifetime test must come first, because after destruction
    // there is no attempt to read. The locked pointer also keeps Impl alive until the handler
    // returns.
    return [this, life = weak_from_this(), mine = attempt, f = std::move(f)](auto&&... args) mutable {
      const auto alive = life.lock();
      if (alive && mine == attempt) f(std::forward<decltype(args)>(args)...);
    };
  }

  std::shared_ptr<Link> MakeLink() {
    if (url.secure) {
      // Kept for the connection's life, so the second link and later restarts find the roots
      // already loaded.
      if (!tls) tls = SharedTls();
      return std::make_shared<LinkOver<beast::ssl_stream<beast::tcp_stream>>>(io, tls);
    }
    return std::make_shared<LinkOver<beast::tcp_stream>>(io);
  }

  // Runs from Poll and not from Start, so even an invalid address is reported through error and
  // closed.
  void Begin() {
    auto parsed = ParseUrl(address);
    if (!parsed) return Fail("Invalid hub address: " + address);
    url = std::move(*parsed);
    if (options.skip_negotiation) {
      OpenSocket();
    } else {
      Negotiate();
    }
  }

  void Negotiate() {
    link = MakeLink();
    link->Connect(
        url, options.handshake_timeout, Guarded([this](error_code ec) {
          if (ec) return Fail("Negotiation failed: " + ec.message());
          bhttp::request<bhttp::string_body> request{bhttp::verb::post, NegotiateTarget(url), 11};
          request.set(bhttp::field::host, url.HostField());
          // The POST has an empty body; this adds the Content-Length of 0 that tells the server
          // so.
          request.prepare_payload();
          link->Exchange(std::move(request), options.handshake_timeout,
                         Guarded([this](error_code ec, NegotiateResponse response) {
                           OnNegotiated(ec, response);
                         }));
        }));
  }

  void OnNegotiated(error_code ec, const NegotiateResponse& response) {
    // Done ahead of every check below, so no early return leaves the finished link behind.
    link->Abort();  // the WebSocket gets a connection of its own
    link.reset();
    if (ec) return Fail("Negotiation failed: " + ec.message());
    if (response.result_int() != 200) {
      return Fail("Negotiation failed with status code " + std::to_string(response.result_int()));
    }
    // A body that is not JSON becomes a discarded value, which the object test then turns away.
    const json reply = json::parse(response.body(), nullptr, /*allow_exceptions=*/false);
    if (!reply.is_object()) return Fail("Negotiation returned an invalid response.");
    // Looked at before the other members, so that the server's own reason is reported rather than
    // what its reply lacks.
    if (const auto error = TextMember(reply, "error")) return Fail("Negotiation failed: " + *error);
    if (reply.contains("url")) {
      return Fail("Negotiation asked for a redirect, which this client does not follow.");
    }
    if (!OffersWebSocketText(reply)) {
      return Fail("The server does not offer WebSockets with text frames.");
    }
    const auto id = TextMember(reply, "connectionId");
    const auto version = reply.find("negotiateVersion");
    // From version 1 the id is for show and a separate token opens the socket; before that the id
    // does both. With id "a" and token "b+", connection_id() is "a" and the query gets "id=b%2B".
    // A version 1 reply without a token fails.
    const bool tokened = version != reply.end() && version->is_number_integer() && *version >= 1;
    const auto token = tokened ? TextMember(reply, "connectionToken") : id;
    if (!id || !token) return Fail("Negotiation returned no connection id.");
    connection_id = *id;
    url.query = (url.query.empty() ? "" : url.query + "&") + "id=" + EncodeComponent(*token);
    OpenSocket();
  }

  void OpenSocket() {
    link = MakeLink();
    link->Connect(url, options.handshake_timeout, Guarded([this](error_code ec) {
                    if (ec) return Fail("Failed to connect: " + ec.message());
                    link->Upgrade(
                        url, options.handshake_timeout,
                        Guarded([this](error_code ec, unsigned status) {
                          if (ec) {
                            return Fail(status != 0 ? "WebSocket upgrade failed with status code " +
                                                          std::to_string(status)
                                                    : "WebSocket upgrade failed: " + ec.message());
                          }
                          last_received = Clock::now();
                          handshake_deadline = last_received + options.handshake_timeout;
                          // The hub handshake has to be the first record on the socket. Nothing
                          // can overtake it, since Send and Invoke refuse until the state is
                          // Connected.
                          Enqueue(Encode(HandshakeRequest{"json", 1}));
                          Read();
                          ArmTimeout();
                        }));
                  }));
  }

  void Read() {
    link->Read(Guarded([this](error_code ec, std::string text) {
      // What arrives during a close is dropped and no further read starts; the close handshake or
      // its timer calls Finish.
      if (state == State::Disconnecting) return;  // the close ends the attempt
      if (ec) {
        return Fail(ec == websocket::error::closed ? "The server closed the WebSocket."
                                                   : "Connection lost: " + ec.message());
      }
      last_received = Clock::now();
      reader.Append(text);
      // Handlers run by Handle may stop the connection, or see it fail and start it again. The
      // remaining records then belong to an ended attempt and must not be handled, nor may this
      // handler start another read.
      const std::uint64_t mine = attempt;
      while (auto record = reader.Next()) {
        Handle(*record);
        if (mine != attempt || state != State::Connected) return;
      }
      // The WebSocket limit holds for one message only. A record without its separator could grow
      // over many of them, so what the loop leaves over is bounded too.
      if (reader.Buffered() > kMaxMessageBytes)
        return Fail("A message from the server is too long.");
      Read();
    }));
  }

  void Handle(const std::string& record) {
    if (!handshaken) {
      const auto reply = DecodeHandshakeResponse(record);
      if (!reply) return Fail("The handshake response is malformed.");
      if (reply->error) {
        return Fail("Unable to complete handshake with the server due to an error: " +
                    *reply->error);
      }
      // Flag and state change before opened is raised, so its handlers can already Send and
      // Invoke.
      handshaken = true;
      state = State::Connected;
      ArmTimeout();
      ArmPing();
      owner.opened();
      return;
    }
    const auto message = DecodeMessage(record);
    if (!message) return Fail("Received a malformed message from the server.");
    switch (message->type) {
      case MessageType::Invocation:
        Dispatch(*message);
        break;
      case MessageType::Completion:
        Complete(*message);
        break;
      case MessageType::Close:
        BeginClose(message->error ? "Server returned an error on close: " + *message->error : "");
        break;
      default:  // pings only refresh the time-out; streams are not used
        break;
    }
  }

  void Dispatch(const Message& message) {
    // The server waits for a result that no handler here returns.
    if (message.invocation_id) {
      // Answered before the handlers run and even when there are none, so the server's wait ends
      // in either case.
      Enqueue(Encode(
          Message::CompletionError(*message.invocation_id, "Client didn't provide a result.")));
    }
    const auto it = handlers.find(message.target);
    if (it == handlers.end()) return;
    const std::vector<Handler> targets = it->second;  // a handler may add handlers
    // Runs the whole copied list: a handler that stops the connection does not keep the later ones
    // from being called.
    for (const Handler& handler : targets) handler(message.arguments);
  }

  void Complete(const Message& message) {
    // The id is there because DecodeMessage refuses a completion without one. An id that is not
    // open, such as one completed before, is ignored.
    const auto it = open_invocations.find(*message.invocation_id);
    if (it == open_invocations.end()) return;
    // Taken out of the map before it is called, so a close that follows cannot complete the same
    // invocation twice.
    Completion done = std::move(it->second);
    open_invocations.erase(it);
    if (done) done(InvokeResult{message.result, message.error});
  }

  void Enqueue(std::string record) {
    outbox.push_back(std::move(record));
    // Every record pushes the next ping back, not just pings.
    last_sent = Clock::now();
    // With a write under way its handler picks this record up, which keeps the order and the rule
    // of one write at a time.
    if (!writing) WriteNext();
  }

  void WriteNext() {
    if (outbox.empty()) {
      writing = false;
      // Reached only with the queue empty, so the close frame goes out behind every record queued
      // before it.
      if (std::exchange(close_after_writes, false)) CloseLink();
      return;
    }
    writing = true;
    std::string next = std::move(outbox.front());
    outbox.pop_front();
    link->Write(std::move(next), Guarded([this](error_code ec) {
                  if (!ec) return WriteNext();
                  if (state == State::Disconnecting) return Finish(close_reason);
                  Fail("Failed to send: " + ec.message());
                }));
  }

  void ArmPing() {
    // With an interval of zero the deadline below would already have passed each time, and ping
    // would follow ping.
    if (!Enabled(options.keep_alive_interval)) return;
    // Sending does not move the timer; it looks again when it fires. With 15 s and a message at
    // second 10, the timer set at 0 fires at 15, finds 25 not yet reached, sends nothing and waits
    // until 25.
    ping_timer.expires_at(last_sent + options.keep_alive_interval);
    ping_timer.async_wait(Guarded([this](error_code ec) {
      if (ec || state != State::Connected) return;
      if (Clock::now() >= last_sent + options.keep_alive_interval) Enqueue(Encode(Message::Ping()));
      ArmPing();
    }));
  }

  // Fixed while the handshake is open, so a server that trickles bytes cannot stretch it;
  // afterwards each message received moves it.
  Clock::time_point Deadline() const {
    return handshaken ? last_received + options.server_timeout : handshake_deadline;
  }

  void ArmTimeout() {
    if (handshaken && !Enabled(options.server_timeout)) return;
    // Setting the expiry cancels a wait still pending on this timer, whose handler then returns on
    // its error.
    timeout_timer.expires_at(Deadline());
    timeout_timer.async_wait(Guarded([this](error_code ec) {
      if (ec || (state != State::Connecting && state != State::Connected)) return;
      // Messages only move last_received. With 30 s and a message at second 20, the timer fires at
      // 30, finds the deadline at 50 and waits again.
      if (Clock::now() < Deadline()) return ArmTimeout();
      Fail(handshaken ? "Server timeout elapsed without receiving a message from the server."
                      : "The hub handshake timed out.");
    }));
  }

  // A clean close: the queued messages go out, then the WebSocket close handshake.
  void BeginClose(std::string reason) {
    if (!reason.empty()) owner.error(reason);
    if (state != State::Connected) return;  // the error handler stopped or failed it
    state = State::Disconnecting;
    // Stored because the end may come from the close handshake, a failed write or the timer, and
    // each passes this reason to Finish.
    close_reason = std::move(reason);
    ping_timer.cancel();
    // A peer that stops reading cannot hold the close open.
    timeout_timer.expires_after(options.handshake_timeout);
    timeout_timer.async_wait(Guarded([this](error_code ec) {
      if (!ec) Finish(close_reason);
    }));
    // When no write is under way the outbox is empty too, as Enqueue starts writing at once.
    if (writing) {
      close_after_writes = true;
    } else {
      CloseLink();
    }
  }

  void CloseLink() {
    // The result does not matter: the attempt ends whether or not the peer answered the close.
    link->Close(Guarded([this](error_code) { Finish(close_reason); }));
  }

  // A handler of error may call Stop. Finish still ends the attempt at once with this reason, and
  // the ending that Stop arranged has become stale, so closed is raised once.
  void Fail(const std::string& reason) {
    if (state == State::Disconnected) return;
    owner.error(reason);
    Finish(reason);
  }

  // Takes a copy because close_reason is passed in, and a handler that calls Start clears it.
  void Finish(std::string reason) {
    if (state == State::Disconnected) return;
    // Must come before Abort, so that the handlers Abort ends are already stale and do not report
    // a lost connection.
    ++attempt;
    if (link) link->Abort();
    link.reset();
    ping_timer.cancel();
    timeout_timer.cancel();
    state = State::Disconnected;
    outbox.clear();
    // The aborted write's handler no longer runs to reset this; left true, the next attempt would
    // queue its handshake and never send it.
    writing = false;
    close_after_writes = false;
    // The map is emptied before the first completion runs, so nothing a completion does can
    // disturb this loop.
    for (auto& [id, done] : std::exchange(open_invocations, {})) {
      if (done)
        done(InvokeResult{std::nullopt,
                          "Invocation canceled due to the underlying connection being closed."});
    }
    owner.closed(reason);
  }

  void Stop() {
    if (state == State::Connected) return BeginClose("");
    if (state != State::Connecting) return;
    // Nothing is open yet: drop the attempt and report the close from Poll.
    ++attempt;
    if (link) link->Abort();
    link.reset();
    timeout_timer.cancel();
    state = State::Disconnecting;
    // Wrapped after the attempt was bumped, so this handler is the current one and the abandoned
    // ones are not. Until it runs the state is Disconnecting and Start returns false.
    asio::post(io, Guarded([this] { Finish(""); }));
  }

  bool Start() {
    if (state != State::Disconnected) return false;
    state = State::Connecting;
    connection_id.clear();
    handshaken = false;
    // Drops a record cut off by the last close, which would otherwise be glued to the front of the
    // new handshake response.
    reader = RecordReader();
    close_reason.clear();
    asio::post(io, Guarded([this] { Begin(); }));
    return true;
  }
};

Connection::Connection(std::string url) : Connection(std::move(url), Options()) {}

Connection::Connection(std::string url, Options options, std::shared_ptr<Loop> loop)
    : impl_(std::make_shared<Impl>(*this, std::move(url), options, std::move(loop))) {}

Connection::~Connection() = default;

bool Connection::Start() { return impl_->Start(); }

void Connection::Stop() { impl_->Stop(); }

void Connection::Poll() { impl_->loop->Poll(); }

Connection::State Connection::state() const { return impl_->state; }

const std::string& Connection::connection_id() const { return impl_->connection_id; }

// Allowed in any state. The target is matched exactly, case included, and a repeated call adds a
// handler rather than replacing one.
void Connection::On(const std::string& target, Handler handler) {
  impl_->handlers[target].push_back(std::move(handler));
}

bool Connection::Send(std::string target, nlohmann::json arguments) {
  // A single argument needs its array too: [5] is sent, a bare 5 is refused.
  if (impl_->state != State::Connected || !arguments.is_array()) return false;
  impl_->Enqueue(Encode(Message::Invocation(std::move(target), std::move(arguments))));
  return true;
}

bool Connection::Invoke(std::string target, nlohmann::json arguments, Completion done) {
  if (impl_->state != State::Connected || !arguments.is_array()) return false;
  std::string id = std::to_string(++impl_->last_invocation_id);
  // The map gets a copy of the id because the message below takes the original. An empty done is
  // accepted; Complete and Finish both test for it.
  impl_->open_invocations.emplace(id, std::move(done));
  impl_->Enqueue(
      Encode(Message::Invocation(std::move(target), std::move(arguments), std::move(id))));
  return true;
}

}  // namespace hub
