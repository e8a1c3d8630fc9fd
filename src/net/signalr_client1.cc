/*
 * Sets up the codecs before the hub connection is made, and shows a pop-up after the closed event.
 */
#include "src/net/signalr_client1.h"

#include "src/net/codec_registry.h"
#include "src/net/network_ui.h"

void SignalrClient1::Init(const std::string& address, std::shared_ptr<hub::Loop> loop) {
  MessagePack::MessagePackInitializer::Init();
  SignalrClient::Init(address, std::move(loop));
}

void SignalrClient1::OnConnectionClosed() {
  // The base version is not called, so the event is raised here.
  Event_OnClosed.Invoke();
  zarvo::vrell::Network::NetworkUi::Current().ShowSingleWarringPop("알림", "Network On Closed.");
}
