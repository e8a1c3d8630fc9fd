#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "src/net/http_process.h"
#include "src/net/network_ui.h"

namespace zarvo::vrell::Network {

// The client of the manager and login servers. Each request is the
// MessagePack record of its type posted to its role's base address followed
// by its path; each answer is an HttpActionResult whose first reply answers
// it. Any number of requests may be in flight; nothing is retried.
class HttpClient : public engine::Component {
 public:
  template <class TAck>
  using PostCallback = std::function<void(const std::string& error, TAck& ack, Shared::HttpActionResult& rest)>;
  template <class TAck>
  using SendCallback = std::function<void(const std::string& error, TAck& ack)>;

  // The shared instance, set when the component wakes.
  static inline engine::Handle<HttpClient> client;

  void Initialize(const std::vector<std::pair<Shared::eServer, std::string>>& hosts) { road_.Initialize(hosts); }
  void SetAddress(const std::pair<Shared::eServer, std::string>& host) { road_.SetAddress(host); }
  // The base address of each role.
  const std::map<Shared::eServer, std::string>& remote_hosts() const { return road_._remote_hosts; }

  // Sends behind the loading cover. A failed transfer reaches the callback as
  // an empty TAck with `error` Net_500 and the transfer's error text.
  template <class TReq, class TAck>
  void Post(TReq req, PostCallback<TAck> callback) {
    NetworkUi::Current().ShowLoading();
    road_.Start<TReq, TAck>(*this, std::move(req),
                            [this, callback = std::move(callback)](const std::string& error, TAck& ack,
                                                                   Shared::HttpActionResult& rest) {
                              NetworkUi::Current().CloseLoading();
                              NetErrorCheck(error);
                              if (callback) callback(error, ack, rest);
                            });
  }
  // Post with the shared client; without one, the callback gets the answer of
  // a failed transfer at once.
  template <class TReq, class TAck>
  static void PostOrFail(TReq req, PostCallback<TAck> callback) {
    if (client) {
      client->Post<TReq, TAck>(std::move(req), std::move(callback));
      return;
    }
    TAck failed;
    failed.error = Shared::eError::Net_500;
    Shared::HttpActionResult rest;
    if (callback) callback("no HTTP client", failed, rest);
  }

  // The same road without the loading cover and without the other replies.
  template <class TReq, class TAck>
  void Send(TReq req, SendCallback<TAck> callback) {
    road_.Start<TReq, TAck>(*this, std::move(req),
                            [this, callback = std::move(callback)](const std::string& error, TAck& ack,
                                                                   Shared::HttpActionResult&) {
                              NetErrorCheck(error);
                              if (callback) callback(error, ack);
                            });
  }

  // A failed transfer closes the loading cover.
  void NetErrorCheck(const std::string& error);

 protected:
  void Awake() override { client = this; }
  void Update() override { road_.Poll(); }

 private:
  HttpRoad road_;
};

}  // namespace zarvo::vrell::Network
