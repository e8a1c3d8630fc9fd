/*
 * Checks a MessagePack reader that moves through a byte buffer. A successful read takes one value
 * and moves the offset past it, while a failed one returns false, records an error and stops later
 * reads. Tests that try several reads on the same bytes therefore make a new reader for each
 * attempt. The integer tests share one table of forms: a matrix fixes which types take which form,
 * and reads with more input behind them and reads of whole runs are then compared with plain
 * single reads. A reader used beyond one statement is built on a named buffer, so that its input
 * outlives it.
 */
#include "platform/msgpack/reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Whether each integer form is accepted by each field width. Columns: the
// forms, written with a value that fits every type that accepts the form.
struct Form {
  const char* name;
  Bytes bytes;
};
// Multi-byte values are big-endian. The unsigned forms hold 5 and the signed ones -5, whose lowest
// byte is FB in two's complement, so the last byte alone tells which value to expect. The order of
// the entries is the order of the columns in the matrix below.
const Form kForms[] = {
    {"positive fixint", {0x05}},
    {"negative fixint", {0xFB}},
    {"uint 8", {0xCC, 0x05}},
    {"uint 16", {0xCD, 0x00, 0x05}},
    {"uint 32", {0xCE, 0x00, 0x00, 0x00, 0x05}},
    {"uint 64", {0xCF, 0, 0, 0, 0, 0, 0, 0, 0x05}},
    {"int 8", {0xD0, 0xFB}},
    {"int 16", {0xD1, 0xFF, 0xFB}},
    {"int 32", {0xD2, 0xFF, 0xFF, 0xFF, 0xFB}},
    {"int 64", {0xD3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFB}},
};

// Builds one row of the matrix, with a 'y' for a form that T accepts and a '.' for one it refuses.
// An accepted form must also give its value and be consumed to its last byte.
template <class T>
std::string Accepted() {
  std::string row;
  for (const auto& form : kForms) {
    pack::Reader reader(form.bytes);
    T value{};
    const bool ok = reader.ReadInteger(value);
    if (ok) {
      EXPECT_EQ(static_cast<std::int64_t>(value), form.bytes.back() == 0x05 ? 5 : -5) << form.name;
      EXPECT_EQ(reader.offset(), form.bytes.size()) << form.name;
    }
    row += ok ? 'y' : '.';
  }
  return row;
}

// The width of the form decides, not only the value: a uint 64 holding 5 is refused by int32,
// although 5 would fit. Unsigned types take no signed form, while signed types from 16 bits up
// take unsigned forms up to their own width. A new entry in kForms adds a column to each row.
TEST(ReaderTest, IntegerFormsAcceptedByEachWidth) {
  //                                      +fix -fix u8 u16 u32 u64 i8 i16 i32 i64
  EXPECT_EQ(Accepted<std::uint8_t>(), "y.y.......");
  // int8 is the exception among the signed types: it refuses the uint 8 form, even with the value
  // 5.
  EXPECT_EQ(Accepted<std::int8_t>(), "yy....y...");
  EXPECT_EQ(Accepted<std::int16_t>(), "yyyy..yy..");
  EXPECT_EQ(Accepted<std::uint16_t>(), "y.yy......");
  EXPECT_EQ(Accepted<std::int32_t>(), "yyyyy.yyy.");
  EXPECT_EQ(Accepted<std::uint32_t>(), "y.yyy.....");
  EXPECT_EQ(Accepted<std::int64_t>(), "yyyyyyyyyy");
}

// A value read with more input after it (where the reader takes its inline
// road) is read exactly as one at the end of the input: accepted or refused
// alike, the same value, offset and error.
template <class T>
void ExpectSameWithInputAfter(const Bytes& form) {
  Bytes padded = form;
  padded.insert(padded.end(), 8, 0xC0);
  pack::Reader alone(form);
  pack::Reader followed(padded);
  // Both values start at zero and are compared even after a refusal, so the two ways must also
  // leave the output alike.
  T a{};
  T b{};
  const bool ok = alone.ReadInteger(a);
  EXPECT_EQ(followed.ReadInteger(b), ok) << testing::PrintToString(form);
  EXPECT_EQ(a, b) << testing::PrintToString(form);
  EXPECT_EQ(alone.offset(), followed.offset()) << testing::PrintToString(form);
  EXPECT_EQ(alone.error().code, followed.error().code) << testing::PrintToString(form);
}

TEST(ReaderTest, IntegersReadAlikeWithMoreInputAfterThem) {
  std::vector<Bytes> forms;
  for (const auto& form : kForms) forms.push_back(form.bytes);
  // Each form at the edges of the widths that take it.
  const std::vector<Bytes> edges = {
      {0x7F}, {0xE0}, {0xFF}, {0xCC, 0x7F}, {0xCC, 0x80}, {0xCC, 0xFF}, {0xCD, 0x7F, 0xFF}, {0xCD, 0x80, 0x00},
      {0xCD, 0xFF, 0xFF}, {0xCE, 0x7F, 0xFF, 0xFF, 0xFF}, {0xCE, 0x80, 0x00, 0x00, 0x00},
      {0xCE, 0xFF, 0xFF, 0xFF, 0xFF}, {0xCF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
      {0xCF, 0x80, 0, 0, 0, 0, 0, 0, 0}, {0xD0, 0x80}, {0xD0, 0xDF}, {0xD0, 0x05}, {0xD1, 0x80, 0x00},
      {0xD1, 0xFF, 0x00}, {0xD1, 0x7F, 0xFF}, {0xD2, 0x80, 0, 0, 0}, {0xD2, 0xFF, 0xFF, 0x7F, 0xFF},
      {0xD3, 0x80, 0, 0, 0, 0, 0, 0, 0}, {0xD3, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF},
      {0xC0}, {0xCA, 0, 0, 0, 0}, {0xA1, 0x41}};
  forms.insert(forms.end(), edges.begin(), edges.end());
  for (const Bytes& form : forms) {
    ExpectSameWithInputAfter<std::uint8_t>(form);
    ExpectSameWithInputAfter<std::int8_t>(form);
    ExpectSameWithInputAfter<std::uint16_t>(form);
    ExpectSameWithInputAfter<std::int16_t>(form);
    ExpectSameWithInputAfter<std::uint32_t>(form);
    ExpectSameWithInputAfter<std::int32_t>(form);
    ExpectSameWithInputAfter<std::uint64_t>(form);
    ExpectSameWithInputAfter<std::int64_t>(form);
  }
  // And the values themselves, read inline.
  const Bytes bytes{0xCE, 0x00, 0x07, 0xA1, 0x3B, 0xD2, 0xFF, 0xFE, 0x79, 0x60, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0};
  pack::Reader reader(bytes);
  std::uint32_t u = 0;
  std::int32_t i = 0;
  EXPECT_TRUE(reader.ReadInteger(u));
  EXPECT_EQ(u, 500027u);
  EXPECT_TRUE(reader.ReadInteger(i));
  EXPECT_EQ(i, -100000);
  EXPECT_EQ(reader.offset(), 10u);
}

// Reading a run of integers at once gives what reading them one by one
// gives: the same values, the same count read before a failure, the same
// offset and error, wherever in the input the failing value lies.
template <class T>
void ExpectRunReadsAsOneByOne(const Bytes& bytes, std::size_t count) {
  pack::Reader one_by_one(bytes);
  std::vector<T> expected;
  for (std::size_t i = 0; i < count; ++i) {
    T value{};
    // Stopping at the first refusal leaves in expected exactly the values that a run has to
    // deliver before it fails.
    if (!one_by_one.ReadInteger(value)) break;
    expected.push_back(value);
  }
  pack::Reader at_once(bytes);
  std::vector<T> values(count);
  // Starts at a count that no run can reach, so a run that forgets to set it is noticed.
  std::size_t read = count + 1;
  // The run returns true only if it read all the values asked for. A partial read returns false
  // but still reports its count.
  EXPECT_EQ(at_once.ReadIntegers(values.data(), count, read), expected.size() == count);
  // The check is fatal because the next line cuts the vector to this count, and a wrong one would
  // make the comparison meaningless.
  ASSERT_EQ(read, expected.size());
  values.resize(read);
  EXPECT_EQ(values, expected);
  EXPECT_EQ(at_once.offset(), one_by_one.offset());
  EXPECT_EQ(at_once.error().code, one_by_one.error().code);
  EXPECT_EQ(at_once.error().offset, one_by_one.error().offset);
}

template <class T>
void ExpectRunsReadAsOneByOne(const std::vector<Bytes>& forms) {
  SCOPED_TRACE(sizeof(T));
  // Values that every type takes, the form under test twice, then one more
  // value: with input after them and at its very end.
  const Bytes lead{0x01, 0x7F, 0x00, 0x05};
  for (const Bytes& form : forms) {
    SCOPED_TRACE(testing::PrintToString(form));
    Bytes run = lead;
    run.insert(run.end(), form.begin(), form.end());
    run.insert(run.end(), form.begin(), form.end());
    run.push_back(0x02);
    Bytes padded = run;
    // The padding consists of twelve valid one-byte integers, not filler that fails. A count of 7
    // (four leading values, the form twice and one more) must stop with input left, and a count of
    // 19 goes on through the padding to the end.
    padded.insert(padded.end(), 12, 0x03);
    ExpectRunReadsAsOneByOne<T>(run, 7);
    ExpectRunReadsAsOneByOne<T>(padded, 7);
    ExpectRunReadsAsOneByOne<T>(padded, 19);
    ExpectRunReadsAsOneByOne<T>(run, 8);  // one more than the input holds
    ExpectRunReadsAsOneByOne<T>(form, 1);
    // For a one-byte form this leaves an empty input.
    ExpectRunReadsAsOneByOne<T>(Bytes(form.begin(), form.end() - 1), 1);  // cut short
  }
  // Asking for nothing succeeds even on empty input, while asking for one value there fails.
  ExpectRunReadsAsOneByOne<T>({}, 0);
  ExpectRunReadsAsOneByOne<T>({}, 1);
}

TEST(ReaderTest, IntegerRunsReadAsOneByOne) {
  std::vector<Bytes> forms;
  for (const auto& form : kForms) forms.push_back(form.bytes);
  const std::vector<Bytes> more = {{0x7F},
                                   {0xE0},
                                   {0xCC, 0xFF},
                                   {0xCD, 0x80, 0x00},
                                   {0xCE, 0x80, 0x00, 0x00, 0x00},
                                   {0xCE, 0xFF, 0xFF, 0xFF, 0xFF},
                                   {0xCF, 0x80, 0, 0, 0, 0, 0, 0, 0},
                                   {0xD0, 0x80},
                                   {0xD1, 0x80, 0x00},
                                   {0xD2, 0x80, 0, 0, 0},
                                   {0xD3, 0x80, 0, 0, 0, 0, 0, 0, 0},
                                   {0xC0},
                                   {0xCA, 0, 0, 0, 0}};
  forms.insert(forms.end(), more.begin(), more.end());
  ExpectRunsReadAsOneByOne<std::uint8_t>(forms);
  ExpectRunsReadAsOneByOne<std::int8_t>(forms);
  ExpectRunsReadAsOneByOne<std::uint16_t>(forms);
  ExpectRunsReadAsOneByOne<std::int16_t>(forms);
  ExpectRunsReadAsOneByOne<std::uint32_t>(forms);
  ExpectRunsReadAsOneByOne<std::int32_t>(forms);
  ExpectRunsReadAsOneByOne<std::uint64_t>(forms);
  ExpectRunsReadAsOneByOne<std::int64_t>(forms);

  // After a failure a run reads nothing.
  const Bytes bytes{0xC0, 0x01};
  pack::Reader reader(bytes);
  bool flag = false;
  EXPECT_FALSE(reader.ReadBool(flag));
  std::int32_t value = 0;
  // Set to 1 so that the check below proves that a refused run resets the count to zero.
  std::size_t read = 1;
  EXPECT_FALSE(reader.ReadIntegers(&value, 1, read));
  EXPECT_EQ(read, 0u);
}

// The width of these forms is accepted, so here the value decides. The pairs hold the largest
// value of the signed type and one more: 32767 and 32768 for int16, and likewise at 31 and 63
// bits.
TEST(ReaderTest, UnsignedFormAboveASignedFieldIsOutOfRange) {
  struct Case {
    Bytes bytes;
    bool ok;
  };
  {
    const Case cases[] = {{{0xCD, 0x7F, 0xFF}, true}, {{0xCD, 0x80, 0x00}, false}};
    for (const auto& c : cases) {
      pack::Reader reader(c.bytes);
      std::int16_t value = 0;
      EXPECT_EQ(reader.ReadInteger(value), c.ok);
      if (!c.ok) {
        EXPECT_EQ(reader.error().code, pack::ErrorCode::kOutOfRange);
      }
    }
  }
  {
    const Case cases[] = {{{0xCE, 0x7F, 0xFF, 0xFF, 0xFF}, true}, {{0xCE, 0x80, 0x00, 0x00, 0x00}, false}};
    for (const auto& c : cases) {
      pack::Reader reader(c.bytes);
      std::int32_t value = 0;
      EXPECT_EQ(reader.ReadInteger(value), c.ok);
    }
  }
  {
    const Case cases[] = {{{0xCF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, true},
                          {{0xCF, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, false}};
    for (const auto& c : cases) {
      pack::Reader reader(c.bytes);
      std::int64_t value = 0;
      EXPECT_EQ(reader.ReadInteger(value), c.ok);
    }
  }
  // Signed forms hold values below a narrower type's minimum too.
  const Bytes reader_bytes{0xD1, 0xFF, 0x00};
  pack::Reader reader(reader_bytes);  // -256
  std::int16_t fits = 0;
  EXPECT_TRUE(reader.ReadInteger(fits));
  EXPECT_EQ(fits, -256);
}

TEST(ReaderTest, FloatsReadAlikeWithMoreInputAfterThem) {
  // These are 1.5 as float 32, 1.5 as float 64, the integer -110 and a nil, so the comparison
  // covers accepted and refused forms.
  const Bytes forms[] = {{0xCA, 0x3F, 0xC0, 0x00, 0x00}, {0xCB, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}, {0xD0, 0x92}, {0xC0}};
  for (const Bytes& form : forms) {
    Bytes padded = form;
    padded.insert(padded.end(), 9, 0xC0);
    float f1 = 0, f2 = 0;
    double d1 = 0, d2 = 0;
    // Four readers, because a refused ReadFloat32 would leave its reader failed and so make the
    // ReadFloat64 comparison say nothing.
    pack::Reader a(form), b(padded), c(form), d(padded);
    EXPECT_EQ(a.ReadFloat32(f1), b.ReadFloat32(f2)) << testing::PrintToString(form);
    EXPECT_EQ(f1, f2);
    EXPECT_EQ(a.offset(), b.offset());
    EXPECT_EQ(c.ReadFloat64(d1), d.ReadFloat64(d2)) << testing::PrintToString(form);
    EXPECT_EQ(d1, d2);
    EXPECT_EQ(c.offset(), d.offset());
  }
}

TEST(ReaderTest, FloatsAcceptIntegersButFloat32NeverFloat64) {
  float f = 0;
  EXPECT_TRUE(pack::Reader(Bytes{0x03}).ReadFloat32(f));
  EXPECT_EQ(f, 3.0f);
  EXPECT_TRUE(pack::Reader(Bytes{0xCA, 0x3F, 0xC0, 0x00, 0x00}).ReadFloat32(f));
  EXPECT_EQ(f, 1.5f);
  // 1.5 would fit a float exactly, yet it is refused: the form decides, so no value is ever
  // narrowed without notice.
  const Bytes narrow_bytes{0xCB, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0};
  pack::Reader narrow(narrow_bytes);
  EXPECT_FALSE(narrow.ReadFloat32(f));
  EXPECT_EQ(narrow.error().code, pack::ErrorCode::kWrongForm);

  double d = 0;
  EXPECT_TRUE(pack::Reader(Bytes{0xCB, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}).ReadFloat64(d));
  EXPECT_EQ(d, 1.5);
  EXPECT_TRUE(pack::Reader(Bytes{0xCA, 0x3F, 0xC0, 0x00, 0x00}).ReadFloat64(d));
  EXPECT_EQ(d, 1.5);
  // The byte 92 is 146 unsigned and -110 as int 8. Reading -110 shows that the sign is kept on the
  // way to double.
  EXPECT_TRUE(pack::Reader(Bytes{0xD0, 0x92}).ReadFloat64(d));
  EXPECT_EQ(d, -110.0);
  EXPECT_FALSE(pack::Reader(Bytes{0xC0}).ReadFloat64(d));
}

TEST(ReaderTest, TextAndBytesAreViewsOfTheirForms) {
  std::string_view text;
  // A str 8, with its length in a byte of its own, is followed by a fixstr, with its length in the
  // low bits of the tag. Reading both in turn shows that the first read ends exactly at the next
  // tag. The text is a view into this buffer, which must stay alive while the text is used.
  const Bytes str8_bytes{0xD9, 0x02, 'h', 'i', 0xA1, 'x'};
  pack::Reader str8(str8_bytes);
  EXPECT_TRUE(str8.ReadString(text));
  EXPECT_EQ(text, "hi");
  EXPECT_TRUE(str8.ReadString(text));
  EXPECT_EQ(text, "x");
  EXPECT_FALSE(pack::Reader(Bytes{0xC4, 0x01, 'x'}).ReadString(text));  // bin is not text

  std::span<const std::uint8_t> bytes;
  // A bin 16: the two bytes after the tag give the length, 1, and one byte of data follows.
  const Bytes bin_bytes{0xC5, 0x00, 0x01, 0x7A};
  pack::Reader bin(bin_bytes);
  EXPECT_TRUE(bin.ReadBinary(bytes));
  EXPECT_EQ(bytes.size(), 1u);
  EXPECT_EQ(bytes[0], 0x7A);
  EXPECT_FALSE(pack::Reader(Bytes{0xA1, 'x'}).ReadBinary(bytes));
}

TEST(ReaderTest, TruncatedValuesFailAtTheEnd) {
  // The inputs break off at different points: before any tag, inside a length (D9, DC 00), inside
  // the data (A3 'a', which promises three letters) and inside a number (CB 00).
  const Bytes truncated[] = {{},           {0xCD, 0x01},       {0xA3, 'a'}, {0xD9}, {0xC4, 0x02, 0x00},
                             {0xDC, 0x00}, {0xD6, 0xFF, 0x00}, {0xCB, 0x00}};
  for (const auto& bytes : truncated) {
    pack::Reader reader(bytes);
    std::int32_t i = 0;
    std::string_view s;
    std::span<const std::uint8_t> b;
    std::uint32_t n = 0;
    pack::Timestamp t;
    double d = 0;
    // A new reader for each attempt keeps an earlier failure from deciding a later one. For most
    // of these reads the form is wrong as well, so the loop asks only that nothing succeeds.
    const bool any = reader.ReadInteger(i) || pack::Reader(bytes).ReadString(s) || pack::Reader(bytes).ReadBinary(b) ||
                     pack::Reader(bytes).ReadArrayHeader(n) || pack::Reader(bytes).ReadTimestamp(t) ||
                     pack::Reader(bytes).ReadFloat64(d) || pack::Reader(bytes).Skip();
    EXPECT_FALSE(any) << bytes.size();
  }
  // int32 accepts the uint 16 form, so the missing second byte is the only reason to fail, and the
  // error code can be checked exactly.
  const Bytes reader_bytes{0xCD, 0x01};
  pack::Reader reader(reader_bytes);
  std::int32_t i = 0;
  EXPECT_FALSE(reader.ReadInteger(i));
  EXPECT_EQ(reader.error().code, pack::ErrorCode::kEndOfInput);
}

TEST(ReaderTest, TimestampsOfTypeMinusOneOnly) {
  pack::Timestamp t;
  // The shortest layout holds only seconds, in 32 bits: 65920080 is 1704067200.
  EXPECT_TRUE(pack::Reader(Bytes{0xD6, 0xFF, 0x65, 0x92, 0x00, 0x80}).ReadTimestamp(t));
  EXPECT_EQ(t, (pack::Timestamp{1704067200, 0}));
  // Here one 64-bit number holds both parts, nanoseconds in the top 30 bits and seconds in the low
  // 34. The upper half, 77359400, is 2000000000, and shifted right by two bits it gives 500000000.
  EXPECT_TRUE(pack::Reader(Bytes{0xD7, 0xFF, 0x77, 0x35, 0x94, 0x00, 0x65, 0x92, 0x00, 0x80}).ReadTimestamp(t));
  EXPECT_EQ(t, (pack::Timestamp{1704067200, 500000000}));
  // The twelve-byte layout puts four bytes of nanoseconds first and then signed 64-bit seconds,
  // which allows times before 1970 such as this one.
  EXPECT_TRUE(pack::Reader(Bytes{0xC7, 0x0C, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xF1, 0x88, 0x6E, 0x09, 0x00})
                  .ReadTimestamp(t));
  EXPECT_EQ(t, (pack::Timestamp{-62135596800, 0}));

  // In the third entry the top 30 bits are all ones, which makes 1073741823 nanoseconds, more than
  // the 999999999 allowed.
  const Bytes rejected[] = {
      {0xD6, 0x01, 0x65, 0x92, 0x00, 0x80},                          // another extension type
      {0xC7, 0x08, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0},                    // ext 8 of the wrong length
      {0xD7, 0xFF, 0xFF, 0xFF, 0xFF, 0xFC, 0x00, 0x00, 0x00, 0x00},  // nanoseconds past a second
      {0xD4, 0xFF, 0x00},                                            // fixext 1
      {0xCE, 0x65, 0x92, 0x00, 0x80},                                // a plain integer
  };
  for (const auto& bytes : rejected) {
    pack::Reader reader(bytes);
    EXPECT_FALSE(reader.ReadTimestamp(t));
    EXPECT_NE(reader.error().code, pack::ErrorCode::kNone);
  }
}

TEST(ReaderTest, SkipConsumesOneWholeValue) {
  // {"a": [1, {"b": [nil, true]}, ext8, "xyz"], "c": 2.0} then a trailing 7.
  const Bytes bytes = {0x82, 0xA1, 'a', 0x94, 0x01, 0x81, 0xA1, 'b',  0x92, 0xC0, 0xC3, 0xC7, 0x02, 0x05, 0xAA, 0xBB,
                       0xA3, 'x',  'y', 'z',  0xA1, 'c',  0xCB, 0x40, 0,    0,    0,    0,    0,    0,    0,    0x07};
  pack::Reader reader(bytes);
  EXPECT_TRUE(reader.Skip());
  // The offset must stop right before the trailing 7. Landing elsewhere would mean that a nested
  // count or a length was followed wrongly, for instance the ext 8, whose length of 2 does not
  // include its type byte.
  EXPECT_EQ(reader.offset(), bytes.size() - 1);
  std::int32_t tail = 0;
  EXPECT_TRUE(reader.ReadInteger(tail));
  EXPECT_EQ(tail, 7);
}

TEST(ReaderTest, SkipHandlesDeepNestingWithoutRecursion) {
  // 91 is an array of one element, so this is 200000 arrays inside each other around a single 0.
  // One stack frame per level could exhaust the stack here.
  Bytes deep(200000, 0x91);  // [[[[...]]]]
  deep.push_back(0x00);
  pack::Reader reader(deep);
  EXPECT_TRUE(reader.Skip());
  EXPECT_EQ(reader.offset(), deep.size());

  // A count far beyond the input fails at the end instead of looping.
  const Bytes huge_bytes{0xDD, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
  pack::Reader huge(huge_bytes);
  EXPECT_FALSE(huge.Skip());
  EXPECT_EQ(huge.error().code, pack::ErrorCode::kEndOfInput);
  EXPECT_FALSE(pack::Reader(Bytes{0xC1}).Skip());  // never used
}

TEST(ReaderTest, FirstFailureIsKept) {
  // A reader that forgot its failure would be caught wherever the failed read left it: at offset 0
  // the nil would match TryReadNil, and at offset 1 ReadInteger would read the 1.
  const Bytes reader_bytes{0xC0, 0x01};
  pack::Reader reader(reader_bytes);
  bool b = false;
  EXPECT_FALSE(reader.ReadBool(b));
  std::int32_t i = 0;
  EXPECT_FALSE(reader.TryReadNil());  // nothing reads after a failure
  EXPECT_FALSE(reader.ReadInteger(i));
  // The code and offset still describe the failed ReadBool, not the later calls that were refused
  // because of it.
  EXPECT_EQ(reader.error().code, pack::ErrorCode::kWrongForm);
  EXPECT_EQ(reader.error().offset, 0u);
}

}  // namespace
