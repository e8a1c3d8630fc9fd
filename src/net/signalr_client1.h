#pragma once

#include <memory>
#include <string>

#include "src/net/signalr_client.h"

// A load-test bot's hub client: no development addresses and no NetClose;
// replies may arrive under a client method named after their type, and a
// lost connection also shows a warning.
class SignalrClient1 : private SignalrClient {
 public:
  using SignalrClient::AddCallback_ForMsgPack;
  using SignalrClient::Event_OnClosed;
  using SignalrClient::Event_OnConnected;
  using SignalrClient::IsClosed;
  using SignalrClient::MsgPackCallback;
  using SignalrClient::NetStart;
  using SignalrClient::Poll;
  using SignalrClient::Send;

  // Installs the codec chain first, unless it is in use already.
  void Init(const std::string& address, std::shared_ptr<hub::Loop> loop = nullptr);

  // Binds the client method named after the reply type.
  template <class TAck>
  void AddCallback_ForMsgPack(MsgPackCallback callback) {
    SignalrClient::AddCallback_ForMsgPack(std::string(TAck::kTypeName), std::move(callback));
  }

 private:
  void OnConnectionClosed() override;
};
