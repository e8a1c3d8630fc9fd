// The reply union: its member table and how a union value reads.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "src/net/protocol_serializer.h"
#include "tests/net/wire_test_support.h"

namespace {

using namespace Shared;
using wire_test::Bytes;
using wire_test::Hex;

using ReplyFormatter = MessagePack::Formatter<std::unique_ptr<ActionResultBase>>;

auto DecodeReply(const Bytes& bytes) { return wire_test::DecodeWith<std::unique_ptr<ActionResultBase>>(bytes); }

template <class... U>
void ExpectEveryMemberRoundTrips(std::type_identity<std::tuple<U...>>) {
  std::set<std::int32_t> keys;
  (
      [&] {
        using M = typename U::Type;
        keys.insert(U::kKey);
        const M message(engine::DateTime(2024, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc), eError::Net_500);
        Bytes bytes;
        pack::Writer writer(bytes);
        ReplyFormatter::SerializeValue(writer, &message);
        Bytes key;
        pack::Writer(key).WriteInteger(U::kKey);
        ASSERT_EQ(bytes[0], 0x92) << M::kTypeName;
        EXPECT_TRUE(std::equal(key.begin(), key.end(), bytes.begin() + 1)) << M::kTypeName;

        const auto back = DecodeReply(bytes);
        ASSERT_TRUE(back.ok) << M::kTypeName;
        ASSERT_NE(back.value, nullptr);
        EXPECT_EQ(std::type_index(typeid(*back.value)), std::type_index(typeid(M))) << M::kTypeName;
        EXPECT_EQ(back.value->protocol_type(), message.protocol_type());
        EXPECT_EQ(back.value->error, eError::Net_500);
        EXPECT_EQ(back.consumed, bytes.size());
      }(),
      ...);
  EXPECT_EQ(keys.size(), sizeof...(U));
}

TEST(ReplyUnionTest, HasTheMembersOfTheSharedTable) {
  using Members = MessagePack::UnionTable<ActionResultBase>::Members;
  EXPECT_EQ(std::tuple_size_v<Members>, 137u);
  ExpectEveryMemberRoundTrips(std::type_identity<Members>{});

  using Notis = MessagePack::UnionTable<ActionNoti>::Members;
  EXPECT_EQ(std::tuple_size_v<Notis>, 41u);
}

TEST(ReplyUnionTest, KeysDecodeToTheirTypes) {
  const auto connect = DecodeReply(Hex("92 CD 07 E7 80"));
  ASSERT_TRUE(connect.ok);
  EXPECT_NE(dynamic_cast<Connect_InfoAck*>(connect.value.get()), nullptr);
  EXPECT_NE(dynamic_cast<Player_LoginNoti*>(DecodeReply(Hex("92 65 80")).value.get()), nullptr);
  EXPECT_NE(dynamic_cast<Player_LoginAck*>(DecodeReply(Hex("92 CD 03 E8 80")).value.get()), nullptr);
  EXPECT_NE(dynamic_cast<Chat_PrivateMsgNoti*>(DecodeReply(Hex("92 CD 08 26 80")).value.get()), nullptr);
  // A pushed reply's number is its type's, whatever the bytes say.
  EXPECT_EQ(DecodeReply(Hex("92 CD 0B B8 80")).value->protocol_type(), eProtocolType::ErrorAck);
}

TEST(ReplyUnionTest, UnknownKeysGiveNoValueAndConsumeTheBody) {
  const Bytes cases[] = {
      Hex("92 CD 13 88 82 A1 61 91 01 A1 62 80"),  // 5000 with a map
      Hex("92 CD 08 2B 80"),                       // 2091
      Hex("92 04 93 01 02 03"),                    // 4 with a list
      Hex("92 CC 8F 80"),                          // 143, a key of the notification union only
      Hex("92 CD 0B B8 C0"),                       // a known key with a nil body
  };
  for (const auto& bytes : cases) {
    const auto decoded = DecodeReply(bytes);
    ASSERT_TRUE(decoded.ok) << wire_test::ToHex(bytes);
    EXPECT_EQ(decoded.value, nullptr);
    EXPECT_EQ(decoded.consumed, bytes.size());
  }
}

TEST(ReplyUnionTest, MalformedValuesFailWithTheUnionText) {
  const std::string text = "Invalid Union data was detected. Type:global::Shared.ActionResultBase";
  for (const char* hex : {"91 CD 07 E7", "93 CD 0B B8 80 00", "82 A1 61 00 A1 62 00", "90", "00"}) {
    const auto decoded = DecodeReply(Hex(hex));
    EXPECT_FALSE(decoded.ok) << hex;
    EXPECT_EQ(decoded.error.message, text) << hex;
    EXPECT_EQ(decoded.error.code, pack::ErrorCode::kInvalid);
  }
  // The key itself reads as a signed 32-bit integer.
  EXPECT_FALSE(DecodeReply(Hex("92 A1 61 80")).ok);
  EXPECT_FALSE(DecodeReply(Hex("92 CE 80 00 00 00 80")).ok);

  const auto request = ProtocolSerializer::Deserialize<ReliableRequestBase>(Hex("91 00"));
  ASSERT_FALSE(request.ok());
  EXPECT_EQ(request.error().message, "Invalid Union data was detected. Type:global::Shared.ReliableRequestBase");
}

TEST(ReplyUnionTest, ListsKeepAnEmptyElementForAnUnknownKey) {
  // results: [ErrorAck, [5000, {}], Connect_InfoAck]
  const auto decoded =
      ProtocolSerializer::Deserialize<HttpActionResult>(Hex("81 A7 72 65 73 75 6C 74 73 93 92 CD 0B B8 81 A5 65 72 72 "
                                                            "6F 72 01 92 CD 13 88 80 92 CD 07 E7 80"));
  ASSERT_TRUE(decoded.ok());
  const auto& results = *decoded.value().results;
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0]->error, static_cast<eError>(1));
  EXPECT_EQ(results[1], nullptr);
  EXPECT_NE(dynamic_cast<Connect_InfoAck*>(results[2].get()), nullptr);

  // One malformed element fails the whole body.
  EXPECT_FALSE(ProtocolSerializer::Deserialize<HttpActionResult>(Hex("81 A7 72 65 73 75 6C 74 73 92 C0 91 00")).ok());
}

}  // namespace
