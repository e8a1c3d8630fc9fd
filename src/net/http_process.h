#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/http/client.h"
#include "src/net/e_server.h"
#include "src/net/http_action_result.h"
#include "src/net/network_info.h"
#include "src/net/protocol_serializer.h"
#include "src/net/uri_attribute.h"

namespace zarvo::vrell::Network {

// The HTTP request routine and its reply operations.
class HttpProcess {
 public:
  // Every request ends in exactly one call, always with a reply of type TAck:
  // the error text (empty when the server answered), the reply, and the
  // server's other replies.
  template <class TAck>
  using Completion = std::function<void(const std::string& error, TAck& ack, Shared::HttpActionResult& rest)>;

  // Removes and returns the first reply; none when there is none.
  static std::unique_ptr<Shared::ActionResultBase> PopResponse(Shared::HttpActionResult& result);

  // Posts the request's own encoding to `url` and waits for the answer.
  template <class TReq, class TAck>
  static engine::Routine Post(http::Client& transport, std::string url, TReq req, Completion<TAck> done);

  // An empty TAck carrying `error`, for a request that got no usable reply.
  template <class TAck>
  static void Fail(const Completion<TAck>& done, const std::string& reason,
                   Shared::eError error = Shared::eError::Net_500) {
    TAck ack;
    ack.error = error;
    Shared::HttpActionResult rest;
    done(reason, ack, rest);
  }

 private:
  template <class TAck>
  static void Deliver(std::span<const std::uint8_t> body, const Completion<TAck>& done);
};

// The road both HTTP clients share: the host table, the request counter, the
// session stamp and the request routine.
class HttpRoad {
 public:
  // Replaces the host table; a base address ends with "/".
  void Initialize(const std::vector<std::pair<Shared::eServer, std::string>>& hosts);
  void SetAddress(const std::pair<Shared::eServer, std::string>& host);

  // Numbers and stamps the request, then runs its routine on `owner`.
  template <class TReq, class TAck>
  void Start(engine::Component& owner, TReq req, HttpProcess::Completion<TAck> done);

  // Moves the transfers on; their completions arrive from here.
  void Poll() { transport_.Poll(); }

  // The number of the next request, counting every request of the client.
  std::int32_t _req_seq = 0;
  std::map<Shared::eServer, std::string> _remote_hosts;

 private:
  http::Client transport_;
};

template <class TReq, class TAck>
engine::Routine HttpProcess::Post(http::Client& transport, std::string url, TReq req, Completion<TAck> done) {
  auto body = Shared::ProtocolSerializer::Serialize<TReq>(req);
  if (!body) {
    Fail(done, body.error().message);
    co_return;
  }
  engine::Completion<http::Response> answer;
  transport.Post(std::move(url), std::move(body.value()), "application/octet-stream",
                 [answer](http::Response response) { answer.Complete(std::move(response)); });
  const http::Response& response = co_await answer;
  if (!response.Ok()) {
    // No answer, or an error status of any kind: the clock is not touched.
    Fail(done, response.error);
    co_return;
  }
  Deliver(std::span<const std::uint8_t>(response.body), done);
}

template <class TAck>
void HttpProcess::Deliver(std::span<const std::uint8_t> body, const Completion<TAck>& done) {
  auto decoded = Shared::ProtocolSerializer::Deserialize<Shared::HttpActionResult>(body);
  if (!decoded) return Fail(done, "the reply did not decode: " + decoded.error().message);
  Shared::HttpActionResult& rest = decoded.value();
  const std::unique_ptr<Shared::ActionResultBase> first = PopResponse(rest);
  if (!first) return Fail(done, "the reply holds no reply");
  NetworkInfo::Instance().SetServerTime(*first);
  if (auto* ack = dynamic_cast<TAck*>(first.get())) return done({}, *ack, rest);
  // Another type in first place (an ErrorAck, say): the caller still gets its
  // own type, with that reply's error, or the transfer failure when it has none.
  TAck ack;
  ack.error = first->error != Shared::eError::None ? first->error : Shared::eError::Net_500;
  done(first->error != Shared::eError::None ? std::string() : "the reply is " + Shared::ToString(first->protocol_type()),
       ack, rest);
}

template <class TReq, class TAck>
void HttpRoad::Start(engine::Component& owner, TReq req, HttpProcess::Completion<TAck> done) {
  static constexpr auto uri = Shared::UriAttribute::GetUri<TReq>();
  static_assert(uri.has_value(), "an HTTP request type needs a path in kRequestPaths");
  req.seq = _req_seq++;
  // The first request of the run goes out before there is a session.
  if (req.seq != 0) {
    const NetworkInfo& info = NetworkInfo::Instance();
    req.session_key = info.session_key;
    req.session_access_token = info.session_access_token;
    req.server_now = info.server_time();
  }
  const auto host = _remote_hosts.find(uri->server);
  if (host == _remote_hosts.end()) {
    return HttpProcess::Fail(done, "no base address for the server of " + std::string(TReq::kTypeName));
  }
  owner.StartCoroutine(
      HttpProcess::Post<TReq, TAck>(transport_, host->second + std::string(uri->uri), std::move(req), std::move(done)));
}

}  // namespace zarvo::vrell::Network
