#include "src/net/base64.h"

#include <array>
#include <cstdint>

namespace Shared {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotBase64 = 0xFF;

constexpr std::array<std::uint8_t, 256> kValues = [] {
  std::array<std::uint8_t, 256> values{};
  values.fill(kNotBase64);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  return values;
}();

}  // namespace

// Both directions size their output once and fill it group by group: every
// hub push carries its values as Base64, so this runs over every byte a
// client receives.
std::string Base64::Encode(std::span<const std::byte> bytes) {
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  const auto* in = reinterpret_cast<const std::uint8_t*>(bytes.data());
  char* out = text.data();
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3, out += 4) {
    const std::uint32_t group = std::uint32_t{in[i]} << 16 | std::uint32_t{in[i + 1]} << 8 | in[i + 2];
    out[0] = kAlphabet[group >> 18];
    out[1] = kAlphabet[(group >> 12) & 0x3F];
    out[2] = kAlphabet[(group >> 6) & 0x3F];
    out[3] = kAlphabet[group & 0x3F];
  }
  if (const std::size_t rest = bytes.size() - i; rest != 0) {
    const std::uint32_t group = std::uint32_t{in[i]} << 16 | (rest == 2 ? std::uint32_t{in[i + 1]} << 8 : 0);
    out[0] = kAlphabet[group >> 18];
    out[1] = kAlphabet[(group >> 12) & 0x3F];
    if (rest == 2) out[2] = kAlphabet[(group >> 6) & 0x3F];
  }
  return text;
}

std::optional<std::vector<std::byte>> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  if (text.empty()) return std::vector<std::byte>();
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t groups = text.size() / 4;
  // Only the last group may be padded, by one or two '='.
  const std::size_t padding = (in[text.size() - 1] == '=') + (in[text.size() - 2] == '=' && in[text.size() - 1] == '=');
  std::vector<std::byte> bytes(groups * 3 - padding);
  std::byte* out = bytes.data();
  // Every digit's value is below 64 and kNotBase64 has the high bit, so one
  // test of the four together finds a character outside the alphabet.
  for (std::size_t g = 0; g + 1 < groups; ++g, in += 4, out += 3) {
    const std::uint32_t a = kValues[in[0]], b = kValues[in[1]], c = kValues[in[2]], d = kValues[in[3]];
    if (((a | b | c | d) & 0x80) != 0) return std::nullopt;
    const std::uint32_t group = a << 18 | b << 12 | c << 6 | d;
    out[0] = static_cast<std::byte>(group >> 16);
    out[1] = static_cast<std::byte>(group >> 8);
    out[2] = static_cast<std::byte>(group);
  }
  std::uint32_t group = 0;
  for (std::size_t j = 0; j < 4; ++j) {
    const std::uint8_t value = j < 4 - padding ? kValues[in[j]] : 0;
    if (value == kNotBase64) return std::nullopt;
    group = (group << 6) | value;
  }
  for (std::size_t j = 0; j < 3 - padding; ++j) out[j] = static_cast<std::byte>(group >> (16 - 8 * j));
  return bytes;
}

}  // namespace Shared
