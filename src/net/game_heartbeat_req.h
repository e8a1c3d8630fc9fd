#pragma once

#include "src/net/request_base.h"

namespace Shared {

// Keeps a hub connection alive; no reply is awaited.
struct Game_HeartbeatReq final : HubRequestOf<"Game_HeartbeatReq", eProtocolType::Game_HeartbeatReq> {};

}  // namespace Shared
