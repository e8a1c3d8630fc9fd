#pragma once

#include <cstdint>

namespace pack {

// An instant as the MessagePack timestamp extension (type -1) carries it.
struct Timestamp {
  std::int64_t seconds = 0;       // since 1970-01-01T00:00:00Z
  std::uint32_t nanoseconds = 0;  // below 1'000'000'000

  friend bool operator==(const Timestamp&, const Timestamp&) = default;
};

}  // namespace pack
