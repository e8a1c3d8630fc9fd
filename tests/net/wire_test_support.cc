#include "tests/net/wire_test_support.h"

#include <cstdio>

#include "src/net/codec_registry.h"

namespace wire_test {

namespace {

// The codec chain goes in before any test runs, as the network info does at
// start-up.
const bool kInstalled = MessagePack::MessagePackInitializer::Init();

}  // namespace

Bytes Hex(std::string_view text) {
  Bytes bytes;
  unsigned value = 0;
  int digits = 0;
  for (const char c : text) {
    if (c == ' ') continue;
    value = value * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    if (++digits == 2) {
      bytes.push_back(static_cast<std::uint8_t>(value));
      value = 0;
      digits = 0;
    }
  }
  return bytes;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
  std::string text;
  char byte[4];
  for (const std::uint8_t b : bytes) {
    std::snprintf(byte, sizeof byte, text.empty() ? "%02X" : " %02X", b);
    text += byte;
  }
  return text;
}

}  // namespace wire_test
