#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "src/net/protocol_serializer.h"
#include "tests/net/wire_test_support.h"

// Our encodings as msgpack-cxx, an independent implementation, reads them.
// Each throws when msgpack-cxx cannot read `bytes` as exactly one value.
namespace oracle {

// A one-line text of the value: maps with their keys in order, floats with
// their width, timestamps as microseconds since 1970.
std::string Describe(const wire_test::Bytes& bytes);

// The keys of the map that `bytes` holds, in wire order; for a union value
// [key, map], the keys of its map.
std::vector<std::string> Keys(const wire_test::Bytes& bytes);

// A new T through the program's codec registry: msgpack-cxx reads a map of
// `entries` keys, under the one-byte header up to 15 and the 16-bit one above.
template <class T>
void ExpectEntries(std::size_t entries) {
  const auto encoded = Shared::ProtocolSerializer::Serialize<T>(T{});
  ASSERT_TRUE(encoded.ok()) << T::kTypeName;
  const wire_test::Bytes& bytes = encoded.value();
  EXPECT_EQ(Keys(bytes).size(), entries) << T::kTypeName;
  const wire_test::Bytes header = entries <= 15 ? wire_test::Bytes{static_cast<std::uint8_t>(0x80 + entries)}
                                                : wire_test::Bytes{0xDE, static_cast<std::uint8_t>(entries >> 8),
                                                                   static_cast<std::uint8_t>(entries)};
  EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin())) << T::kTypeName;
}

}  // namespace oracle
