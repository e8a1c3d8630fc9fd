#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <msgpack.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/msgpack/reader.h"
#include "platform/msgpack/writer.h"
#include "src/net/codec.h"
#include "src/net/messages/e_static_table_group.h"

// Support shared by the table tests: tables built straight from rows, and
// input written by msgpack-cxx, an independent writer, for the decoders.
namespace table_test {

using Bytes = std::vector<std::uint8_t>;
using Packer = msgpack::packer<msgpack::sbuffer>;

template <class TBase, class TSpec>
TBase MakeTable(std::vector<TSpec> rows) {
  return TBase(std::make_shared<const std::vector<TSpec>>(std::move(rows)), 0, Shared::eStaticTableGroup::Common,
               nullptr);
}

inline Bytes ToBytes(const msgpack::sbuffer& buffer) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(buffer.data());
  return Bytes(data, data + buffer.size());
}

// A map of `entries` key/value pairs.
class MapWriter {
 public:
  explicit MapWriter(std::uint32_t entries) { packer_.pack_map(entries); }

  template <class T>
  MapWriter& Entry(const std::string& key, const T& value) {
    packer_.pack(key);
    packer_.pack(value);
    return *this;
  }
  // A list of small numbers as an array of integers (msgpack-cxx writes a
  // vector of bytes as a byte string).
  MapWriter& Numbers(const std::string& key, const std::vector<int>& values) { return Entry(key, values); }
  MapWriter& Nil(const std::string& key) {
    packer_.pack(key);
    packer_.pack_nil();
    return *this;
  }

  Bytes bytes() const { return ToBytes(buffer_); }

  // For values the entry helpers do not cover; the caller writes keys too.
  Packer& packer() { return packer_; }

 private:
  msgpack::sbuffer buffer_;
  Packer packer_{buffer_};
};

// Decodes one whole value: nothing may be left over.
template <class T>
T Decode(const Bytes& bytes) {
  pack::Reader reader(bytes);
  T value;
  EXPECT_TRUE(MessagePack::Formatter<T>::Deserialize(reader, value)) << reader.error().message;
  EXPECT_EQ(reader.remaining(), 0u);
  return value;
}

template <class T>
Bytes Encode(const T& value) {
  Bytes bytes;
  pack::Writer writer(bytes);
  MessagePack::Formatter<T>::Serialize(writer, value);
  return bytes;
}

}  // namespace table_test
