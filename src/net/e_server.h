#pragma once

#include <cstdint>

namespace Shared {

// The server roles; the key of the HTTP host table.
enum class eServer : std::int32_t {
  None = 0,
  Gateway = 1,
  Login = 2,
  Game = 3,
  Chat = 4,
  Manager = 5,
};

}  // namespace Shared
