/*
 * Checks the text form of hub messages both ways. Messages are encoded to JSON records that end in
 * a separator, and record text is decoded and compared field by field. Decoding takes the text
 * without the separator, which Encode adds and RecordReader removes as it cuts a stream into
 * records. Malformed text decodes to an empty optional, so the refusal tables only compare with
 * nullopt. A RecordReader is fed with Append and then asked with Next until it has nothing, since
 * one append may complete several records or none.
 */
#include "platform/hub/message.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// The JSON text of a record, which must end with exactly one separator.
json Body(const std::string& record) {
  EXPECT_FALSE(record.empty());
  EXPECT_EQ(record.back(), hub::kRecordSeparator);
  // find gives the first separator, so finding it at the last index proves that there is no
  // earlier one inside the record.
  EXPECT_EQ(record.find(hub::kRecordSeparator), record.size() - 1);
  // parse throws on text that is not JSON, which fails the calling test.
  return json::parse(record.substr(0, record.size() - 1));
}

// The short records are compared as exact text, which also fixes their key order and the absence
// of spaces. The table compares parsed JSON instead, where key order does not count but a missing
// or extra key does.
TEST(HubMessageTest, EncodesTheWireForms) {
  EXPECT_EQ(hub::Encode(hub::HandshakeRequest{"json", 1}),
            "{\"protocol\":\"json\",\"version\":1}\x1e");
  EXPECT_EQ(hub::Encode(hub::HandshakeResponse{}), "{}\x1e");
  EXPECT_EQ(hub::Encode(hub::Message::Ping()), "{\"type\":6}\x1e");

  struct Case {
    hub::Message message;
    json wire;
  };
  // A null result must be written as a null "result" key, unlike an absent one, and a default-made
  // message goes out as type 6. json::array is spelled out around the single object because
  // nlohmann otherwise chooses between array and object from the shape of the braces.
  const Case cases[] = {
      {hub::Message::Invocation("Send", {42, "Test Message"}),
       {{"type", 1}, {"target", "Send"}, {"arguments", {42, "Test Message"}}}},
      {hub::Message::Invocation("Player_MoveReq", json::array({{{"seq", 0}}}), "7"),
       {{"type", 1},
        {"invocationId", "7"},
        {"target", "Player_MoveReq"},
        {"arguments", json::array({{{"seq", 0}}})}}},
      {hub::Message::Completion("7", nullptr),
       {{"type", 3}, {"invocationId", "7"}, {"result", nullptr}}},
      {hub::Message::CompletionError("7", "It didn't work!"),
       {{"type", 3}, {"invocationId", "7"}, {"error", "It didn't work!"}}},
      {hub::Message::Close(), {{"type", 7}}},
      {hub::Message::Close("kicked"), {{"type", 7}, {"error", "kicked"}}},
      {hub::Message{}, {{"type", 6}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Body(hub::Encode(c.message)), c.wire) << c.wire;
  EXPECT_EQ(Body(hub::Encode(hub::HandshakeResponse{"no such protocol"})),
            json({{"error", "no such protocol"}}));
}

// nlohmann's dump throws on invalid UTF-8 by default. The byte FF never occurs in UTF-8, so it
// must come out as U+FFFD, whose bytes are EF BF BD, with the text around it kept.
TEST(HubMessageTest, InvalidUtf8IsReplacedRatherThanThrown) {
  const json wire = Body(hub::Encode(hub::Message::Invocation("Chat", {"bad \xFF text"})));
  EXPECT_EQ(wire["arguments"][0], "bad \xEF\xBF\xBD text");
}

TEST(HubMessageTest, DecodesTheMessagesOfThePublicProtocol) {
  const auto invocation = hub::DecodeMessage(
      R"({"type":1,"invocationId":"123","target":"Send","arguments":[42,"Test Message"]})");
  ASSERT_TRUE(invocation);
  EXPECT_EQ(invocation->type, hub::MessageType::Invocation);
  EXPECT_EQ(invocation->invocation_id, "123");
  EXPECT_EQ(invocation->target, "Send");
  EXPECT_EQ(invocation->arguments, json({42, "Test Message"}));

  // Without an invocationId the field stays empty, which differs from an id that is an empty
  // string.
  const auto one_way = hub::DecodeMessage(R"({"type":1,"target":"common","arguments":[]})");
  ASSERT_TRUE(one_way);
  EXPECT_EQ(one_way->invocation_id, std::nullopt);

  const auto result = hub::DecodeMessage(R"({"type":3,"invocationId":"123","result":{"n":42}})");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->result, json({{"n", 42}}));
  EXPECT_EQ(result->error, std::nullopt);

  const auto failed =
      hub::DecodeMessage(R"({"type":3,"invocationId":"123","error":"It didn't work!"})");
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->error, "It didn't work!");
  EXPECT_EQ(failed->result, std::nullopt);

  // A completion with neither result nor error is valid and leaves both fields empty. Only one
  // that carries both is refused, as the table of malformed records shows.
  const auto empty = hub::DecodeMessage(R"({"type":3,"invocationId":"123"})");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->result, std::nullopt);
  EXPECT_EQ(empty->error, std::nullopt);

  const auto close = hub::DecodeMessage(
      R"({"type":7,"error":"Connection closed because of an error!","allowReconnect":true})");
  ASSERT_TRUE(close);
  EXPECT_EQ(close->type, hub::MessageType::Close);
  EXPECT_EQ(close->error, "Connection closed because of an error!");
  EXPECT_TRUE(close->allow_reconnect);

  // A type number without a meaning here still decodes and keeps its value, and its unknown keys
  // do no harm. The caller therefore has to expect enum values outside the named ones.
  const auto later = hub::DecodeMessage(R"({"type":99,"whatever":[1]})");
  ASSERT_TRUE(later);
  EXPECT_EQ(static_cast<int>(later->type), 99);

  const auto handshake = hub::DecodeHandshakeRequest(R"({"protocol":"json","version":1})");
  ASSERT_TRUE(handshake);
  EXPECT_EQ(handshake->protocol, "json");
  EXPECT_EQ(handshake->version, 1);

  const auto accepted = hub::DecodeHandshakeResponse("{}");
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->error, std::nullopt);
  const auto refused = hub::DecodeHandshakeResponse(
      R"({"error":"Requested protocol 'messagepack' is not available."})");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->error, "Requested protocol 'messagepack' is not available.");
}

// Arguments read exactly as the system's JSON parser reads them: kinds of
// number included, and integers too long for 64 bits as floating-point.
TEST(HubMessageTest, ArgumentsReadAsTheJsonParserReadsThem) {
  for (const std::string& arguments : std::vector<std::string>{
           R"([0,1,-1,9223372036854775807,9223372036854775808,18446744073709551615,-9223372036854775808])",
           R"([1.5,-0.0,1e300,2.5E-3,123456789012345678901234567890])",
           R"([true,false,null,"",{}])",
           R"(["a\"b\\c\/\b\f\n\r\t","\u00e9\ud83d\ude00","é😀"])",
           R"([{"a":1,"a":2},{"z":[[],[[{"y":null}]]],"b":{"c":"d"}}])",
           "[\"" + std::string(10000, 'A') + "\"]",
       }) {
    const auto message = hub::DecodeMessage(R"({"type":1,"target":"t","arguments":)" + arguments + "}");
    ASSERT_TRUE(message) << arguments;
    const json expected = json::parse(arguments);
    EXPECT_EQ(message->arguments, expected) << arguments;
    // Equality in nlohmann compares numbers by value, so 1 equals 1.0 and -0.0 equals 0.0. The
    // dumped text tells those apart, at any depth.
    EXPECT_EQ(message->arguments.dump(), expected.dump()) << arguments;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      // Signed and unsigned whole numbers print alike, so the stored kind is compared as well: the
      // parser keeps 1 as unsigned and -1 as signed.
      EXPECT_EQ(message->arguments[i].type(), expected[i].type()) << arguments << " at " << i;
    }
  }
}

TEST(HubMessageTest, RefusesMalformedRecords) {
  // Type numbers outside the signed 32-bit range, such as 2147483649, must be refused and not
  // wrapped into another type. A record that still has its separator is refused too, as are bytes
  // after the closing brace.
  for (std::string_view record : {
           "",
           "not json",
           "[1]",
           R"({"target":"Send","arguments":[]})",
           R"({"type":"1","target":"Send","arguments":[]})",
           R"({"type":1.5})",
           R"({"type":18446744073709551615})",
           R"({"type":2147483649})",
           R"({"type":-2147483649})",
           R"({"type":5.6e20})",
           R"({"type":1,"arguments":[]})",
           R"({"type":1,"target":"Send"})",
           R"({"type":1,"target":"Send","arguments":{}})",
           R"({"type":1,"target":7,"arguments":[]})",
           R"({"type":1,"invocationId":5,"target":"Send","arguments":[]})",
           R"({"type":3,"result":1})",
           R"({"type":3,"invocationId":"1","result":1,"error":"both"})",
           R"({"type":7,"error":3})",
           R"({"type":7,"allowReconnect":"yes"})",
           "{\"type\":6}\x1e",
           "{\"type\":1,\"target\":\"t\",\"arguments\":[\"\xff\"]}",
           "{\"type\":1,\"target\":\"t\",\"arguments\":[\"a\x01\"]}",
           R"({"type":1,"target":"t","arguments":[1,]})",
           R"({"type":1,"target":"t","arguments":[]} {})",
           R"({"type":1,"target":"t","arguments":["\ud83d"]})",
       }) {
    EXPECT_EQ(hub::DecodeMessage(record), std::nullopt) << record;
  }
  // The version has to be a whole number in its JSON form: 1.0 is refused although its value is 1,
  // because the parser stores it as floating-point.
  for (std::string_view record :
       {"", "[]", R"({"version":1})", R"({"protocol":"json"})", R"({"protocol":1,"version":1})",
        R"({"protocol":"json","version":"1"})", R"({"protocol":"json","version":1.0})",
        R"({"protocol":"json","version":5.6e20})", R"({"protocol":"json","version":9223372036854775808})"}) {
    EXPECT_EQ(hub::DecodeHandshakeRequest(record), std::nullopt) << record;
  }
  for (std::string_view record : {"", "[]", R"({"error":1})"}) {
    EXPECT_EQ(hub::DecodeHandshakeResponse(record), std::nullopt) << record;
  }
}

TEST(HubMessageTest, RecordReaderJoinsAndSplitsRecords) {
  hub::RecordReader reader;
  reader.Append("{\"type\":6}\x1e{\"ty");
  EXPECT_EQ(reader.Next(), "{\"type\":6}");
  // The unfinished record is not handed out, but its four bytes, {"ty, stay buffered for the next
  // append.
  EXPECT_EQ(reader.Next(), std::nullopt);
  EXPECT_EQ(reader.Buffered(), 4u);
  // The first separator completes the record begun by the earlier append. The second one directly
  // follows it and so ends an empty record, which Next returns as an empty string and not as
  // nullopt.
  reader.Append("pe\":7}\x1e\x1e");
  EXPECT_EQ(reader.Next(), "{\"type\":7}");
  EXPECT_EQ(reader.Next(), "");
  EXPECT_EQ(reader.Next(), std::nullopt);
  EXPECT_EQ(reader.Buffered(), 0u);
}

// A large message leaves the reader no larger than a small one once its
// records are out; a record still arriving keeps what it has so far.
TEST(HubMessageTest, RecordReaderLetsGoOfALargeMessage) {
  hub::RecordReader reader;
  const std::string large(100000, 'x');
  reader.Append(large + "\x1e{\"ty");
  EXPECT_EQ(reader.Next(), large);
  EXPECT_EQ(reader.Next(), std::nullopt);
  EXPECT_EQ(reader.Buffered(), 4u);
  // This completes the small record left from before and adds a second large one, so the large
  // record starts in a buffer that already holds other bytes.
  reader.Append("pe\":6}\x1e" + large + "\x1e");
  EXPECT_EQ(reader.Next(), "{\"type\":6}");
  EXPECT_EQ(reader.Next(), large);
  // The bound must hold as soon as the last record is out, without a further Next that finds
  // nothing.
  EXPECT_LE(reader.Held(), hub::RecordReader::kKeptBytes);
  // Letting go of the storage must leave the reader usable.
  reader.Append("{\"type\":7}\x1e");
  EXPECT_EQ(reader.Next(), "{\"type\":7}");
}

}  // namespace
