/*
 * Turns hex text into bytes and back, and runs a type's own codec in either direction over a byte
 * buffer without a registry lookup.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/msgpack/reader.h"
#include "platform/msgpack/writer.h"
#include "src/net/codec.h"

namespace wire_test {

using Bytes = std::vector<std::uint8_t>;

// "92 CD 0B B8" -> bytes.
Bytes Hex(std::string_view text);
std::string ToHex(std::span<const std::uint8_t> bytes);

// Straight through a type's codec, for types that only tests declare.
template <class T>
Bytes EncodeWith(const T& value) {
  Bytes bytes;
  pack::Writer writer(bytes);
  MessagePack::Formatter<T>::Serialize(writer, value);
  return bytes;
}

// The offset and the error are filled in whether or not decoding succeeded, so a test can also
// check where a failed read stopped.
template <class T>
struct Decoded {
  bool ok = false;
  T value{};
  std::size_t consumed = 0;
  pack::Error error;
};

template <class T>
Decoded<T> DecodeWith(std::span<const std::uint8_t> bytes) {
  pack::Reader reader(bytes);
  Decoded<T> result;
  result.ok = MessagePack::Formatter<T>::Deserialize(reader, result.value);
  result.consumed = reader.offset();
  result.error = reader.error();
  return result;
}

}  // namespace wire_test
