#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Shared {

// Standard Base64 with padding, the JSON form of byte strings.
class Base64 {
 public:
  static std::string Encode(std::span<const std::byte> bytes);
  // Nothing for text that is not padded Base64.
  static std::optional<std::vector<std::byte>> Decode(std::string_view text);
};

}  // namespace Shared
