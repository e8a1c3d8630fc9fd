/*
 * Runs the server side of hub connections over WebSockets. Negotiate hands out a one-use token,
 * Claim turns it into a connection id when the upgrade arrives, and Accept gives that id to a
 * Session, which reads records, settles the handshake and passes invocations to the handlers.
 * Outgoing calls are posted to the io_context, so sessions and their table are touched on the
 * server's thread alone. Records leave through a queue with one write in flight, and a session
 * ends through End, which reports the disconnect, or through Abort, which does not.
 */
#include "devserver/net/hub_endpoint.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <random>
#include <utility>

#include "platform/hub/message.h"

namespace devserver {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using boost::system::error_code;
using nlohmann::json;

constexpr std::size_t kMaxMessageBytes = 16u << 20;
constexpr std::chrono::seconds kCloseTimeout{5};
// The most that waiting records are joined into for one message.
constexpr std::size_t kJoinedBytes = 64u << 10;

// Four 32-bit draws give eight digits each, 32 in all. The lowest four bits come first, so a draw
// of 0x1234ABCD adds "dcba4321".
std::string RandomToken() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device random;
  std::string token;
  for (int i = 0; i < 4; ++i) {
    std::uint32_t bits = random();
    for (int j = 0; j < 8; ++j, bits >>= 4) token += kHex[bits & 0x0F];
  }
  return token;
}

// The first match wins and its value is returned as it stands, not percent-decoded: "a=1&id=x"
// gives "x" for "id". The result points into the query, so it must not outlive it.
std::optional<std::string_view> QueryValue(std::string_view query, std::string_view key) {
  while (!query.empty()) {
    const auto end = query.find('&');
    const std::string_view pair = query.substr(0, end);
    const auto eq = pair.find('=');
    if (pair.substr(0, eq) == key) {
      return eq == pair.npos ? std::string_view() : pair.substr(eq + 1);
    }
    if (end == query.npos) break;
    query.remove_prefix(end + 1);
  }
  return std::nullopt;
}

bool Enabled(std::chrono::milliseconds interval) { return interval.count() > 0; }

}  // namespace

// One hub connection; lives while its handlers are pending.
class HubEndpoint::Session : public std::enable_shared_from_this<Session> {
 public:
  Session(HubEndpoint& hub, tcp::socket socket, std::string id)
      : hub_(hub),
        ws_(std::move(socket)),
        id_(std::move(id)),
        ping_timer_(ws_.get_executor()),
        timeout_timer_(ws_.get_executor()) {}

  void Start(beast::http::request<beast::http::string_body> request) {
    request_ = std::move(request);
    // The five seconds bound the opening and closing handshakes. Beast's idle time-out and pings
    // are off because ping_timer_ and timeout_timer_ do that work at the level of hub records.
    ws_.set_option(
        websocket::stream_base::timeout{kCloseTimeout, websocket::stream_base::none(), false});
    ws_.read_message_max(kMaxMessageBytes);
    ws_.text(true);
    // The captured pointer keeps the session alive until the handler runs, even when the table has
    // let go of it. The other asynchronous calls do the same.
    ws_.async_accept(request_, [self = shared_from_this()](error_code ec) {
      if (ec) return self->End("upgrade failed: " + ec.message());
      self->last_received_ = Clock::now();
      self->Read();
      self->ArmTimeout();
    });
  }

  // Beast allows one pending write at a time, so a record waits in the outbox while writing_ is
  // set. The time is taken at queueing, which also puts off the next ping.
  void Send(std::string record) {
    if (closing_ || ended_) return;
    outbox_.push_back(std::move(record));
    last_sent_ = Clock::now();
    if (!writing_) WriteNext();
  }

  void CloseWith(std::optional<std::string> error) {
    if (closing_ || ended_) return;
    close_reason_ = error ? "closed by the server: " + *error : "closed by the server";
    // This must come before closing_ is set, because Send drops whatever follows. WriteNext closes
    // the socket once the outbox is empty, so the client gets this record first.
    Send(hub::Encode(hub::Message::Close(std::move(error))));
    closing_ = true;
    if (!writing_) CloseSocket();
  }

  // Ends the connection without telling the handlers (the server is stopping).
  void Abort() {
    // Set before Cancel, so that the handlers it wakes return without calling on_disconnected_.
    ended_ = true;
    Cancel();
  }

 private:
  void Read() {
    ws_.async_read(buffer_,
                   [self = shared_from_this()](error_code ec, std::size_t) { self->OnRead(ec); });
  }

  void OnRead(error_code ec) {
    if (ended_) return;
    if (ec) {
      // While closing, a failed read is the expected outcome, so the stored reason is reported
      // instead of the error.
      return End(closing_                         ? close_reason_
                 : ec == websocket::error::closed ? "closed by the client"
                                                  : "connection lost: " + ec.message());
    }
    last_received_ = Clock::now();
    // A message may carry several records or only part of one; the reader keeps an unfinished tail
    // for the next message.
    reader_.Append(beast::buffers_to_string(buffer_.data()));
    buffer_.consume(buffer_.size());
    // A session keeps no more room than a small request needs.
    if (buffer_.capacity() > hub::RecordReader::kKeptBytes) buffer_.shrink_to_fit();
    while (auto record = reader_.Next()) {
      Handle(*record);
      if (ended_ || closing_) break;
    }
    // read_message_max limits a single message. This check limits a record spread over many, which
    // could otherwise grow without end.
    if (reader_.Buffered() > kMaxMessageBytes) return End("message too long");
    Read();  // also while closing: the close handshake needs a pending read
  }

  // The first record has to be the handshake. Later types not named here, such as pings, need no
  // action: OnRead has already renewed last_received_.
  void Handle(const std::string& record) {
    if (!handshaken_) return Handshake(record);
    const auto message = hub::DecodeMessage(record);
    if (!message) return CloseWith("Connection closed with an error. Invalid message.");
    if (message->type == hub::MessageType::Invocation) {
      if (hub_.on_invocation_) {
        hub_.on_invocation_(
            HubInvocation{id_, message->target, message->arguments, message->invocation_id});
      }
    } else if (message->type == hub::MessageType::Close) {
      End("closed by the client");
    }
  }

  void Handshake(const std::string& record) {
    const auto request = hub::DecodeHandshakeRequest(record);
    if (!request) return End("malformed handshake");
    std::optional<std::string> error;
    if (request->protocol != "json") {
      error = "The protocol '" + request->protocol + "' is not supported.";
    } else if (request->version != 1) {
      error = "The server does not support version " + std::to_string(request->version) +
              " of the 'json' protocol.";
    }
    // The response goes out on success and on refusal. It is queued before on_connected_ runs, so
    // anything that handler sends comes after it.
    Send(hub::Encode(hub::HandshakeResponse{error}));
    // The response already carries the error, so no close message follows. handshaken_ stays
    // false, and End will not report a disconnect for a connection that was never announced.
    if (error) {
      close_reason_ = *error;
      closing_ = true;
      if (!writing_) CloseSocket();
      return;
    }
    handshaken_ = true;
    ArmPing();
    if (hub_.on_connected_) hub_.on_connected_(id_);
  }

  void WriteNext() {
    if (outbox_.empty()) {
      writing_ = false;
      if (closing_) CloseSocket();
      return;
    }
    writing_ = true;
    // asio::buffer only refers to the bytes, so out_ must stay unchanged until the write
    // completes. With records of 40, 20 and 10 KiB waiting, the first two go out together and the
    // third waits; one above 64 KiB goes alone.
    out_ = std::move(outbox_.front());
    outbox_.pop_front();
    // Records end with their separator, so those waiting go out in one
    // message: a client that is busy reads one frame for them, not many.
    while (!outbox_.empty() && out_.size() + outbox_.front().size() <= kJoinedBytes) {
      out_ += outbox_.front();
      outbox_.pop_front();
    }
    ws_.async_write(asio::buffer(out_), [self = shared_from_this()](error_code ec, std::size_t) {
      if (self->ended_) return;
      if (ec) return self->End("send failed: " + ec.message());
      self->WriteNext();
    });
  }

  // The error is ignored: whether the client answers the close or the handshake times out, the
  // session ends with the stored reason.
  void CloseSocket() {
    ws_.async_close(websocket::close_code::normal,
                    [self = shared_from_this()](error_code) { self->End(self->close_reason_); });
  }

  // Send does not move the timer; the handler checks the silence when it fires. Armed at 0 s for
  // 15 s with a record sent at 10 s, it fires at 15 s, sends nothing and is armed again for 25 s.
  void ArmPing() {
    if (!Enabled(hub_.keep_alive_)) return;
    ping_timer_.expires_at(last_sent_ + hub_.keep_alive_);
    ping_timer_.async_wait([self = shared_from_this()](error_code ec) {
      if (ec || self->ended_ || self->closing_) return;
      if (Clock::now() >= self->last_sent_ + self->hub_.keep_alive_) {
        self->Send(hub::Encode(hub::Message::Ping()));
      }
      self->ArmPing();
    });
  }

  // Works like ArmPing but on received data. It starts right after the upgrade, so a client that
  // never sends its handshake is dropped too.
  void ArmTimeout() {
    if (!Enabled(hub_.client_timeout_)) return;
    timeout_timer_.expires_at(last_received_ + hub_.client_timeout_);
    timeout_timer_.async_wait([self = shared_from_this()](error_code ec) {
      if (ec || self->ended_) return;
      if (Clock::now() < self->last_received_ + self->hub_.client_timeout_) {
        return self->ArmTimeout();
      }
      self->End("client timeout");
    });
  }

  void Cancel() {
    ping_timer_.cancel();
    timeout_timer_.cancel();
    beast::get_lowest_layer(ws_).close();
  }

  void End(const std::string& reason) {
    if (ended_) return;
    ended_ = true;
    Cancel();
    // Erasing the table entry may drop the last other reference, while id_ is still needed for the
    // handler below.
    const auto keep = shared_from_this();
    hub_.sessions_.erase(id_);
    if (handshaken_ && hub_.on_disconnected_) hub_.on_disconnected_(id_, reason);
  }

  HubEndpoint& hub_;
  websocket::stream<beast::tcp_stream> ws_;
  const std::string id_;
  beast::http::request<beast::http::string_body> request_;
  // Both timers run on the stream's executor, so their handlers never overlap with the reads and
  // writes.
  asio::steady_timer ping_timer_;
  asio::steady_timer timeout_timer_;
  beast::flat_buffer buffer_;
  hub::RecordReader reader_;
  std::deque<std::string> outbox_;
  std::string out_;
  bool writing_ = false;
  bool handshaken_ = false;
  bool closing_ = false;
  bool ended_ = false;
  std::string close_reason_;
  Clock::time_point last_sent_ = Clock::now();
  Clock::time_point last_received_ = Clock::now();
};

HubEndpoint::HubEndpoint(asio::io_context& io, std::string path)
    : io_(io), path_(std::move(path)) {}

HubEndpoint::~HubEndpoint() = default;

void HubEndpoint::SetKeepAliveInterval(std::chrono::milliseconds interval) {
  keep_alive_ = interval;
}

void HubEndpoint::SetClientTimeout(std::chrono::milliseconds timeout) { client_timeout_ = timeout; }

void HubEndpoint::OnConnected(ConnectedHandler handler) { on_connected_ = std::move(handler); }

void HubEndpoint::OnInvocation(InvocationHandler handler) { on_invocation_ = std::move(handler); }

void HubEndpoint::OnDisconnected(DisconnectedHandler handler) {
  on_disconnected_ = std::move(handler);
}

// The connection is looked up when the posted work runs, not when it is queued, so one that ended
// in between is simply not found.
void HubEndpoint::Post(const std::string& connection_id, std::string record) {
  asio::post(io_, [this, connection_id, record = std::move(record)]() mutable {
    if (const auto it = sessions_.find(connection_id); it != sessions_.end()) {
      it->second->Send(std::move(record));
    }
  });
}

void HubEndpoint::Invoke(const std::string& connection_id, std::string target, json arguments) {
  Post(connection_id,
       hub::Encode(hub::Message::Invocation(std::move(target), std::move(arguments))));
}

void HubEndpoint::Complete(const std::string& connection_id, std::string invocation_id,
                           json result) {
  Post(connection_id,
       hub::Encode(hub::Message::Completion(std::move(invocation_id), std::move(result))));
}

void HubEndpoint::CompleteWithError(const std::string& connection_id, std::string invocation_id,
                                    std::string error) {
  Post(connection_id,
       hub::Encode(hub::Message::CompletionError(std::move(invocation_id), std::move(error))));
}

void HubEndpoint::Close(const std::string& connection_id, std::optional<std::string> error) {
  asio::post(io_, [this, connection_id, error = std::move(error)]() mutable {
    if (const auto it = sessions_.find(connection_id); it != sessions_.end()) {
      it->second->CloseWith(std::move(error));
    }
  });
}

std::string HubEndpoint::Negotiate() {
  const std::string id = RandomToken();
  const std::string token = RandomToken();
  // The entry stays until an upgrade claims the token or Shutdown clears the table.
  tokens_[token] = id;
  const json reply = {
      {"negotiateVersion", 1},
      {"connectionId", id},
      {"connectionToken", token},
      {"availableTransports",
       json::array({{{"transport", "WebSockets"}, {"transferFormats", json::array({"Text"})}}})},
  };
  return reply.dump();
}

std::optional<std::string> HubEndpoint::Claim(std::string_view query) {
  const auto token = QueryValue(query, "id");
  if (!token) return RandomToken();  // a client that skipped negotiation
  const auto it = tokens_.find(std::string(*token));
  if (it == tokens_.end()) return std::nullopt;
  std::string id = std::move(it->second);
  // A token works once: a second upgrade that presents it gets nothing.
  tokens_.erase(it);
  return id;
}

void HubEndpoint::Accept(tcp::socket socket, beast::http::request<beast::http::string_body> request,
                         std::string connection_id) {
  auto session = std::make_shared<Session>(*this, std::move(socket), connection_id);
  sessions_[connection_id] = session;
  session->Start(std::move(request));
}

void HubEndpoint::Shutdown() {
  // The table is emptied before the loop. Each session then lives on only until its cancelled
  // handlers have run.
  for (auto& [id, session] : std::exchange(sessions_, {})) session->Abort();
  tokens_.clear();
}

}  // namespace devserver
