// What the reader accepts and refuses, field type by field type, and how a
// record and a union read.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "src/net/protocol_serializer.h"
#include "tests/net/wire_test_support.h"

namespace {

using namespace Shared;
using engine::DateTime;
using engine::TimeSpan;
using MessagePack::Field;
using wire_test::Bytes;
using wire_test::Hex;

// Nested in Probe to show that a record field must hold a map: 80, an empty map, reads as an
// Inner, while 90, an empty list, is refused.
struct Inner {
  static constexpr std::string_view kTypeName = "Inner";
  std::int32_t id = 0;
  static constexpr auto Fields() { return MessagePack::FieldList{Field("id", &Inner::id)}; }
};

// One field of every field type.
struct Probe {
  static constexpr std::string_view kTypeName = "Probe";
  bool flag = false;
  std::uint8_t u8 = 0;
  std::int8_t i8 = 0;
  std::int16_t i16 = 0;
  std::uint16_t u16 = 0;
  std::int32_t i32 = 0;
  std::uint32_t u32 = 0;
  std::int64_t i64 = 0;
  float f32 = 0;
  double f64 = 0;
  // Nil (C0) reads into the optional fields and the reply pointer. The plain fields tried with it
  // in the table below, flag, i32 and when, refuse it.
  std::optional<std::string> text;
  std::optional<MessagePack::ByteString> bytes;
  DateTime when;
  std::optional<DateTime> maybe_when;
  std::optional<TimeSpan> wait;
  eError code = eError::None;
  std::optional<std::vector<std::int32_t>> list;
  std::optional<std::map<std::uint32_t, std::int32_t>> counts;
  std::optional<Inner> inner;
  // The union field, sent as a two-element list of type number and record, or as nil. The
  // unique_ptr also makes Probe move-only, so a decoded Probe has to be moved along, not copied.
  std::unique_ptr<ActionResultBase> reply;

  // The tests address a field by these wire names. A key that is not listed here is skipped
  // without an error, so a misspelled key in a table row would pass as accepted without testing
  // anything.
  static constexpr auto Fields() {
    return MessagePack::FieldList{Field("flag", &Probe::flag),   Field("u8", &Probe::u8),
                                  Field("i8", &Probe::i8),       Field("i16", &Probe::i16),
                                  Field("u16", &Probe::u16),     Field("i32", &Probe::i32),
                                  Field("u32", &Probe::u32),     Field("i64", &Probe::i64),
                                  Field("f32", &Probe::f32),     Field("f64", &Probe::f64),
                                  Field("text", &Probe::text),   Field("bytes", &Probe::bytes),
                                  Field("when", &Probe::when),   Field("maybe_when", &Probe::maybe_when),
                                  Field("wait", &Probe::wait),   Field("code", &Probe::code),
                                  Field("list", &Probe::list),   Field("counts", &Probe::counts),
                                  Field("inner", &Probe::inner), Field("reply", &Probe::reply)};
  }
};

// A map of one entry: the key as fixstr, then the value bytes.
Bytes OneEntry(std::string_view key, std::string_view value_hex) {
  Bytes bytes;
  pack::Writer writer(bytes);
  // For "u8" and "CC FF" the result is 81 A2 75 38 CC FF: a map of one, a two-letter fixstr, then
  // the value.
  writer.WriteMapHeader(1);
  // Keep keys to 31 bytes or fewer. A longer one no longer fits a fixstr, and ValueOffset, which
  // counts one byte for the string header, would be wrong.
  writer.WriteString(key);
  // The value goes in unencoded, so a row can hold forms that the writer would not choose for the
  // field, or a value that is cut short.
  writer.WriteRaw(Hex(value_hex));
  return bytes;
}

struct Case {
  const char* key;
  const char* value;
  bool accepted;
};

TEST(DecodeRulesTest, AcceptAndRejectTable) {
  // For integers the form matters as well as the value. i16 takes CD 7F FF, an unsigned 16-bit
  // 32767, but refuses CE 00 00 00 01, which holds only 1 in a 32-bit form; i8 refuses CC 05
  // although 5 would fit. The u8 row FF is the one-byte form of -1, not 255, which is written CC
  // FF.
  const Case cases[] = {
      {"flag", "C3", true},
      {"flag", "01", false},
      {"flag", "C0", false},
      {"u8", "CC FF", true},
      {"u8", "CD 00 01", false},
      {"u8", "FF", false},
      {"i8", "E0", true},
      {"i8", "D0 80", true},
      {"i8", "CC 05", false},
      {"i16", "CD 7F FF", true},
      {"i16", "CD 80 00", false},  // uint 16 above 32767
      {"i16", "D1 80 00", true},
      {"i16", "CE 00 00 00 01", false},
      {"u16", "CD FF FF", true},
      {"u16", "D0 FF", false},
      {"i32", "CE 7F FF FF FF", true},
      {"i32", "CE 80 00 00 00", false},
      {"i32", "D3 00 00 00 00 00 00 00 01", false},  // a 64-bit form
      {"i32", "CF 00 00 00 00 00 00 00 01", false},
      {"i32", "A1 31", false},
      {"i32", "C0", false},
      {"u32", "CE FF FF FF FF", true},
      {"u32", "CF 00 00 00 00 00 00 00 01", false},
      {"i64", "CF 7F FF FF FF FF FF FF FF", true},
      {"i64", "CF 80 00 00 00 00 00 00 00", false},
      {"f32", "CA 3F C0 00 00", true},
      {"f32", "03", true},
      {"f32", "CB 3F F8 00 00 00 00 00 00", false},  // float 64 into a 32-bit float
      {"f64", "CA 3F C0 00 00", true},
      {"f64", "D0 92", true},
      {"text", "C0", true},
      {"text", "D9 01 61", true},
      {"text", "C4 01 61", false},
      {"text", "00", false},
      {"bytes", "C4 01 61", true},
      {"bytes", "A1 61", false},
      {"when", "D6 FF 65 92 00 80", true},
      {"when", "D6 01 65 92 00 80", false},  // not extension type -1
      {"when", "C0", false},
      {"maybe_when", "C0", true},
      {"maybe_when", "D6 FF 65 92 00 80", true},
      {"wait", "00", true},
      {"wait", "C0", true},
      {"wait", "CA 3F C0 00 00", false},
      {"code", "CD 2A F7", true},  // 10999, a number without a name
      {"code", "CE 80 00 00 00", false},
      {"list", "91 01", true},
      {"list", "81 01 01", false},  // a map where a list belongs
      {"counts", "81 01 D0 92", true},
      {"counts", "91 01", false},
      {"inner", "80", true},
      {"inner", "90", false},
      {"reply", "C0", true},
      {"reply", "92 CD 0B B8 80", true},
      {"reply", "91 00", false},
  };
  // EXPECT instead of ASSERT lets the remaining rows run after a mismatch, and the key and bytes
  // in the message tell which row it was.
  for (const auto& c : cases) {
    const auto decoded = wire_test::DecodeWith<Probe>(OneEntry(c.key, c.value));
    EXPECT_EQ(decoded.ok, c.accepted) << c.key << " " << c.value;
  }
}

// The table above compares only acceptance, so this test checks that loosely matching forms also
// turn into the right value.
TEST(DecodeRulesTest, AcceptedFormsReadTheirValues) {
  const auto probe = [](const char* key, const char* value) {
    auto decoded = wire_test::DecodeWith<Probe>(OneEntry(key, value));
    // An ASSERT cannot stand here, because it returns without a value and this lambda returns a
    // Probe. A failed decode is reported and the test goes on with whatever was read.
    EXPECT_TRUE(decoded.ok) << key;
    // The move is required: a member of a local is not moved on return by itself, and Probe cannot
    // be copied.
    return std::move(decoded.value);
  };
  EXPECT_EQ(probe("f32", "03").f32, 3.0f);
  EXPECT_EQ(probe("f64", "CA 3F C0 00 00").f64, 1.5);
  // D0 marks a signed byte, and 0x92 is 146, so the value is 146 - 256 = -110. The same bytes
  // serve as a map value in the counts line below.
  EXPECT_EQ(probe("f64", "D0 92").f64, -110.0);
  EXPECT_EQ(probe("i16", "D1 80 00").i16, -32768);
  // 0x2AF7 is 10999. The enum field keeps a number that has no name instead of refusing it or
  // turning it into None.
  EXPECT_EQ(probe("code", "CD 2A F7").code, static_cast<eError>(10999));
  EXPECT_EQ(probe("wait", "00").wait, TimeSpan::Zero());
  EXPECT_EQ(probe("counts", "81 01 D0 92").counts->at(1), -110);
  // 0x0BB8 is 3000, the union number that selects ErrorAck, and the record after it is an empty
  // map. The temporary Probe lives until the end of the statement, so the raw pointer still points
  // at the reply when it is compared.
  EXPECT_NE(dynamic_cast<ErrorAck*>(probe("reply", "92 CD 0B B8 80").reply.get()), nullptr);
  const auto bytes = probe("bytes", "C4 01 61").bytes;
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, (MessagePack::ByteString{std::byte{'a'}}));
}

// The value bytes of OneEntry's map start after its header and key.
std::size_t ValueOffset(std::string_view key) { return 2 + key.size(); }

TEST(DecodeRulesTest, ListsAndMapsReadEveryElementOrFailAtTheBadOne) {
  struct Collection {
    const char* key;
    const char* value;
    pack::ErrorCode error;  // kNone: read
    // The position of the failing element's first byte, not of the byte where reading stopped. In
    // "92 01 CD 01" the second element starts at 2 and lacks its last byte, so the error is at 2.
    // In "93 01 02" the third element is absent, so the error is at 3, the end of the input.
    std::size_t error_at;   // from the value's first byte
  };
  const Collection cases[] = {
      {"list", "93 01 D0 80 CE 7F FF FF FF", pack::ErrorCode::kNone, 0},
      {"list", "DC 00 03 E0 CD 01 00 D2 80 00 00 00", pack::ErrorCode::kNone, 0},
      {"list", "93 01 CE 80 00 00 00 02", pack::ErrorCode::kOutOfRange, 2},
      {"list", "93 01 C0 02", pack::ErrorCode::kWrongForm, 2},
      {"list", "93 01 02", pack::ErrorCode::kEndOfInput, 3},
      {"list", "92 01 CD 01", pack::ErrorCode::kEndOfInput, 2},
      {"counts", "83 03 1E 01 0A 02 14", pack::ErrorCode::kNone, 0},
      {"counts", "83 01 0A 02 14 01 1E", pack::ErrorCode::kNone, 0},
      {"counts", "82 01 0A 02 C0", pack::ErrorCode::kWrongForm, 4},
      {"counts", "82 02 0A 01 C0", pack::ErrorCode::kWrongForm, 4},
  };
  for (const auto& c : cases) {
    const auto decoded = wire_test::DecodeWith<Probe>(OneEntry(c.key, c.value));
    EXPECT_EQ(decoded.ok, c.error == pack::ErrorCode::kNone) << c.key << " " << c.value;
    EXPECT_EQ(decoded.error.code, c.error) << c.key << " " << c.value;
    // Accepted rows carry 0 as a filler that is not compared. For a refused one, "list" with
    // error_at 2 gives 2 + 4 + 2 = 8 from the start of the message.
    if (!decoded.ok) {
      EXPECT_EQ(decoded.error.offset, ValueOffset(c.key) + c.error_at) << c.value;
    }
  }
  // Returns the optional itself. Comparing an empty optional with a vector is simply false, so a
  // failed decode shows up as a mismatch instead of a bad dereference.
  const auto list = [](const char* value) { return wire_test::DecodeWith<Probe>(OneEntry("list", value)).value.list; };
  EXPECT_EQ(list("93 01 D0 80 CE 7F FF FF FF"), (std::vector<std::int32_t>{1, -128, INT32_MAX}));
  // DC 00 03 is the header with a 16-bit count, used here for just three elements. It must read
  // the same as the short header 93 in the line above.
  EXPECT_EQ(list("DC 00 03 E0 CD 01 00 D2 80 00 00 00"), (std::vector<std::int32_t>{-32, 256, INT32_MIN}));
  // Keys in any order, the later of a repeated key winning.
  const auto counts = [](const char* value) {
    return wire_test::DecodeWith<Probe>(OneEntry("counts", value)).value.counts;
  };
  EXPECT_EQ(counts("83 03 1E 01 0A 02 14"), (std::map<std::uint32_t, std::int32_t>{{1, 10}, {2, 20}, {3, 30}}));
  EXPECT_EQ(counts("83 01 0A 02 14 01 1E"), (std::map<std::uint32_t, std::int32_t>{{1, 30}, {2, 20}}));
}

TEST(DecodeRulesTest, LongListsOfNumbersRoundTrip) {
  // Every form a 32-bit signed field takes, many times over, so that most
  // elements have plenty of input after them and the last few do not.
  Probe in;
  in.list.emplace();
  for (std::int32_t i = 0; i < 300; ++i) {
    const std::int32_t magnitude[] = {1, 100, 200, 40000, 70000, 2000000000};
    // Even i gives a positive magnitude, odd i a negative one, and subtracting i varies the
    // values: 0 gives 1, 1 gives -101, 5 gives -2000000005. The lowest, at i = 299, is
    // -2000000299, still inside 32 bits.
    in.list->push_back((i % 2 ? -1 : 1) * magnitude[i % 6] - i);
  }
  const Bytes bytes = wire_test::EncodeWith(in);
  const auto out = wire_test::DecodeWith<Probe>(bytes);
  ASSERT_TRUE(out.ok) << out.error.message;
  EXPECT_EQ(out.value.list, in.list);
  // Equal lists alone would not show bytes left unread at the end.
  EXPECT_EQ(out.consumed, bytes.size());
}

TEST(DecodeRulesTest, EveryFieldRoundTrips) {
  Probe in;
  in.flag = true;
  in.u8 = 255;
  in.i8 = -128;
  in.i16 = -300;
  in.u16 = 65535;
  in.i32 = INT32_MIN;
  in.u32 = UINT32_MAX;
  in.i64 = INT64_MIN;
  // 0.1 has no exact binary form, so the comparison below fails if the value is changed at all on
  // its way.
  in.f32 = 0.1f;
  in.f64 = -2.5e300;
  // The hex escape ends at the p because p is not a hex digit. A letter from a to f in its place
  // would be taken into the escape.
  in.text = "r\xC3\xA9ponse";
  // 300 bytes is more than a one-byte length can state, so the longer binary header is used.
  in.bytes = MessagePack::ByteString(300, std::byte{7});
  in.when = DateTime(2024, 5, 6, 7, 8, 9, 10, engine::DateTimeKind::Utc).AddTicks(3);
  in.maybe_when = DateTime::MaxValue();
  in.wait = TimeSpan::FromMinutes(-3);
  in.code = eError::Net_500;
  in.list = std::vector<std::int32_t>{1, -1, 70000};
  in.counts = std::map<std::uint32_t, std::int32_t>{{4000, 1}, {4001, 2}};
  in.inner = Inner{42};
  in.reply = std::make_unique<Connect_InfoAck>(in.when, eError::Invalid_Version);

  const Bytes bytes = wire_test::EncodeWith(in);
  const auto out = wire_test::DecodeWith<Probe>(bytes);
  ASSERT_TRUE(out.ok) << out.error.message;
  EXPECT_EQ(out.consumed, bytes.size());
  // Probe has no equality operator, so encoding the result again compares all fields at once. A
  // mistake that both directions share could cancel out there, which is why some fields are also
  // compared directly.
  EXPECT_EQ(wire_test::EncodeWith(out.value), bytes);
  EXPECT_EQ(out.value.f32, 0.1f);
  EXPECT_EQ(out.value.text, in.text);
  EXPECT_EQ(out.value.when, in.when);
  ASSERT_NE(dynamic_cast<Connect_InfoAck*>(out.value.reply.get()), nullptr);
  EXPECT_EQ(out.value.reply->error, eError::Invalid_Version);
}

TEST(DecodeRulesTest, UnknownKeysAreSkippedWhateverTheyHold) {
  // {"extra": {"a": [1, {"b": [nil]}], "c": {}}, "error": 5}
  const Bytes bytes = Hex("82 A5 65 78 74 72 61 82 A1 61 92 01 81 A1 62 91 C0 A1 63 80 A5 65 72 72 6F 72 05");
  const auto decoded = wire_test::DecodeWith<ErrorAck>(bytes);
  ASSERT_TRUE(decoded.ok);
  // The error key follows the nested value, so reading 5 here shows that the skip ended on exactly
  // the right byte.
  EXPECT_EQ(decoded.value.error, static_cast<eError>(5));
  EXPECT_EQ(decoded.consumed, bytes.size());
}

TEST(DecodeRulesTest, MissingKeysGiveEmptyValuesAndLaterKeysWin) {
  // Neither key: error 0 and the empty date-time, whatever the record held.
  ErrorAck ack(DateTime(2024, 1, 1), eError::Net_500);
  const Bytes empty_map = Hex("80");
  pack::Reader empty(empty_map);
  // Called directly, because DecodeWith takes only bytes and cannot be handed a record that
  // already holds values.
  ASSERT_TRUE(MessagePack::Formatter<ErrorAck>::Deserialize(empty, ack));
  EXPECT_EQ(ack.error, eError::None);
  EXPECT_EQ(ack.server_time, DateTime());

  // Out of order and repeated: {"error": 1, "server_time": ts, "error": 2}.
  const auto repeated = wire_test::DecodeWith<ErrorAck>(
      Hex("83 A5 65 72 72 6F 72 01 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 02"));
  ASSERT_TRUE(repeated.ok);
  // The repeated key is not an error. The timestamp 0x65920080 between the two is 1704067200
  // seconds, the start of 2024 in UTC.
  EXPECT_EQ(repeated.value.error, static_cast<eError>(2));
  EXPECT_EQ(repeated.value.server_time, DateTime(2024, 1, 1));
}

// Both members start at something other than their empty value, so a reader that left absent
// members alone would be noticed.
struct WithDefaults {
  static constexpr std::string_view kTypeName = "WithDefaults";
  std::optional<std::vector<std::int32_t>> player_action = std::vector<std::int32_t>{};
  std::int32_t level = 1;
  static constexpr auto Fields() {
    return MessagePack::FieldList{Field("player_action", &WithDefaults::player_action),
                                  Field("level", &WithDefaults::level)};
  }
};

TEST(DecodeRulesTest, MissingKeysOverrideDefaultsOfTheType) {
  const auto decoded = wire_test::DecodeWith<WithDefaults>(Hex("80"));
  ASSERT_TRUE(decoded.ok);
  // This tests the optional, not the list: the member ends up without a list, where the
  // initialiser gave it one with no elements.
  EXPECT_FALSE(decoded.value.player_action);
  EXPECT_EQ(decoded.value.level, 0);
}

TEST(DecodeRulesTest, KeysMustBeText) {
  EXPECT_FALSE(wire_test::DecodeWith<ErrorAck>(Hex("81 01 02")).ok);
  EXPECT_FALSE(wire_test::DecodeWith<ErrorAck>(Hex("81 C0 02")).ok);
  // Here the record itself is a list and not a map, so reading stops before any key.
  EXPECT_FALSE(wire_test::DecodeWith<ErrorAck>(Hex("91 02")).ok);
}

TEST(DecodeRulesTest, TruncatedInputDeliversNothing) {
  HttpActionResult result(std::make_unique<ErrorAck>(DateTime(2024, 1, 1), eError::Net_500));
  result.AddAck(std::make_unique<Connect_InfoAck>());
  const Bytes whole = ProtocolSerializer::Serialize<HttpActionResult>(result).value();
  // The uncut message has to read first. Otherwise the failures below could come from something
  // other than the cut.
  ASSERT_TRUE(ProtocolSerializer::Deserialize<HttpActionResult>(whole).ok());
  // Starts at 0, so empty input is covered too, and stops one byte short of the whole.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const auto cut = ProtocolSerializer::Deserialize<HttpActionResult>(std::span(whole).first(size));
    ASSERT_FALSE(cut.ok()) << size;
    // Wherever the cut falls, in a header, a key or a value, the error must be the end of input
    // and not a complaint about the form.
    EXPECT_EQ(cut.error().code, pack::ErrorCode::kEndOfInput) << size;
  }
}

}  // namespace
