#pragma once

#include "src/net/action_result_base.h"

namespace Shared {

// The generic failure reply: only the base fields.
struct ErrorAck final : ReplyOf<"ErrorAck", eProtocolType::ErrorAck> {
  using ReplyOf::ReplyOf;
};

}  // namespace Shared
