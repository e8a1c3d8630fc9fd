/*
 * Checks the exact bytes that pack::Writer appends to a byte vector for MessagePack. Most tests
 * hand a lambda to a helper that runs it against a new, empty buffer and returns the result for
 * comparison with literal bytes. Expected values sit on both sides of the points where an encoding
 * grows, so a limit that is off by one shows up. The last test sends one mixed sequence through
 * two writers, one plain and one inside nested batches, and requires the same bytes from both.
 */
#include "platform/msgpack/writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The buffer is declared before the writer that refers to it, so it outlives it. No batch is
// opened here unless the callback opens one.
Bytes Written(const std::function<void(pack::Writer&)>& write) {
  Bytes out;
  pack::Writer writer(out);
  write(writer);
  return out;
}

struct IntegerCase {
  std::int64_t value;
  Bytes expected;
};

// Non-negative values use the unsigned forms and negative ones the signed forms. -32 still fits in
// one byte (0xE0), while -33 needs the 0xD0 marker and its two's complement byte 256 - 33 = 223 =
// 0xDF. Multi-byte values are big-endian: 4000 is 15 * 256 + 160, so 0x0F 0xA0.
TEST(WriterTest, IntegersTakeTheShortestForm) {
  const IntegerCase cases[] = {
      {0, {0x00}},
      {127, {0x7F}},
      {128, {0xCC, 0x80}},
      {200, {0xCC, 0xC8}},
      {255, {0xCC, 0xFF}},
      {256, {0xCD, 0x01, 0x00}},
      {4000, {0xCD, 0x0F, 0xA0}},
      {65535, {0xCD, 0xFF, 0xFF}},
      {65536, {0xCE, 0x00, 0x01, 0x00, 0x00}},
      {4294967295, {0xCE, 0xFF, 0xFF, 0xFF, 0xFF}},
      {4294967296, {0xCF, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
      {-1, {0xFF}},
      {-32, {0xE0}},
      {-33, {0xD0, 0xDF}},
      {-110, {0xD0, 0x92}},
      {-128, {0xD0, 0x80}},
      {-129, {0xD1, 0xFF, 0x7F}},
      {-32768, {0xD1, 0x80, 0x00}},
      {-32769, {0xD2, 0xFF, 0xFF, 0x7F, 0xFF}},
      {INT32_MIN, {0xD2, 0x80, 0x00, 0x00, 0x00}},
      {static_cast<std::int64_t>(INT32_MIN) - 1, {0xD3, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Written([&](pack::Writer& w) { w.WriteInteger(c.value); }), c.expected) << c.value;
  }
  // This value does not fit the signed type of the table. Passing through a signed 64-bit integer
  // would turn it into -1 and give the single byte 0xFF.
  EXPECT_EQ(Written([](pack::Writer& w) { w.WriteInteger(UINT64_MAX); }),
            (Bytes{0xCF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  // The field's width does not matter, only the value.
  EXPECT_EQ(Written([](pack::Writer& w) { w.WriteInteger(std::int16_t{200}); }), (Bytes{0xCC, 0xC8}));
}

// Only the leading bytes are compared, because some payloads are 65536 bytes long. Strings change
// form after 31, 255 and 65535 bytes. Binary data has no one-byte header, and arrays and maps have
// no 8-bit count, so 16 elements go straight to a two-byte count.
TEST(WriterTest, HeadersGrowAtTheirLimits) {
  struct Case {
    std::function<void(pack::Writer&)> write;
    Bytes prefix;
  };
  const Case cases[] = {
      {[](pack::Writer& w) { w.WriteString(std::string(31, 'x')); }, {0xBF}},
      {[](pack::Writer& w) { w.WriteString(std::string(32, 'x')); }, {0xD9, 0x20}},
      {[](pack::Writer& w) { w.WriteString(std::string(256, 'x')); }, {0xDA, 0x01, 0x00}},
      {[](pack::Writer& w) { w.WriteString(std::string(65536, 'x')); }, {0xDB, 0x00, 0x01, 0x00, 0x00}},
      {[](pack::Writer& w) { w.WriteBinary(Bytes(255)); }, {0xC4, 0xFF}},
      {[](pack::Writer& w) { w.WriteBinary(Bytes(256)); }, {0xC5, 0x01, 0x00}},
      {[](pack::Writer& w) { w.WriteBinary(Bytes(65536)); }, {0xC6, 0x00, 0x01, 0x00, 0x00}},
      {[](pack::Writer& w) { w.WriteArrayHeader(15); }, {0x9F}},
      {[](pack::Writer& w) { w.WriteArrayHeader(16); }, {0xDC, 0x00, 0x10}},
      {[](pack::Writer& w) { w.WriteArrayHeader(65536); }, {0xDD, 0x00, 0x01, 0x00, 0x00}},
      {[](pack::Writer& w) { w.WriteMapHeader(15); }, {0x8F}},
      {[](pack::Writer& w) { w.WriteMapHeader(16); }, {0xDE, 0x00, 0x10}},
      {[](pack::Writer& w) { w.WriteMapHeader(46); }, {0xDE, 0x00, 0x2E}},
      {[](pack::Writer& w) { w.WriteMapHeader(65536); }, {0xDF, 0x00, 0x01, 0x00, 0x00}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Bytes out = Written(cases[i].write);
    // Has to stop the test on failure: the next statement forms an iterator at the prefix length,
    // which would lie past the end of a shorter buffer.
    ASSERT_GE(out.size(), cases[i].prefix.size()) << i;
    EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(cases[i].prefix.size())), cases[i].prefix)
        << i;
  }
  // An empty string is a header alone. Short strings carry their length in the marker, so three
  // characters give 0xA0 + 3 = 0xA3.
  EXPECT_EQ(Written([](pack::Writer& w) { w.WriteString(""); }), (Bytes{0xA0}));
  EXPECT_EQ(Written([](pack::Writer& w) { w.WriteString("1.0"); }), (Bytes{0xA3, '1', '.', '0'}));
}

TEST(WriterTest, ScalarsAndNil) {
  EXPECT_EQ(Written([](pack::Writer& w) { w.WriteNil(); }), (Bytes{0xC0}));
  EXPECT_EQ(Written([](pack::Writer& w) { w.WriteBool(false); }), (Bytes{0xC2}));
  EXPECT_EQ(Written([](pack::Writer& w) { w.WriteBool(true); }), (Bytes{0xC3}));
  // Floats are written as big-endian IEEE 754 bits: 3.0f is 1.5 * 2, which is 0x40400000.
  EXPECT_EQ(Written([](pack::Writer& w) { w.WriteFloat32(3.0f); }), (Bytes{0xCA, 0x40, 0x40, 0x00, 0x00}));
  EXPECT_EQ(Written([](pack::Writer& w) { w.WriteFloat64(-0.5); }),
            (Bytes{0xCB, 0xBF, 0xE0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

// The form depends on the seconds and on whether there are nanoseconds. 0xFF after the marker is
// the extension type -1, which MessagePack reserves for timestamps.
TEST(WriterTest, TimestampsTakeTheThreeForms) {
  // 2024-01-01T00:00:00Z
  EXPECT_EQ(Written([](pack::Writer& w) {
              w.WriteTimestamp({1704067200, 0});
            }),
            (Bytes{0xD6, 0xFF, 0x65, 0x92, 0x00, 0x80}));
  // Half a second more needs the nanoseconds: timestamp 64.
  EXPECT_EQ(Written([](pack::Writer& w) {
              // The eight bytes hold the nanoseconds in the upper 30 bits and the seconds in the
              // lower 34. 500000000 shifted left by two is 2000000000 = 0x77359400, and the
              // seconds 0x65920080 fill the lower half.
              w.WriteTimestamp({1704067200, 500000000});
            }),
            (Bytes{0xD7, 0xFF, 0x77, 0x35, 0x94, 0x00, 0x65, 0x92, 0x00, 0x80}));
  // Seconds past 32 bits but within 34 bits: timestamp 64 without nanoseconds.
  EXPECT_EQ(Written([](pack::Writer& w) {
              w.WriteTimestamp({std::int64_t{1} << 32, 0});
            }),
            (Bytes{0xD7, 0xFF, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}));
  // Before 1970: timestamp 96 (here 0001-01-01T00:00:00Z).
  EXPECT_EQ(Written([](pack::Writer& w) {
              // The 12-byte payload (0x0C) starts with four bytes of nanoseconds, followed by the
              // seconds as a signed 64-bit number, which is what lets them be negative.
              w.WriteTimestamp({-62135596800, 0});
            }),
            (Bytes{0xC7, 0x0C, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xF1, 0x88, 0x6E, 0x09, 0x00}));
  // After 2514 (2^34 seconds): timestamp 96 too.
  EXPECT_EQ(Written([](pack::Writer& w) {
              w.WriteTimestamp({std::int64_t{1} << 34, 100});
            }),
            (Bytes{0xC7, 0x0C, 0xFF, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00}));
}

// Everything the writer can write, through `w`.
void WriteAll(pack::Writer& w) {
  // One or more values for each integer encoding, from the single byte up to signed 64 bits. The
  // LL suffix gives all elements one type, which a loop over a braced list needs.
  for (const std::int64_t v : {0LL, 127LL, 128LL, 65535LL, 65536LL, 4294967296LL, -1LL, -33LL, -129LL, -32769LL,
                               -2147483649LL}) {
    w.WriteInteger(v);
  }
  w.WriteInteger(std::uint64_t{18446744073709551615ull});
  w.WriteNil();
  w.WriteBool(true);
  w.WriteFloat32(1.5f);
  w.WriteFloat64(-2.25);
  for (const std::size_t length : {0u, 31u, 32u, 255u, 256u, 65536u}) w.WriteString(std::string(length, 'k'));
  const Bytes blob(300, 0x5A);
  w.WriteBinary(blob);
  // Headers are written without their elements, so the output is not a well-formed document. That
  // is enough here, since the bytes are compared and never parsed.
  w.WriteArrayHeader(15);
  w.WriteArrayHeader(16);
  w.WriteMapHeader(70000);
  w.WriteTimestamp({1, 0});
  w.WriteTimestamp({1, 5});
  w.WriteTimestamp({-1, 0});
  const std::uint8_t raw[] = {0xA2, 0x69, 0x64};
  // The same three bytes, an already encoded two-character string, go in once through a span whose
  // length is part of its type and once through one with a run-time length.
  w.WriteRaw(std::span<const std::uint8_t, 3>(raw));
  w.WriteRaw(std::span<const std::uint8_t>(raw));
}

// Inside batches the writer runs ahead of the buffer; once the outermost one
// closes the buffer holds exactly what single writes would have left, after
// what it held before.
TEST(WriterTest, ABatchLeavesTheBytesOfSingleWrites) {
  // Starting with two bytes already present shows that the writer appends and that its size counts
  // the earlier content too.
  Bytes single{0x01, 0x02};
  {
    pack::Writer w(single);
    WriteAll(w);
    EXPECT_EQ(w.size(), single.size());
  }
  Bytes batched{0x01, 0x02};
  pack::Writer w(batched);
  {
    const pack::Writer::Batch outer(w);
    w.WriteArrayHeader(1);
    {
      const pack::Writer::Batch inner(w);
      WriteAll(w);
    }
    // The writer's own size is asked here, not the vector's, because the two may differ while a
    // batch is open. The extra byte is the one-element array header.
    EXPECT_EQ(w.size(), single.size() + 1);
  }
  ASSERT_EQ(batched.size(), single.size() + 1);
  // Outside a batch every write leaves the buffer exact.
  w.WriteString("after");
  ASSERT_EQ(batched.size(), single.size() + 1 + 6);
  EXPECT_EQ(w.size(), batched.size());
  EXPECT_EQ(batched[2], 0x91);
  Bytes body(batched.begin(), batched.end() - 6);
  // With the six bytes of "after" cut off (one header, five letters), removing the array header at
  // index 2 leaves the two initial bytes and the shared sequence.
  body.erase(body.begin() + 2);
  EXPECT_EQ(body, single);
  EXPECT_EQ(Bytes(batched.end() - 6, batched.end()), (Bytes{0xA5, 'a', 'f', 't', 'e', 'r'}));
}

}  // namespace
