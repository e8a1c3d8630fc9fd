#pragma once

#include <cstdint>
#include <string>

namespace zarvo::vrell::Ui::Common {

// One banner text and its queue: order 1 is a system notice, served first.
struct BroadcastMessage {
  std::string message;
  std::int32_t order = 0;
};

}  // namespace zarvo::vrell::Ui::Common
