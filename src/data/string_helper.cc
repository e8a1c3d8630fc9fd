/*
 * Compares text and parses hex independently of the locale, treating only ASCII letters and white
 * space specially. The hex readers share HexDigits, which gathers up to 32 bits, and differ in
 * whether they trim and in how they view those bits.
 */
#include "src/data/string_helper.h"

#include <algorithm>
#include <bit>

namespace zarvo::vrell::Data {

namespace {

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The range from tab to carriage return is ASCII 9 to 13.
constexpr bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<std::uint32_t> HexDigits(std::string_view hex) {
  if (hex.empty()) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : hex) {
    std::uint32_t digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<std::uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<std::uint32_t>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
    // Leading zeros are fine; a ninth significant digit is not.
    if (value > 0x0FFFFFFFu) return std::nullopt;
    // Each digit shifts the earlier ones up four bits: "1F" goes from 1 to 16 + 15 = 31.
    value = (value << 4) | digit;
  }
  return value;
}

}  // namespace

bool StringHelper::IsSame(std::string_view s, std::string_view compare, bool IgnoreCase) {
  if (!IgnoreCase) return s == compare;
  // Texts of different lengths are unequal, and non-ASCII bytes must match exactly.
  return std::ranges::equal(s, compare, [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

std::optional<std::int32_t> StringHelper::HexStringToDecInt(std::string_view hex) {
  const auto value = HexDigits(Trimmed(hex));
  if (!value) return std::nullopt;
  // Keeps the bit pattern, so "FFFFFFFE" gives -2.
  return std::bit_cast<std::int32_t>(*value);
}

std::optional<std::uint32_t> StringHelper::HexStringToDecUint32(std::string_view hex) {
  return HexDigits(Trimmed(hex));
}

std::optional<float> StringHelper::HexStringToDecFloat(std::string_view hex) {
  // Untrimmed, so a surrounding space gives none.
  const auto value = HexDigits(hex);
  if (!value) return std::nullopt;
  // "3F800000" gives 1.0.
  return std::bit_cast<float>(*value);
}

}  // namespace zarvo::vrell::Data
