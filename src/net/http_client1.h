#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/component.h"
#include "src/net/http_process.h"

namespace zarvo::vrell::Network {

// A load-test bot's HTTP client: a plain object whose requests run on a
// component given with each, without the loading cover. The session stamp
// still comes from the client's own network info.
class HttpClient1 {
 public:
  template <class TAck>
  using PostCallback = std::function<void(const std::string& error, TAck& ack, Shared::HttpActionResult& rest)>;
  template <class TAck>
  using SendCallback = std::function<void(const std::string& error, TAck& ack)>;

  static inline const std::string kLoginAddress = "http://127.0.0.1:8891/";

  // Knows the development login server; installs the codec chain unless it is in use.
  HttpClient1();

  template <class TReq, class TAck>
  void Post(engine::Component& owner, TReq req, PostCallback<TAck> callback) {
    road.Start<TReq, TAck>(owner, std::move(req),
                           [callback = std::move(callback)](const std::string& error, TAck& ack,
                                                            Shared::HttpActionResult& rest) {
                             if (callback) callback(error, ack, rest);
                           });
  }
  template <class TReq, class TAck>
  void Send(engine::Component& owner, TReq req, SendCallback<TAck> callback) {
    road.Start<TReq, TAck>(owner, std::move(req),
                           [callback = std::move(callback)](const std::string& error, TAck& ack,
                                                            Shared::HttpActionResult&) {
                             if (callback) callback(error, ack);
                           });
  }

  HttpRoad road;
};

}  // namespace zarvo::vrell::Network
