#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "src/net/protocol_serializer.h"
#include "tests/net/wire_test_support.h"

// Round trips through the client's serializer, failing the test on an error.
namespace wire_test {

template <class T>
Bytes Encode(const MessagePack::WireValue<T>& value) {
  auto bytes = Shared::ProtocolSerializer::Serialize<T>(value);
  EXPECT_TRUE(bytes.ok()) << MessagePack::WireName<T>();
  return bytes.ok() ? bytes.value() : Bytes{};
}

template <class T>
MessagePack::WireValue<T> Decode(const Bytes& bytes) {
  auto decoded = Shared::ProtocolSerializer::Deserialize<T>(bytes);
  EXPECT_TRUE(decoded.ok()) << decoded.error().message;
  return decoded.ok() ? std::move(decoded.value()) : MessagePack::WireValue<T>{};
}

// The keys of a record: its base's, then its own.
using Keys = std::vector<std::string>;
inline Keys Cat(std::initializer_list<Keys> parts) {
  Keys keys;
  for (const Keys& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

}  // namespace wire_test
