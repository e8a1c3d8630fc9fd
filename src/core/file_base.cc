/*
 * Holds the key and the XOR that scrambles the head of a data file; applying it a second time
 * restores the plain bytes.
 */
#include "src/core/file_base.h"

#include <algorithm>
#include <array>

namespace zarvo::vrell::Util {

namespace {
constexpr std::array<std::uint8_t, 7> kKey = {'z', 'V', 'r', '3', 'l', 'L', '7'};
}

std::span<const std::uint8_t> FileBase::key() { return kKey; }

void FileBase::setXOR(std::span<std::uint8_t> bytes, std::span<const std::uint8_t> key) {
  const std::size_t count = std::min(bytes.size(), key.size());
  for (std::size_t i = 0; i < count; ++i) bytes[i] ^= key[i];
}

}  // namespace zarvo::vrell::Util
