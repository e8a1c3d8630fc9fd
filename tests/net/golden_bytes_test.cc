// Byte strings that are wire format shared with the servers.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "src/net/game_heartbeat_req.h"
#include "src/net/protocol_serializer.h"
#include "tests/net/wire_test_support.h"

namespace {

using namespace Shared;
using engine::DateTime;
using engine::DateTimeKind;
using MessagePack::Field;
using wire_test::Bytes;
using wire_test::Hex;

// The first HTTP request's shape: one own field, then the four base fields.
struct VersionReq final : HttpRequestOf<"Connect_InfoReq", eProtocolType::Connect_InfoReq> {
  // Optional text, so that an unset version can be told from an empty one.
  std::optional<std::string> version;
  static constexpr auto Fields() {
    // The order of the Concat arguments is the order on the wire: version goes out ahead of the
    // base fields, and swapping them would change the golden bytes.
    return MessagePack::Concat(MessagePack::FieldList{Field("version", &VersionReq::version)},
                               ReliableRequestBase::Fields());
  }
};

// Fifteen entries are the most that fit in a one-byte map header. One-letter names and zero values
// keep every entry at three bytes: A1, the letter, 00.
struct Fifteen {
  static constexpr std::string_view kTypeName = "Fifteen";
  std::int32_t a{}, b{}, c{}, d{}, e{}, f{}, g{}, h{}, i{}, j{}, k{}, l{}, m{}, n{}, o{};
  static constexpr auto Fields() {
    return MessagePack::FieldList{Field("a", &Fifteen::a), Field("b", &Fifteen::b), Field("c", &Fifteen::c),
                                  Field("d", &Fifteen::d), Field("e", &Fifteen::e), Field("f", &Fifteen::f),
                                  Field("g", &Fifteen::g), Field("h", &Fifteen::h), Field("i", &Fifteen::i),
                                  Field("j", &Fifteen::j), Field("k", &Fifteen::k), Field("l", &Fifteen::l),
                                  Field("m", &Fifteen::m), Field("n", &Fifteen::n), Field("o", &Fifteen::o)};
  }
};

// One entry more than the base, which forces the three-byte map 16 header.
struct Sixteen : Fifteen {
  static constexpr std::string_view kTypeName = "Sixteen";
  std::int32_t p{};
  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{Field("p", &Sixteen::p)}, Fifteen::Fields());
  }
};

// Its key has 36 characters, past the 31 that a one-byte string header can hold.
struct MedalConfig {
  static constexpr std::string_view kTypeName = "MedalConfig";
  std::uint32_t default_medal_upgrade_material_count = 0;
  static constexpr auto Fields() {
    return MessagePack::FieldList{
        Field("default_medal_upgrade_material_count", &MedalConfig::default_medal_upgrade_material_count)};
  }
};

// Optional members, since the wire tells an absent text or list from an empty one.
struct Nullables {
  static constexpr std::string_view kTypeName = "Nullables";
  std::optional<std::string> text;
  std::optional<std::vector<std::int32_t>> list;
  static constexpr auto Fields() {
    return MessagePack::FieldList{Field("text", &Nullables::text), Field("list", &Nullables::list)};
  }
};

// 1704067200 seconds after 1970, which is 0x65920080, the four bytes seen in the expectations
// below. The kind must be Utc, or the local offset would be applied on writing.
DateTime NewYear2024() { return DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc); }

// A failed serialization is recorded as a test failure and gives empty bytes, so the comparison in
// the caller still runs without touching a missing value.
template <class T>
Bytes Encode(const MessagePack::WireValue<T>& value) {
  auto bytes = ProtocolSerializer::Serialize<T>(value);
  EXPECT_TRUE(bytes.ok());
  return bytes.ok() ? bytes.value() : Bytes{};
}

// Goes through the reply base, so the result has the union's key in front or is nil; calling
// Encode with the concrete class gives its bare map.
Bytes EncodeReply(std::unique_ptr<ActionResultBase> reply) { return Encode<ActionResultBase>(reply); }

TEST(GoldenBytesTest, Heartbeat) {
  // Encoded as its own type the heartbeat is a bare map of two: seq 0 and server_now nil, with no
  // array or key around it.
  EXPECT_EQ(Encode<Game_HeartbeatReq>(Game_HeartbeatReq{}),
            Hex("82 A3 73 65 71 00 AA 73 65 72 76 65 72 5F 6E 6F 77 C0"));
}

TEST(GoldenBytesTest, ErrorAckAsReplyUnionValue) {
  // CD 0B B8 is key 3000. In the body the time is D6 FF plus four bytes of seconds, and Net_500,
  // which is -110, becomes the signed byte D0 92.
  EXPECT_EQ(EncodeReply(std::make_unique<ErrorAck>(NewYear2024(), eError::Net_500)),
            Hex("92 CD 0B B8 82 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 D0 92"));
  // Alone, its map holds exactly server_time then error.
  EXPECT_EQ(Encode<ErrorAck>(ErrorAck(NewYear2024(), eError::None)),
            Hex("82 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00"));
}

TEST(GoldenBytesTest, UnionKeys) {
  // The body of a reply that nobody filled in. Its default time is the first instant of year 1,
  // -62135596800 seconds from 1970, which needs the 12-byte timestamp: four zero bytes of
  // nanoseconds, then the signed 64-bit seconds.
  const Bytes empty_reply =
      Hex("82 AB 73 65 72 76 65 72 5F 74 69 6D 65 C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00 A5 65 72 72 6F 72 00");
  // The prefixes cover the integer widths a key can take: 0, 99 and 127 fit in one byte, 137 needs
  // CC 89, and 1000, 2023 and 3000 need CD with two bytes.
  struct Case {
    std::unique_ptr<ActionResultBase> reply;
    const char* prefix;
  };
  Case cases[] = {
      {std::make_unique<LoginAck>(), "92 00"},
      {std::make_unique<Player_EnterNoti>(), "92 63"},
      {std::make_unique<Player_BuffNoti>(), "92 7F"},
      {std::make_unique<HouseInvite_Noti>(), "92 CC 89"},
      {std::make_unique<Player_LoginAck>(), "92 CD 03 E8"},
      {std::make_unique<Connect_InfoAck>(), "92 CD 07 E7"},
      {std::make_unique<ErrorAck>(), "92 CD 0B B8"},
  };
  // The key's form; the bodies of replies with fields of their own are pinned
  // with those replies.
  for (auto& c : cases) {
    // The number of bytes compared follows from the prefix, so it differs from case to case.
    const Bytes prefix = Hex(c.prefix);
    const Bytes encoded = EncodeReply(std::move(c.reply));
    // The min keeps the range inside a shorter result. A reply that lost its key would encode as
    // the single byte C0, and this then fails as a mismatch instead of reading past the end.
    EXPECT_EQ(Bytes(encoded.begin(), encoded.begin() + std::min(encoded.size(), prefix.size())), prefix) << c.prefix;
  }
  // ErrorAck has no fields beyond time and error, so here the whole encoding can be checked and
  // not just its start.
  Bytes error_ack = Hex("92 CD 0B B8");
  error_ack.insert(error_ack.end(), empty_reply.begin(), empty_reply.end());
  EXPECT_EQ(EncodeReply(std::make_unique<ErrorAck>()), error_ack);
}

TEST(GoldenBytesTest, DateTimes) {
  // Whole seconds that fit in 32 bits take the shortest form: D6 for four bytes of data, FF for
  // the timestamp type -1.
  EXPECT_EQ(wire_test::EncodeWith(NewYear2024()), Hex("D6 FF 65 92 00 80"));
  // With a fraction the eight-byte form packs nanoseconds into the upper 30 bits and seconds into
  // the lower 34: 500000000 shifted left by two is 0x77359400, and the seconds follow unchanged.
  EXPECT_EQ(wire_test::EncodeWith(NewYear2024().AddMilliseconds(500)), Hex("D7 FF 77 35 94 00 65 92 00 80"));
  // Same bytes whether the empty time is marked Utc or has no kind; the local offset is zero at
  // this point.
  const Bytes empty = Hex("C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00");
  EXPECT_EQ(wire_test::EncodeWith(DateTime(0, DateTimeKind::Utc)), empty);
  EXPECT_EQ(wire_test::EncodeWith(DateTime()), empty);

  // A date-time without a zone is taken as device-local time.
  DateTime::SetLocalOffset(engine::TimeSpan::FromHours(9));
  // Nine in the morning at an offset of nine hours is midnight UTC, so the bytes equal those of
  // NewYear2024().
  EXPECT_EQ(wire_test::EncodeWith(DateTime(2024, 1, 1, 9, 0, 0, 0, DateTimeKind::Local)), Hex("D6 FF 65 92 00 80"));
  EXPECT_EQ(wire_test::EncodeWith(DateTime(2024, 1, 1, 9, 0)), Hex("D6 FF 65 92 00 80"));
  // The offset is static and outlives the test. Without this reset, times that carry no zone would
  // be shifted by nine hours in the loop below and in later tests of the same process.
  DateTime::SetLocalOffset(engine::TimeSpan::Zero());

  // Every form reads back as the UTC instant.
  for (const DateTime t : {NewYear2024(), NewYear2024().AddTicks(1), DateTime(), DateTime::MaxValue(),
                           DateTime(1969, 12, 31, 23, 59, 59, 999)}) {
    // The values reach all three timestamp sizes: whole seconds, one extra tick of 100
    // nanoseconds, and times before 1970 or far in the future, which need the signed 64-bit
    // seconds.
    const auto decoded = wire_test::DecodeWith<DateTime>(wire_test::EncodeWith(t));
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.value, t);
    // The kind is checked apart from the instant because some of the inputs carry no zone, while a
    // decoded time is Utc.
    EXPECT_EQ(decoded.value.Kind(), DateTimeKind::Utc);
  }
}

TEST(GoldenBytesTest, IntegersByValueNotWidth) {
  // The smallest form that holds the value is used, whatever the C++ type: 4000 in a 32-bit type
  // takes two bytes after CD, and -1 is the single byte FF.
  EXPECT_EQ(wire_test::EncodeWith(std::uint32_t{4000}), Hex("CD 0F A0"));
  EXPECT_EQ(wire_test::EncodeWith(std::int32_t{-1}), Hex("FF"));
  // A positive value in a signed type takes the unsigned form. 200 does not fit in a signed byte,
  // so it is CC C8 and not a 16-bit number.
  EXPECT_EQ(wire_test::EncodeWith(std::int32_t{200}), Hex("CC C8"));
  // Enums are written as their number under the same rule: -110 takes D0, 214 takes CC, and 10002
  // and 10253 take CD.
  EXPECT_EQ(wire_test::EncodeWith(eError::Net_500), Hex("D0 92"));
  EXPECT_EQ(wire_test::EncodeWith(eError::Invalid_Version), Hex("CC D6"));
  EXPECT_EQ(wire_test::EncodeWith(eError::Expired_Session), Hex("CD 27 12"));
  EXPECT_EQ(wire_test::EncodeWith(eError::None), Hex("00"));
  EXPECT_EQ(wire_test::EncodeWith(eError::Unsupported_Server), Hex("CD 28 0D"));
}

TEST(GoldenBytesTest, MapHeadersFifteenAndSixteen) {
  // 8F is the one-byte map header with its count at the limit of 15.
  EXPECT_EQ(wire_test::EncodeWith(Fifteen{}),
            Hex("8F A1 61 00 A1 62 00 A1 63 00 A1 64 00 A1 65 00 A1 66 00 A1 67 00 A1 68 00 A1 69 00 A1 6A 00 A1 6B 00 "
                "A1 6C 00 A1 6D 00 A1 6E 00 A1 6F 00"));
  // DE 00 10 is the two-byte count form, needed from 16 entries on.
  const Bytes sixteen = wire_test::EncodeWith(Sixteen{});
  // The derived type's own field comes first, then the base's.
  EXPECT_EQ(Bytes(sixteen.begin(), sixteen.begin() + 6), Hex("DE 00 10 A1 70 00"));
  // Three header bytes and sixteen entries of three bytes make 51.
  EXPECT_EQ(sixteen.size(), 3u + 16u * 3u);
}

TEST(GoldenBytesTest, LongKeyTakesStr8) {
  // A map of one entry, then D9 for a string with a length byte, 0x24 being 36.
  Bytes expected = Hex("81 D9 24");
  const std::string key = "default_medal_upgrade_material_count";
  // Ties the spelled-out key to the length byte above: a renamed key stops here with a clear
  // message instead of failing in a byte comparison.
  ASSERT_EQ(key.size(), 36u);
  expected.insert(expected.end(), key.begin(), key.end());
  expected.push_back(0x05);
  EXPECT_EQ(wire_test::EncodeWith(MedalConfig{5}), expected);
}

TEST(GoldenBytesTest, EmptyAndAbsentTextAndList) {
  // Present but empty: the text becomes A0 and the list 90, where the absent ones further down
  // become C0.
  Nullables empty;
  empty.text = "";
  empty.list.emplace();
  const Bytes empty_bytes = wire_test::EncodeWith(empty);
  EXPECT_EQ(empty_bytes, Hex("82 A4 74 65 78 74 A0 A4 6C 69 73 74 90"));
  const Bytes absent_bytes = wire_test::EncodeWith(Nullables{});
  EXPECT_EQ(absent_bytes, Hex("82 A4 74 65 78 74 C0 A4 6C 69 73 74 C0"));

  const auto empty_back = wire_test::DecodeWith<Nullables>(empty_bytes);
  ASSERT_TRUE(empty_back.ok);
  // Compared as whole optionals, so an absent text would not pass for an empty one.
  EXPECT_EQ(empty_back.value.text, std::optional<std::string>(""));
  EXPECT_EQ(empty_back.value.list, std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{}));
  const auto absent_back = wire_test::DecodeWith<Nullables>(absent_bytes);
  ASSERT_TRUE(absent_back.ok);
  EXPECT_FALSE(absent_back.value.text);
  EXPECT_FALSE(absent_back.value.list);
}

// Unstamped means seq 0 and nil for session_key, session_access_token and server_now; the keys are
// written all the same.
TEST(GoldenBytesTest, FirstHttpRequestGoesOutUnstamped) {
  VersionReq req;
  req.version = "1.0";
  const Bytes bytes = wire_test::EncodeWith(req);
  EXPECT_EQ(bytes, Hex("85 A7 76 65 72 73 69 6F 6E A3 31 2E 30 A3 73 65 71 00 AB 73 65 73 73 69 6F 6E 5F 6B 65 79 C0 "
                       "B4 73 65 73 73 69 6F 6E 5F 61 63 63 65 73 73 5F 74 6F 6B 65 6E C0 AA 73 65 72 76 65 72 5F 6E "
                       "6F 77 C0"));
  // One byte of map header, then 12 for version, 5 for seq, 13 for session_key, 22 for
  // session_access_token and 12 for server_now make 65.
  EXPECT_EQ(bytes.size(), 65u);
}

TEST(GoldenBytesTest, TheNftItemTradeWritesItsBaseFieldsFirst) {
  // Unlike VersionReq above, seq and server_now come ahead of the request's own items here, so the
  // field order has to be kept per type.
  Item_Trade_NftReq req;
  req.seq = 5;
  // 10009 is 0x2719 and goes out as CD 27 19, and the type Item is the single byte 02.
  req.items = std::vector<ItemTrade>{ItemTrade{10009, 2, eGiftType::Item}};
  EXPECT_EQ(Encode<Item_Trade_NftReq>(req),
            Hex("83 A3 73 65 71 05 AA 73 65 72 76 65 72 5F 6E 6F 77 C0 A5 69 74 65 6D 73 91 "
                "83 A7 69 74 65 6D 5F 69 64 CD 27 19 A5 63 6F 75 6E 74 02 A4 74 79 70 65 02"));
  // Read back from the same bytes, and from the keys in another order.
  const auto back = ProtocolSerializer::Deserialize<Item_Trade_NftReq>(Encode<Item_Trade_NftReq>(req));
  ASSERT_TRUE(back.ok());
  ASSERT_TRUE(back.value().items.has_value());
  ASSERT_EQ(back.value().items->size(), 1u);
  EXPECT_EQ(back.value().items->front().item_id, 10009u);
  EXPECT_EQ(back.value().seq, 5);
  const auto reordered = ProtocolSerializer::Deserialize<Item_Trade_NftReq>(
      Hex("83 A5 69 74 65 6D 73 90 AA 73 65 72 76 65 72 5F 6E 6F 77 C0 A3 73 65 71 07"));
  // Reading goes by key and not by position, so items first and seq last is accepted. The 90 must
  // give a list that is present and empty.
  ASSERT_TRUE(reordered.ok());
  EXPECT_EQ(reordered.value().seq, 7);
  ASSERT_TRUE(reordered.value().items.has_value());
  EXPECT_TRUE(reordered.value().items->empty());
}

TEST(GoldenBytesTest, HttpActionResultWithOneReply) {
  const Bytes bytes =
      Encode<HttpActionResult>(HttpActionResult(std::make_unique<ErrorAck>(NewYear2024(), eError::Net_500)));
  // A map with the single key "results" and an array of one; the reply inside is a union value,
  // exactly as EncodeReply gives it.
  Bytes expected = Hex("81 A7 72 65 73 75 6C 74 73 91");
  const Bytes reply = EncodeReply(std::make_unique<ErrorAck>(NewYear2024(), eError::Net_500));
  expected.insert(expected.end(), reply.begin(), reply.end());
  EXPECT_EQ(bytes, expected);
  // A default result holds no list, so it writes nil and not an empty array. A receiver has to
  // cope with both.
  EXPECT_EQ(Encode<HttpActionResult>(HttpActionResult{}), Hex("81 A7 72 65 73 75 6C 74 73 C0"));
}

TEST(GoldenBytesTest, TypesWithoutAUnionKeyWriteNil) {
  // Having no key is not an error: serialization succeeds and the reply's content is lost, with C0
  // in its place. A reply type meant to cross the wire through this union needs a key there first.
  EXPECT_EQ(EncodeReply(std::make_unique<LogoutAck>()), Hex("C0"));
  EXPECT_EQ(EncodeReply(std::make_unique<House_All_InfoAck>()), Hex("C0"));
  EXPECT_EQ(EncodeReply(std::make_unique<Item_EnterListNoti>()), Hex("C0"));
  EXPECT_EQ(EncodeReply(std::make_unique<Item_Trade_NftAck>()), Hex("C0"));
  EXPECT_EQ(EncodeReply(std::make_unique<Player_GetInfoAck>()), Hex("C0"));
  EXPECT_EQ(EncodeReply(nullptr), Hex("C0"));
}

TEST(GoldenBytesTest, RequestUnions) {
  // Requests use a union of their own: LoginReq is key 0 here, just as LoginAck is key 0 among the
  // replies.
  const Bytes login = Encode<ReliableRequestBase>(std::make_unique<LoginReq>());
  // LoginReq is a 16-field map: the map 16 header.
  EXPECT_EQ(Bytes(login.begin(), login.begin() + 5), Hex("92 00 DE 00 10"));
  // The heartbeat has no key in this union, so it can travel only as its own type, the way the
  // Heartbeat test encodes it.
  EXPECT_EQ(Encode<SignalrRequestBase>(std::make_unique<Game_HeartbeatReq>()), Hex("C0"));
  // 2B is key 43, and 89 is a map of nine entries that fits in one byte.
  const Bytes hub_login = Encode<SignalrRequestBase>(std::make_unique<Player_LoginReq>());
  EXPECT_EQ(Bytes(hub_login.begin(), hub_login.begin() + 3), Hex("92 2B 89"));

  // Key 1100 holds a SignalrReliableRequestBase union value.
  const auto nested = ProtocolSerializer::Deserialize<SignalrRequestBase>(
      Hex("92 CD 04 4C 92 2B 82 A3 73 65 71 05 AA 73 65 72 76 65 72 5F 6E 6F 77 C0"));
  ASSERT_TRUE(nested.ok());
  // The outer value is [1100, [43, {seq: 5, server_now: nil}]]. The cast shows that decoding gives
  // the inner request itself and no wrapper around it. Its map holds two of the nine fields, and
  // the other seven may be missing.
  const auto* req = dynamic_cast<const Player_LoginReq*>(nested.value().get());
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->seq, 5);
}

}  // namespace
