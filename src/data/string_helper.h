#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zarvo::vrell::Data {

// Text comparison and hex text read as numbers. A text that is not hex, or
// does not fit, gives none.
class StringHelper {
 public:
  StringHelper() = delete;

  // Equal texts; with IgnoreCase, letters A to Z match their lower case.
  static bool IsSame(std::string_view s, std::string_view compare, bool IgnoreCase);

  // Hex digits without a prefix or sign, white space around them allowed.
  // Eight digits are the 32-bit pattern, so "FFFFFFFF" is -1.
  static std::optional<std::int32_t> HexStringToDecInt(std::string_view hex);
  static std::optional<std::uint32_t> HexStringToDecUint32(std::string_view hex);
  // The hex digits (no white space) as the bits of an IEEE-754 single.
  static std::optional<float> HexStringToDecFloat(std::string_view hex);
};

}  // namespace zarvo::vrell::Data
