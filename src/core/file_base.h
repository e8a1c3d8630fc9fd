#pragma once

#include <cstdint>
#include <span>

namespace zarvo::vrell::Util {

// The scrambling of the binary data files: the first bytes, as many as the
// key is long, are XORed with the key; the rest is stored plain.
class FileBase {
 public:
  // The built-in key (7 ASCII bytes), the same for every reader and writer.
  static std::span<const std::uint8_t> key();
  // XORs bytes[i] with key[i] for every i below both lengths, in place.
  static void setXOR(std::span<std::uint8_t> bytes, std::span<const std::uint8_t> key);
};

}  // namespace zarvo::vrell::Util
