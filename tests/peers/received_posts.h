#pragma once

#include <span>
#include <string>
#include <vector>

#include "devserver/post_server.h"
#include "src/net/protocol_serializer.h"

namespace peers {

// What a server received on a path, each body decoded as T, in arrival
// order; a body that does not decode as T is left out.
template <class T>
std::vector<T> ReceivedOn(const devserver::PostServer& server, const std::string& path) {
  std::vector<T> received;
  for (const auto& post : server.Posts()) {
    if (post.path != path) continue;
    auto decoded = Shared::ProtocolSerializer::Deserialize<T>(std::span(post.body));
    if (decoded) received.push_back(std::move(decoded.value()));
  }
  return received;
}

}  // namespace peers
