// A record or union whose codecs are compiled in parts reads and writes
// exactly as one in a single part, whatever the number of parts.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/net/codec.h"
#include "tests/net/wire_test_support.h"

namespace {

using MessagePack::Field;
using wire_test::Bytes;
using wire_test::DecodeWith;
using wire_test::EncodeWith;
using wire_test::Hex;
using wire_test::ToHex;

template <std::size_t Parts>
struct Split {
  static constexpr std::string_view kTypeName = "Split";
  static constexpr std::size_t kCodecParts = Parts;

  std::int32_t a = 0;
  std::optional<std::string> b;
  std::vector<std::int32_t> c;
  bool d = false;
  std::int64_t e = 0;

  static constexpr auto Fields() {
    return MessagePack::FieldList{Field("a", &Split::a), Field("b", &Split::b), Field("c", &Split::c),
                                  Field("d", &Split::d), Field("e", &Split::e)};
  }
};

const Bytes kFull = Hex("85 A1 61 01 A1 62 A2 68 69 A1 63 92 02 03 A1 64 C3 A1 65 CD 01 2C");

template <std::size_t Parts>
void ExpectRecordInParts() {
  SCOPED_TRACE(Parts);
  using R = Split<Parts>;
  static_assert(MessagePack::RecordInfo<R>::Layout::kParts == Parts);
  R full;
  full.a = 1;
  full.b = "hi";
  full.c = {2, 3};
  full.d = true;
  full.e = 300;
  EXPECT_EQ(ToHex(EncodeWith(full)), ToHex(kFull));
  EXPECT_EQ(ToHex(EncodeWith(R{})), ToHex(Hex("85 A1 61 00 A1 62 C0 A1 63 90 A1 64 C2 A1 65 00")));

  const auto in_order = DecodeWith<R>(kFull);
  const auto reversed = DecodeWith<R>(Hex("85 A1 65 CD 01 2C A1 64 C3 A1 63 92 02 03 A1 62 A2 68 69 A1 61 01"));
  for (const auto* decoded : {&in_order, &reversed}) {
    ASSERT_TRUE(decoded->ok) << decoded->error.message;
    EXPECT_EQ(decoded->value.a, 1);
    EXPECT_EQ(decoded->value.b, "hi");
    EXPECT_EQ(decoded->value.c, (std::vector<std::int32_t>{2, 3}));
    EXPECT_TRUE(decoded->value.d);
    EXPECT_EQ(decoded->value.e, 300);
    EXPECT_EQ(decoded->consumed, kFull.size());
  }

  // An unknown key is skipped and a repeated key's later value wins, in the last part too.
  const auto repeated = DecodeWith<R>(Hex("84 A1 7A 05 A1 65 01 A1 62 A1 78 A1 65 CD 01 2C"));
  ASSERT_TRUE(repeated.ok) << repeated.error.message;
  EXPECT_EQ(repeated.value.e, 300);
  EXPECT_EQ(repeated.value.b, "x");
  EXPECT_EQ(repeated.value.a, 0);

  // Keys in order from a later field on with one left out, then the first
  // ones; and the whole record again after it, the later values winning.
  const auto rotated = DecodeWith<R>(Hex("84 A1 63 92 02 03 A1 65 CD 01 2C A1 61 01 A1 62 A2 68 69"));
  ASSERT_TRUE(rotated.ok) << rotated.error.message;
  EXPECT_EQ(rotated.value.a, 1);
  EXPECT_EQ(rotated.value.b, "hi");
  EXPECT_EQ(rotated.value.c, (std::vector<std::int32_t>{2, 3}));
  EXPECT_FALSE(rotated.value.d);
  EXPECT_EQ(rotated.value.e, 300);
  const Bytes twice_bytes = Hex("87 A1 61 01 A1 62 A2 68 69 A1 63 92 02 03 A1 64 C3 A1 65 CD 01 2C A1 61 05 A1 62 A1 78");
  const auto twice = DecodeWith<R>(twice_bytes);
  ASSERT_TRUE(twice.ok) << twice.error.message;
  EXPECT_EQ(twice.value.a, 5);
  EXPECT_EQ(twice.value.b, "x");
  EXPECT_EQ(twice.value.e, 300);
  EXPECT_EQ(twice.consumed, twice_bytes.size());

  // A bad value in a later part fails the record.
  EXPECT_FALSE(DecodeWith<R>(Hex("82 A1 61 01 A1 65 A1 78")).ok);
  EXPECT_FALSE(DecodeWith<R>(Hex("82 A1 61 01 A1 63 C3")).ok);
}

TEST(CodecPartsTest, ARecordReadsAndWritesAlikeInAnyNumberOfParts) {
  // One part, parts of two and one field, one field each, and more parts than fields.
  ExpectRecordInParts<1>();
  ExpectRecordInParts<2>();
  ExpectRecordInParts<3>();
  ExpectRecordInParts<5>();
  ExpectRecordInParts<7>();
}

template <std::size_t Parts>
struct Base {
  virtual ~Base() = default;
};

template <std::size_t Parts>
struct One final : Base<Parts> {
  static constexpr std::string_view kTypeName = "One";
  std::int32_t x = 0;
  static constexpr auto Fields() { return MessagePack::FieldList{Field("x", &One::x)}; }
};

template <std::size_t Parts>
struct Two final : Base<Parts> {
  static constexpr std::string_view kTypeName = "Two";
  std::optional<std::string> y;
  static constexpr auto Fields() { return MessagePack::FieldList{Field("y", &Two::y)}; }
};

template <std::size_t Parts>
struct Three final : Base<Parts> {
  static constexpr std::string_view kTypeName = "Three";
  bool z = false;
  static constexpr auto Fields() { return MessagePack::FieldList{Field("z", &Three::z)}; }
};

}  // namespace

template <std::size_t Parts>
struct MessagePack::UnionTable<Base<Parts>> {
  static constexpr std::string_view kName = "Base";
  static constexpr std::size_t kCodecParts = Parts;
  // Keys out of order, so that a part does not hold a run of keys.
  using Members = std::tuple<UnionMember<5, One<Parts>>, UnionMember<2, Two<Parts>>, UnionMember<9, Three<Parts>>>;
};

namespace {

template <std::size_t Parts>
void ExpectUnionInParts() {
  SCOPED_TRACE(Parts);
  using Ptr = std::unique_ptr<Base<Parts>>;
  static_assert(MessagePack::UnionLayout<Base<Parts>>::kParts == Parts);

  auto one = std::make_unique<One<Parts>>();
  one->x = 7;
  auto two = std::make_unique<Two<Parts>>();
  two->y = "hi";
  auto three = std::make_unique<Three<Parts>>();
  three->z = true;
  EXPECT_EQ(ToHex(EncodeWith<Ptr>(std::move(one))), ToHex(Hex("92 05 81 A1 78 07")));
  EXPECT_EQ(ToHex(EncodeWith<Ptr>(std::move(two))), ToHex(Hex("92 02 81 A1 79 A2 68 69")));
  EXPECT_EQ(ToHex(EncodeWith<Ptr>(std::move(three))), ToHex(Hex("92 09 81 A1 7A C3")));
  EXPECT_EQ(ToHex(EncodeWith<Ptr>(nullptr)), "C0");

  const auto read_one = DecodeWith<Ptr>(Hex("92 05 81 A1 78 07"));
  ASSERT_TRUE(read_one.ok);
  const auto* as_one = dynamic_cast<const One<Parts>*>(read_one.value.get());
  ASSERT_NE(as_one, nullptr);
  EXPECT_EQ(as_one->x, 7);

  const auto read_two = DecodeWith<Ptr>(Hex("92 02 81 A1 79 A2 68 69"));
  ASSERT_TRUE(read_two.ok);
  const auto* as_two = dynamic_cast<const Two<Parts>*>(read_two.value.get());
  ASSERT_NE(as_two, nullptr);
  EXPECT_EQ(as_two->y, "hi");

  const auto read_three = DecodeWith<Ptr>(Hex("92 09 81 A1 7A C3"));
  ASSERT_TRUE(read_three.ok);
  const auto* as_three = dynamic_cast<const Three<Parts>*>(read_three.value.get());
  ASSERT_NE(as_three, nullptr);
  EXPECT_TRUE(as_three->z);

  // Keys between and beyond the members' give no value and consume the body.
  for (const char* text : {"92 03 81 A1 78 07", "92 0A 80", "92 00 80"}) {
    const Bytes bytes = Hex(text);
    const auto unknown = DecodeWith<Ptr>(bytes);
    ASSERT_TRUE(unknown.ok) << text;
    EXPECT_EQ(unknown.value, nullptr) << text;
    EXPECT_EQ(unknown.consumed, bytes.size()) << text;
  }
  // A member's bad body fails the union value.
  EXPECT_FALSE(DecodeWith<Ptr>(Hex("92 09 81 A1 7A 01")).ok);
}

TEST(CodecPartsTest, AUnionReadsAndWritesAlikeInAnyNumberOfParts) {
  ExpectUnionInParts<1>();
  ExpectUnionInParts<2>();
  ExpectUnionInParts<3>();
  ExpectUnionInParts<4>();  // an empty last part
}

}  // namespace
