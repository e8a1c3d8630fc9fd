/*
 * Checks how hub messages turn into JSON, how byte strings turn into Base64 text and back, and how
 * a shuttle of byte strings goes through both. Two local types, one nested in the other, give the
 * writer a field table with optionals, a list, a map, an enum, bytes and dates. Results are
 * compared with parsed JSON, so key order plays no part. The decoding tests also feed broken text,
 * which must give no value at all rather than a partial one.
 */
#include "src/net/json_writer.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "src/net/base64.h"
#include "src/net/e_error.h"
#include "src/net/game_heartbeat_req.h"
#include "src/net/message_pack_data_shuttle.h"

namespace {

using namespace Shared;
using engine::DateTime;
using engine::DateTimeKind;
using MessagePack::ByteString;
using MessagePack::Field;

TEST(JsonWriterTest, HubRequestCarriesItsNumberAsName) {
  Game_HeartbeatReq heartbeat;
  EXPECT_EQ(JsonWriter::Write(heartbeat),
            nlohmann::json::parse(R"({"seq":0,"server_now":null,"protocol_type":"Game_HeartbeatReq"})"));

  // server_now is UTC text, whatever kind the clock handed over.
  DateTime::SetLocalOffset(engine::TimeSpan::FromHours(9));
  // With the offset at nine hours, 09:00 local becomes 00:00 UTC, and the 500 milliseconds come
  // out as seven fractional digits.
  heartbeat.server_now = DateTime(2024, 1, 1, 9, 0, 0, 500, DateTimeKind::Local);
  EXPECT_EQ(JsonWriter::Write(heartbeat)["server_now"], "2024-01-01T00:00:00.5000000Z");
  // The offset is static state: left at nine hours, it would still apply to tests run later in the
  // same process.
  DateTime::SetLocalOffset(engine::TimeSpan::Zero());
}

struct Part {
  static constexpr std::string_view kTypeName = "Part";
  std::uint16_t x = 0;
  static constexpr auto Fields() { return MessagePack::FieldList{Field("x", &Part::x)}; }
};

// The two template arguments differ, so the expected protocol_type shows that the writer reports
// the second one, not the request's own name.
struct Order final : HubRequestOf<"Bless_TempleMsgReq", eProtocolType::Bless_TempleMsgNoti> {
  std::optional<std::string> msg;
  float ratio = 0;
  bool flag = false;
  eError code = eError::None;
  std::optional<std::vector<std::int64_t>> ids;
  std::optional<std::map<std::uint32_t, Part>> parts;
  std::optional<Part> part;
  std::optional<ByteString> blob;
  DateTime when;
  static constexpr auto Fields() {
    // The base's table has to be joined in here, or seq would have no entry.
    return MessagePack::Concat(
        MessagePack::FieldList{Field("msg", &Order::msg), Field("ratio", &Order::ratio), Field("flag", &Order::flag),
                               Field("code", &Order::code), Field("ids", &Order::ids), Field("parts", &Order::parts),
                               Field("part", &Order::part), Field("blob", &Order::blob), Field("when", &Order::when)},
        SignalrReliableRequestBase::Fields());
  }
};

TEST(JsonWriterTest, EveryFieldFromTheSameTable) {
  Order order;
  order.msg = "hi";
  // One half is exact in binary, so the float equals the parsed double; 0.1f would widen to
  // something other than 0.1.
  order.ratio = 0.5f;
  order.flag = true;
  order.code = eError::Net_500;
  order.ids = std::vector<std::int64_t>{1, -2};
  // JSON object keys are text, so the number 4000 becomes "4000". The unset `part` must still
  // appear, as null.
  order.parts = std::map<std::uint32_t, Part>{{4000, Part{3}}};
  order.blob = ByteString{std::byte{'f'}, std::byte{'o'}};
  order.when = DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
  order.seq = 7;
  EXPECT_EQ(JsonWriter::Write(order), nlohmann::json::parse(R"({
      "msg": "hi", "ratio": 0.5, "flag": true, "code": -110, "ids": [1, -2], "parts": {"4000": {"x": 3}},
      "part": null, "blob": "Zm8=", "when": "2024-01-01T00:00:00.0000000Z", "seq": 7, "server_now": null,
      "protocol_type": "Bless_TempleMsgNoti"})"));
}

TEST(JsonWriterTest, DumpReplacesInvalidUtf8) {
  Order order;
  // The byte 0xFF never occurs in valid UTF-8, and the JSON library's default dump throws on it.
  // The expected text holds U+FFFD (EF BF BD) in its place.
  order.msg = std::string("a\xFF", 2);
  const std::string text = JsonWriter::Dump(JsonWriter::Write(order));
  EXPECT_NE(text.find("\"a\xEF\xBF\xBD\""), std::string::npos);
}

TEST(Base64Test, KnownVectorsAndRejects) {
  const std::pair<const char*, const char*> vectors[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                                                         {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFF\xFE", "//4="}};
  for (const auto& [plain, encoded] : vectors) {
    const std::string text(plain);
    const ByteString bytes(reinterpret_cast<const std::byte*>(text.data()),
                           reinterpret_cast<const std::byte*>(text.data() + text.size()));
    EXPECT_EQ(Base64::Encode(bytes), encoded);
    // The empty text must decode to empty bytes, not to a failure.
    EXPECT_EQ(Base64::Decode(encoded), bytes) << encoded;
  }
  // In turn: two lengths that are no multiple of four, three padding signs, a character outside
  // the alphabet, padding in front, and padding in the middle.
  for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v!A==", "=Zm9", "Zg==Zg=="}) {
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
  }
}

// Every byte value at every offset, each length of padding, and a
// character outside the alphabet in each position of a long text.
TEST(Base64Test, LongTextsRoundTripAndRejectAnywhere) {
  for (std::size_t length = 0; length < 70; ++length) {
    ByteString bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::byte>((i * 37 + length * 11) & 0xFF);
    const std::string text = Base64::Encode(bytes);
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 = 2
    // groups, so 8 characters.
    EXPECT_EQ(text.size(), (length + 2) / 3 * 4);
    EXPECT_EQ(Base64::Decode(text), bytes) << text;
  }
  ByteString all(256);
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::byte>(i);
  const std::string text = Base64::Encode(all);
  EXPECT_EQ(Base64::Decode(text), all);
  for (std::size_t at = 0; at < text.size(); ++at) {
    for (const char bad : {'!', '=', '\x80'}) {
      std::string broken = text;
      broken[at] = bad;
      // 256 bytes leave one over after 85 groups, so the 344 characters end in "==". Writing '='
      // at 342 or 343 changes nothing and the text still decodes.
      const bool padding_at_end = bad == '=' && at + 2 >= text.size();
      if (!padding_at_end) {
        EXPECT_FALSE(Base64::Decode(broken)) << at << ' ' << bad;
      }
    }
  }
}

TEST(MessagePackDataShuttleTest, JsonFormAndOperations) {
  MessagePackDataShuttle shuttle;
  EXPECT_FALSE(shuttle.IsData());
  // The bytes 92 00 split into the six-bit groups 36, 32 and 0, hence "kgA="; the empty string
  // added next keeps its place in the list as "".
  shuttle.AddData(ByteString{std::byte{0x92}, std::byte{0x00}});
  shuttle.AddData(ByteString{});
  EXPECT_TRUE(shuttle.IsData());
  const nlohmann::json json = shuttle.ToJson();
  EXPECT_EQ(json, nlohmann::json::parse(R"({"bytes": null, "list_bytes": ["kgA=", ""]})"));

  const auto back = MessagePackDataShuttle::FromJson(json);
  ASSERT_TRUE(back);
  ASSERT_TRUE(back->list_bytes);
  EXPECT_EQ(*back->list_bytes, *shuttle.list_bytes);
  EXPECT_FALSE(back->bytes);
  shuttle.Clear();
  EXPECT_FALSE(shuttle.IsData());

  // From one byte string: `bytes` holds it and there is no list.
  const MessagePackDataShuttle one(ByteString{std::byte{1}});
  // IsData answers for the list alone, so a shuttle holding only `bytes` reports false.
  EXPECT_FALSE(one.IsData());
  EXPECT_EQ(one.ToJson(), nlohmann::json::parse(R"({"bytes": "AQ==", "list_bytes": null})"));
  // A missing list_bytes key is accepted and read like null.
  const auto absent = MessagePackDataShuttle::FromJson(nlohmann::json::parse(R"({"bytes": "AQ=="})"));
  ASSERT_TRUE(absent);
  EXPECT_FALSE(absent->IsData());
}

TEST(MessagePackDataShuttleTest, MalformedJsonGivesNothing) {
  // One bad element is enough to reject the whole object, whether it is unpadded Base64, null or a
  // number.
  for (const char* bad : {R"([])", R"({"list_bytes": "kgA="})", R"({"list_bytes": ["kg"]})",
                          R"({"list_bytes": [null]})", R"({"list_bytes": [1]})", R"({"bytes": 5})"}) {
    EXPECT_FALSE(MessagePackDataShuttle::FromJson(nlohmann::json::parse(bad))) << bad;
  }
}

}  // namespace
