#pragma once

#include <optional>
#include <span>
#include <utility>

#include "devserver/post_server.h"
#include "devserver/replies.h"
#include "src/net/protocol_serializer.h"

// What the devserver's login-server answers share: the request of a post,
// decoded with the client's own codecs, and the stamped answer or refusal.
namespace devserver {

template <class T>
std::optional<T> Decoded(const ReceivedPost& post) {
  auto decoded = Shared::ProtocolSerializer::Deserialize<T>(std::span(post.body));
  if (!decoded) return std::nullopt;
  return std::move(decoded.value());
}

template <class T>
PostAnswer Answer(T reply) {
  reply.server_time = ServerNow();
  return PostAnswer::Of(std::move(reply));
}

template <class TAck>
PostAnswer Refuse(Shared::eError error) {
  return Answer(TAck(engine::DateTime(), error));
}

}  // namespace devserver
