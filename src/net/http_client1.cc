/*
 * Starts with only a Login address; requests for a role without one fail unsent.
 */
#include "src/net/http_client1.h"

#include "src/net/codec_registry.h"

namespace zarvo::vrell::Network {

HttpClient1::HttpClient1() {
  MessagePack::MessagePackInitializer::Init();
  road.Initialize({{Shared::eServer::Login, kLoginAddress}});
}

}  // namespace zarvo::vrell::Network
