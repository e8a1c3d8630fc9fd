#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <msgpack.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/msgpack/reader.h"
#include "platform/msgpack/writer.h"
#include "src/net/codec.h"
#include "src/net/messages/e_static_table_group.h"

// Support shared by the table tests: tables built straight from rows, and
// input written by msgpack-cxx, an independent writer, for the decoders, and
// the test every table keyed by one field of its rows passes.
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

// --- tables keyed by one field of their rows

// One table of KeyedTableTest: Key is the member its rows are found by, Other
// another number of the row that keys nothing (nullptr for a row without one),
// Patchable the run-time-patchable flag the table passes.
template <class TBase, auto Key, auto Other, bool Patchable>
struct Keyed {
  using Base = TBase;
  static constexpr auto kKey = Key;
  static constexpr auto kOther = Other;
  static constexpr bool kPatchable = Patchable;
};

}  // namespace table_test

// A test file runs it over its tables with
//   INSTANTIATE_TYPED_TEST_SUITE_P(Fishing, KeyedTableTest, FishingKeyedTables);
// The macro names the test unqualified, so it lives outside table_test.
template <class TKeyed>
class KeyedTableTest : public ::testing::Test {};
TYPED_TEST_SUITE_P(KeyedTableTest);

// A table is keyed by its own key field, not by the row number: a row is found
// under its key and under no other number it carries.
TYPED_TEST_P(KeyedTableTest, FindsRowsByTheirKeyFieldOnlyAndRefusesARepeatedKey) {
  using Base = typename TypeParam::Base;
  using Spec = std::remove_cvref_t<decltype(std::declval<Base>().List().front())>;
  using Key = typename Base::MapType::key_type;
  const auto set = [](Spec& spec, auto member, int value) {
    spec.*member = static_cast<std::remove_cvref_t<decltype(spec.*member)>>(value);
  };
  // Every row carries the same other number, so keying by it would refuse
  // the rows and finding by it would find one.
  constexpr int kOtherNumber = 7;
  const auto row = [&](int key) {
    Spec spec{};
    set(spec, TypeParam::kKey, key);
    if constexpr (!std::is_null_pointer_v<decltype(TypeParam::kOther)>) set(spec, TypeParam::kOther, kOtherNumber);
    return spec;
  };

  const auto table = table_test::MakeTable<Base>(std::vector{row(3), row(1)});
  EXPECT_EQ(table.TryGet(static_cast<Key>(1)), &table.List()[1]);
  EXPECT_EQ(table.TryGet(static_cast<Key>(3)), &table.List()[0]);
  // 0 is a row number, 2 no row's key.
  for (const int absent : {0, 2, kOtherNumber}) EXPECT_EQ(table.TryGet(static_cast<Key>(absent)), nullptr) << absent;
  EXPECT_EQ(table.Map().size(), 2u);
  EXPECT_EQ(table._run_time_patchable, TypeParam::kPatchable);

  EXPECT_EQ(table_test::MakeTable<Base>(std::vector<Spec>{}).TryGet(static_cast<Key>(0)), nullptr);
  EXPECT_THROW(table_test::MakeTable<Base>(std::vector{row(2), row(1), row(2)}), std::invalid_argument);
}

REGISTER_TYPED_TEST_SUITE_P(KeyedTableTest, FindsRowsByTheirKeyFieldOnlyAndRefusesARepeatedKey);
