#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/net/action_result_base.h"
#include "src/net/field.h"

namespace devserver {

// Replies and notifications as the servers send them: reply-union values.
using Replies = std::vector<std::unique_ptr<Shared::ActionResultBase>>;

template <class... T>
Replies MakeReplies(T... acks) {
  Replies replies;
  (replies.push_back(std::make_unique<T>(std::move(acks))), ...);
  return replies;
}

// The servers' clock, for the server_time of what they send.
engine::DateTime ServerNow();

// One reply-union value, encoded with the client's own codecs.
MessagePack::ByteString EncodeReply(const std::unique_ptr<Shared::ActionResultBase>& reply);
// An HttpActionResult holding the replies in order.
std::string EncodeHttpResult(Replies replies);

}  // namespace devserver
