#pragma once

#include <functional>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "src/net/action_result_base.h"
#include "src/net/network_info1.h"

namespace zarvo::vrell::net {

// A load-test bot's protocol manager. One callback pair serves both hubs;
// replies complete the waiting request through the client methods named
// after their types, and "common" carries only the notifications.
class NetProtocolMgr1 {
 public:
  using AckAction = std::function<void(Shared::ActionResultBase& ack)>;
  using ErrorAction = std::function<void(Shared::eError error)>;

  explicit NetProtocolMgr1(Network::NetworkInfo1& info) : net_info(info) {}

  // As NetProtocolMgr's sends, on the bot's clients and countdowns.
  template <class TReq, class TAck>
  bool Send(TReq req, AckAction success = nullptr, ErrorAction error = nullptr) {
    return Waiting<TReq, TAck>(net_info.game_server.get(), Mute, req, std::move(success), std::move(error),
                               &Network::NetworkInfo1::RefreshHeartbeat);
  }
  template <class TReq>
  bool Send(TReq req) {
    return OneWay(net_info.game_server.get(), Mute, req, &Network::NetworkInfo1::RefreshHeartbeat);
  }
  template <class TReq, class TAck>
  bool ChatSend(TReq req, AckAction success = nullptr, ErrorAction error = nullptr) {
    return Waiting<TReq, TAck>(net_info.chat_server.get(), ChatMute, req, std::move(success), std::move(error),
                               &Network::NetworkInfo1::RefreshHeartbeatChat);
  }
  template <class TReq>
  bool ChatSend(TReq req) {
    return OneWay(net_info.chat_server.get(), ChatMute, req, &Network::NetworkInfo1::RefreshHeartbeatChat);
  }

  template <class T>
  void AddNetNotiEventListener(AckAction handler) {
    dicAckNotiList.try_emplace(typeid(T), std::move(handler));
  }

  // Registered notifications only; failed ones are ignored.
  void OnNotiRoot(Shared::ActionResultBase& ack, bool failed);
  // The reply of the waiting request: the error callback for a failed one,
  // else the success callback.
  void OnAckRoot(Shared::ActionResultBase& ack, bool failed);

  AckAction eventCallback;
  ErrorAction errorCallback;
  std::unordered_map<std::type_index, AckAction> dicAckNotiList;
  bool Mute = false;
  bool ChatMute = false;
  Network::NetworkInfo1& net_info;

 private:
  using Refresh = void (Network::NetworkInfo1::*)();

  template <class TReq, class TAck>
  bool Waiting(SignalrClient1* client, bool& mute, TReq& req, AckAction success, ErrorAction error, Refresh refresh) {
    if (mute || !client || !client->template Send<TReq, TAck>(req)) return false;
    mute = true;
    eventCallback = std::move(success);
    errorCallback = std::move(error);
    (net_info.*refresh)();
    return true;
  }
  template <class TReq>
  bool OneWay(SignalrClient1* client, bool mute, TReq& req, Refresh refresh) {
    if (mute || !client || !client->Send(req)) return false;
    (net_info.*refresh)();
    return true;
  }
};

}  // namespace zarvo::vrell::net
