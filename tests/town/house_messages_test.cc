/*
 * Pins the MessagePack form of the house messages by comparing encoded bytes with hex written out
 * in the tests. Most checks decode such bytes into a typed message, look at its fields and encode
 * it again, so both directions must agree on key names, key order and number formats. Records that
 * are not messages themselves go through the wire_test helpers, and messages go through
 * ProtocolSerializer. The later tests cover what a plain round trip can't show: defaults, nil
 * against empty, unknown keys, number ranges and the reply union.
 */
#include "src/net/messages/house_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "src/net/protocol_serializer.h"
#include "src/net/reply_union.h"
#include "tests/net/wire_test_support.h"

namespace {

using Shared::ProtocolSerializer;
using wire_test::Bytes;
using wire_test::Hex;
using wire_test::ToHex;

// The one date used in the expected bytes. It is 1704067200 seconds after the Unix epoch, or
// 0x65920080, so it appears on the wire as D6 FF 65 92 00 80, a four-byte MessagePack timestamp.
// The UTC kind keeps the machine's time zone out of the result.
engine::DateTime NewYear2024() {
  return engine::DateTime(2024, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
}

// Uses EXPECT_TRUE because the ASSERT macros can't be used in a function that returns a value.
// After a failed decode the test is already marked as failed and goes on with a default T, so
// later checks may fail as well.
template <class T>
T Decode(const Bytes& bytes) {
  auto decoded = ProtocolSerializer::Deserialize<T>(bytes);
  EXPECT_TRUE(decoded.ok()) << (decoded.ok() ? "" : decoded.error().message);
  return decoded.ok() ? std::move(decoded.value()) : T{};
}

// Returns the bytes as upper-case hex pairs with one space between them. If encoding fails it
// returns an empty string, which matches no expected message, so the comparison at the caller
// fails too.
template <class T>
std::string Encode(const T& value) {
  auto bytes = ProtocolSerializer::Serialize<T>(value);
  EXPECT_TRUE(bytes.ok());
  return bytes.ok() ? ToHex(bytes.value()) : std::string();
}

// Decodes a map holding every key in wire order and encodes it again: a field
// that is missing, misnamed, mistyped or out of order changes the bytes.
template <class T>
std::string RoundTrip(const Bytes& bytes) {
  // A failed decode comes back as text instead of stopping the test. It can't equal any hex
  // string, so the comparison fails for that one row, prints the decoder's message, and the other
  // rows still run.
  auto decoded = ProtocolSerializer::Deserialize<T>(bytes);
  if (!decoded.ok()) return "decode failed: " + decoded.error().message;
  return Encode<T>(decoded.value());
}

TEST(HouseMessagesTest, EveryRecordAndMessageKeepsEachFieldInWireOrder) {
  // Holds a plain function pointer so that RoundTrip instances for unrelated message types fit in
  // one table. The type text is there only to name the row in a failure.
  struct Case {
    const char* type;
    std::string (*round_trip)(const Bytes&);
    const char* hex;
  };
  // Each row is one complete MessagePack map. In the first, 83 opens a map of three pairs and A8 a
  // string of eight bytes, which spells location. Its value is a nested map with x = 1, y = 0 and
  // z = 2, then itemid is CD 03 EB = 1003 and rotate is 5A = 90. C0 stands for nil and 90 for an
  // empty list. When a message gains a field, its row needs the new pair in the right place and a
  // higher count in the first byte.
  const Case cases[] = {
      {"HouseAddInfo", &RoundTrip<Shared::HouseAddInfo>,
       "83 A8 6C 6F 63 61 74 69 6F 6E 83 A1 78 01 A1 79 00 A1 7A 02 A6 69 74 65 6D 69 64 CD 03 "
       "EB A6 72 6F 74 61 74 65 5A "},
      {"House_Gift_HeartData", &RoundTrip<Shared::House_Gift_HeartData>,
       "83 A2 69 64 05 A6 74 6F 5F 75 73 6E 09 A9 73 65 6E 64 5F 64 61 74 65 D6 FF 65 92 00 80 "},
      {"House_All_InfoReq", &RoundTrip<Shared::House_All_InfoReq>,
       "86 A3 75 73 6E 07 A8 68 6F 73 74 5F 75 73 6E 09 A3 73 65 71 00 AB 73 65 73 73 69 6F 6E "
       "5F 6B 65 79 C0 B4 73 65 73 73 69 6F 6E 5F 61 63 63 65 73 73 5F 74 6F 6B 65 6E C0 AA 73 "
       "65 72 76 65 72 5F 6E 6F 77 C0 "},
      {"House_All_InfoAck", &RoundTrip<Shared::House_All_InfoAck>,
       "8A B0 67 72 6F 75 6E 64 5F 65 78 74 65 6E 73 69 6F 6E 01 AD 79 61 72 64 5F 69 6E 74 65 "
       "72 69 6F 72 C4 02 01 02 A9 62 65 61 6E 5F 6C 69 73 74 91 87 A5 69 6E 64 65 78 00 A7 73 "
       "65 65 64 5F 69 64 CE 00 01 11 71 A5 73 74 61 74 65 01 AA 70 6C 61 6E 74 5F 64 61 74 65 "
       "D6 FF 65 92 00 80 AB 72 65 73 75 6C 74 5F 74 79 70 65 02 A9 72 65 73 75 6C 74 5F 69 64 "
       "CD 27 19 AC 72 65 73 75 6C 74 5F 63 6F 75 6E 74 03 AF 68 65 61 72 74 5F 67 69 66 74 5F "
       "64 61 74 65 D6 FF 65 92 00 80 A4 6E 69 63 6B A3 41 6E 6E A9 61 76 61 74 61 72 5F 69 64 "
       "03 A9 79 61 72 64 5F 73 6B 69 6E CD C3 51 AA 64 65 63 6F 5F 6C 65 76 65 6C 02 AB 73 65 "
       "72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 "},
      {"House_InvenAllReq", &RoundTrip<Shared::House_InvenAllReq>,
       "82 A3 73 65 71 00 AA 73 65 72 76 65 72 5F 6E 6F 77 C0 "},
      {"House_InvenAllAck", &RoundTrip<Shared::House_InvenAllAck>,
       "83 A7 72 65 73 75 6C 74 73 C0 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 "
       "65 72 72 6F 72 CD 27 DD "},
      {"HouseMake_NotiReq", &RoundTrip<Shared::HouseMake_NotiReq>,
       "85 B8 68 6F 6D 65 5F 64 65 66 61 75 6C 74 5F 73 6B 69 6E 5F 69 74 65 6D 69 64 CD C3 50 "
       "B0 68 6F 6D 65 5F 73 6B 69 6E 5F 69 74 65 6D 69 64 CD C3 51 B0 79 61 72 64 5F 73 6B 69 "
       "6E 5F 69 74 65 6D 69 64 CD C3 52 A3 73 65 71 00 AA 73 65 72 76 65 72 5F 6E 6F 77 C0 "},
      {"House_BuyReq", &RoundTrip<Shared::House_BuyReq>,
       "84 A6 62 75 79 5F 69 64 CD 03 EB A9 62 75 79 5F 63 6F 75 6E 74 01 A3 73 65 71 00 AA 73 "
       "65 72 76 65 72 5F 6E 6F 77 C0 "},
      {"House_BuyAck", &RoundTrip<Shared::House_BuyAck>,
       "85 A6 62 75 79 5F 69 64 CD 03 EB A9 62 75 79 5F 63 6F 75 6E 74 01 A7 72 65 73 75 6C 74 "
       "73 82 A7 72 65 73 75 6C 74 73 90 AF 61 66 74 65 72 5F 69 6E 66 6C 75 65 6E 63 65 C0 AB "
       "73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 "},
      {"House_SellReq", &RoundTrip<Shared::House_SellReq>,
       "84 A7 73 65 6C 6C 5F 69 64 CD 03 EB AA 73 65 6C 6C 5F 63 6F 75 6E 74 02 A3 73 65 71 00 "
       "AA 73 65 72 76 65 72 5F 6E 6F 77 C0 "},
      {"House_SellAck", &RoundTrip<Shared::House_SellAck>,
       "85 A7 73 65 6C 6C 5F 69 64 CD 03 EB AA 73 65 6C 6C 5F 63 6F 75 6E 74 02 A7 72 65 73 75 "
       "6C 74 73 C0 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 "},
      {"House_InteriorReq", &RoundTrip<Shared::House_InteriorReq>,
       "85 A8 6C 6F 63 61 74 69 6F 6E 01 A8 64 65 6C 5F 6C 69 73 74 91 83 A1 78 01 A1 79 00 A1 "
       "7A 02 A8 61 64 64 5F 6C 69 73 74 91 83 A8 6C 6F 63 61 74 69 6F 6E 83 A1 78 01 A1 79 00 "
       "A1 7A 02 A6 69 74 65 6D 69 64 CD 03 EB A6 72 6F 74 61 74 65 5A A3 73 65 71 00 AA 73 65 "
       "72 76 65 72 5F 6E 6F 77 C0 "},
      {"House_InteriorAck", &RoundTrip<Shared::House_InteriorAck>,
       "89 A8 6C 6F 63 61 74 69 6F 6E 02 A8 64 65 6C 5F 6C 69 73 74 90 A8 61 64 64 5F 6C 69 73 "
       "74 C0 A7 72 65 73 75 6C 74 73 C0 B1 62 65 66 6F 72 65 5F 64 65 63 6F 5F 6C 65 76 65 6C "
       "01 B0 61 66 74 65 72 5F 64 65 63 6F 5F 6C 65 76 65 6C 02 A8 64 65 63 6F 5F 65 78 70 28 "
       "AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 "},
      {"House_ExtensionReq", &RoundTrip<Shared::House_ExtensionReq>,
       "83 A9 62 75 79 5F 6C 65 76 65 6C 02 A3 73 65 71 00 AA 73 65 72 76 65 72 5F 6E 6F 77 C0 "},
      {"House_ExtensionAck", &RoundTrip<Shared::House_ExtensionAck>,
       "87 A9 62 75 79 5F 6C 65 76 65 6C 02 AA 70 72 69 63 65 5F 74 79 70 65 01 A8 70 72 69 63 "
       "65 5F 69 64 CD 0F A0 AB 70 72 69 63 65 5F 63 6F 75 6E 74 CD 01 F4 A7 72 65 73 75 6C 74 "
       "73 C0 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 "},
      {"House_SkinReq", &RoundTrip<Shared::House_SkinReq>,
       "84 A8 6C 6F 63 61 74 69 6F 6E 01 AC 73 6B 69 6E 5F 69 74 65 6D 5F 69 64 CD C3 51 A3 73 "
       "65 71 00 AA 73 65 72 76 65 72 5F 6E 6F 77 C0 "},
      {"House_SkinAck", &RoundTrip<Shared::House_SkinAck>,
       "84 A8 6C 6F 63 61 74 69 6F 6E 02 AC 73 6B 69 6E 5F 69 74 65 6D 5F 69 64 CD C3 52 AB 73 "
       "65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 "},
      {"House_HeartGiftReq", &RoundTrip<Shared::House_HeartGiftReq>,
       "86 A3 75 73 6E 07 AD 72 65 63 69 70 69 65 6E 74 5F 75 73 6E 09 A3 73 65 71 00 AB 73 65 "
       "73 73 69 6F 6E 5F 6B 65 79 C0 B4 73 65 73 73 69 6F 6E 5F 61 63 63 65 73 73 5F 74 6F 6B "
       "65 6E C0 AA 73 65 72 76 65 72 5F 6E 6F 77 C0 "},
      {"House_HeartGiftAck", &RoundTrip<Shared::House_HeartGiftAck>,
       "84 AD 72 65 63 69 70 69 65 6E 74 5F 75 73 6E 09 AF 68 65 61 72 74 5F 67 69 66 74 5F 64 "
       "61 74 65 D6 FF 65 92 00 80 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 "
       "72 72 6F 72 00 "},
      {"House_RankingReq", &RoundTrip<Shared::House_RankingReq>,
       "86 A3 75 73 6E 07 A4 6E 69 63 6B A3 41 6E 6E A3 73 65 71 00 AB 73 65 73 73 69 6F 6E 5F "
       "6B 65 79 C0 B4 73 65 73 73 69 6F 6E 5F 61 63 63 65 73 73 5F 74 6F 6B 65 6E C0 AA 73 65 "
       "72 76 65 72 5F 6E 6F 77 C0 "},
      {"House_RankingAck", &RoundTrip<Shared::House_RankingAck>,
       "85 B1 67 65 74 5F 68 65 61 72 74 5F 72 61 6E 6B 69 6E 67 91 85 A9 61 76 61 74 61 72 5F "
       "69 64 03 A3 75 73 6E 07 A4 6E 69 63 6B A3 41 6E 6E A5 73 63 6F 72 65 0C A4 72 61 6E 6B "
       "01 B2 67 69 66 74 5F 68 65 61 72 74 5F 72 61 6E 6B 69 6E 67 C0 B4 6D 79 5F 67 65 74 5F "
       "68 65 61 72 74 5F 72 61 6E 6B 69 6E 67 84 A3 75 73 6E 07 A4 6E 69 63 6B A3 41 6E 6E A5 "
       "73 63 6F 72 65 0C A4 72 61 6E 6B 01 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 "
       "80 A5 65 72 72 6F 72 00 "},
      {"House_PlantSeedsReq", &RoundTrip<Shared::House_PlantSeedsReq>,
       "84 A5 69 6E 64 65 78 03 A7 73 65 65 64 5F 69 64 CE 00 01 11 71 A3 73 65 71 00 AA 73 65 "
       "72 76 65 72 5F 6E 6F 77 C0 "},
      {"House_PlantSeedsAck", &RoundTrip<Shared::House_PlantSeedsAck>,
       "8A A5 69 6E 64 65 78 CD 7F FF A7 73 65 65 64 5F 69 64 CE 00 01 11 71 A5 73 74 61 74 65 "
       "01 AA 70 6C 61 6E 74 5F 64 61 74 65 D6 FF 65 92 00 80 A7 72 65 73 75 6C 74 73 C0 AB 72 "
       "65 73 75 6C 74 5F 74 79 70 65 02 A9 72 65 73 75 6C 74 5F 69 64 CD 27 19 AC 72 65 73 75 "
       "6C 74 5F 63 6F 75 6E 74 03 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 "
       "72 72 6F 72 00 "},
      {"House_PlantHarvestReq", &RoundTrip<Shared::House_PlantHarvestReq>,
       "83 AA 69 6E 64 65 78 5F 6C 69 73 74 92 FF CD 7F FF A3 73 65 71 00 AA 73 65 72 76 65 72 "
       "5F 6E 6F 77 C0 "},
      {"House_PlantHarvestAck", &RoundTrip<Shared::House_PlantHarvestAck>,
       "84 A4 64 61 74 61 91 84 A5 69 6E 64 65 78 FF A9 72 65 73 75 6C 74 5F 69 64 CD 27 19 AC "
       "72 65 73 75 6C 74 5F 63 6F 75 6E 74 03 AB 72 65 73 75 6C 74 5F 74 79 70 65 02 A7 72 65 "
       "73 75 6C 74 73 C0 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F "
       "72 00 "},
      {"House_InviteAck", &RoundTrip<Shared::House_InviteAck>,
       "82 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 CD 27 D0 "},
      {"House_InviteListReq", &RoundTrip<Shared::House_InviteListReq>,
       "85 A3 75 73 6E 07 A3 73 65 71 00 AB 73 65 73 73 69 6F 6E 5F 6B 65 79 C0 B4 73 65 73 73 "
       "69 6F 6E 5F 61 63 63 65 73 73 5F 74 6F 6B 65 6E C0 AA 73 65 72 76 65 72 5F 6E 6F 77 C0 "},
      {"House_InviteListAck", &RoundTrip<Shared::House_InviteListAck>,
       "83 A4 6C 69 73 74 91 84 A8 68 6F 73 74 5F 75 73 6E 07 A4 6E 61 6D 65 A3 41 6E 6E A8 6C "
       "6F 63 61 74 69 6F 6E 01 A4 64 61 74 65 D6 FF 65 92 00 80 AB 73 65 72 76 65 72 5F 74 69 "
       "6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 "},
      {"House_InviteRefuseReq", &RoundTrip<Shared::House_InviteRefuseReq>,
       "86 A3 75 73 6E 09 A8 68 6F 73 74 5F 75 73 6E 07 A3 73 65 71 00 AB 73 65 73 73 69 6F 6E "
       "5F 6B 65 79 C0 B4 73 65 73 73 69 6F 6E 5F 61 63 63 65 73 73 5F 74 6F 6B 65 6E C0 AA 73 "
       "65 72 76 65 72 5F 6E 6F 77 C0 "},
      {"House_InviteRefuseAck", &RoundTrip<Shared::House_InviteRefuseAck>,
       "82 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 "},
      {"HouseInvite_NotiReq", &RoundTrip<Shared::HouseInvite_NotiReq>,
       "87 AB 69 6E 76 69 74 65 65 5F 75 73 6E 09 AB 69 6E 76 69 74 65 72 5F 75 73 6E 07 AC 69 "
       "6E 76 69 74 65 72 5F 6E 61 6D 65 A3 41 6E 6E A8 6C 6F 63 61 74 69 6F 6E 01 AB 69 6E 76 "
       "69 74 65 5F 64 61 74 65 D6 FF 65 92 00 80 A3 73 65 71 00 AA 73 65 72 76 65 72 5F 6E 6F "
       "77 C0 "},
      {"HouseInvite_Noti", &RoundTrip<Shared::HouseInvite_Noti>,
       "86 AB 69 6E 76 69 74 65 72 5F 75 73 6E 07 AC 69 6E 76 69 74 65 72 5F 6E 61 6D 65 A3 41 "
       "6E 6E A8 6C 6F 63 61 74 69 6F 6E 01 AB 69 6E 76 69 74 65 5F 64 61 74 65 D6 FF 65 92 00 "
       "80 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 "},
      {"House_UserBlockAddReq", &RoundTrip<Shared::House_UserBlockAddReq>,
       "86 A3 75 73 6E 07 AA 62 6C 6F 63 6B 5F 6E 61 6D 65 A2 42 6F A3 73 65 71 00 AB 73 65 73 "
       "73 69 6F 6E 5F 6B 65 79 C0 B4 73 65 73 73 69 6F 6E 5F 61 63 63 65 73 73 5F 74 6F 6B 65 "
       "6E C0 AA 73 65 72 76 65 72 5F 6E 6F 77 C0 "},
      {"House_UserBlockAddAck", &RoundTrip<Shared::House_UserBlockAddAck>,
       "83 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 A4 69 6E "
       "66 6F 83 A9 62 6C 6F 63 6B 5F 75 73 6E 09 AA 62 6C 6F 63 6B 5F 6E 61 6D 65 A2 42 6F A8 "
       "72 65 67 5F 64 61 74 65 D6 FF 65 92 00 80 "},
      {"House_UserBlockDelReq", &RoundTrip<Shared::House_UserBlockDelReq>,
       "86 A3 75 73 6E 07 A7 64 65 6C 5F 75 73 6E 09 A3 73 65 71 00 AB 73 65 73 73 69 6F 6E 5F "
       "6B 65 79 C0 B4 73 65 73 73 69 6F 6E 5F 61 63 63 65 73 73 5F 74 6F 6B 65 6E C0 AA 73 65 "
       "72 76 65 72 5F 6E 6F 77 C0 "},
      {"House_UserBlockDelAck", &RoundTrip<Shared::House_UserBlockDelAck>,
       "83 A7 64 65 6C 5F 75 73 6E 09 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 "
       "65 72 72 6F 72 00 "},
      {"House_UserBlockListReq", &RoundTrip<Shared::House_UserBlockListReq>,
       "85 A3 75 73 6E 07 A3 73 65 71 00 AB 73 65 73 73 69 6F 6E 5F 6B 65 79 C0 B4 73 65 73 73 "
       "69 6F 6E 5F 61 63 63 65 73 73 5F 74 6F 6B 65 6E C0 AA 73 65 72 76 65 72 5F 6E 6F 77 C0 "},
      {"House_UserBlockListAck", &RoundTrip<Shared::House_UserBlockListAck>,
       "83 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 A4 6C 69 "
       "73 74 91 83 A9 62 6C 6F 63 6B 5F 75 73 6E 09 AA 62 6C 6F 63 6B 5F 6E 61 6D 65 A2 42 6F "
       "A8 72 65 67 5F 64 61 74 65 D6 FF 65 92 00 80 "},
      {"HouseBlock_NotiReq", &RoundTrip<Shared::HouseBlock_NotiReq>,
       "83 A3 75 73 6E 09 A3 73 65 71 00 AA 73 65 72 76 65 72 5F 6E 6F 77 C0 "},
      {"HouseBlock_Noti", &RoundTrip<Shared::HouseBlock_Noti>,
       "82 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 "},
  };
  for (const Case& c : cases) {
    const Bytes bytes = Hex(c.hex);
    // The expected side goes through Hex and ToHex as well, so spacing in the literals, such as
    // the blank at the end of a row, makes no difference.
    EXPECT_EQ(c.round_trip(bytes), ToHex(bytes)) << c.type;
  }
}

TEST(HouseMessagesTest, TheAddAndListBlockRepliesWriteTheirBaseFieldsFirst) {
  // The two replies start out differently: an add reply has no info at all, while a list reply
  // already holds an empty list. Code that fills them can append to the list, but has to assign
  // info first.
  Shared::House_UserBlockAddAck fresh_add;
  EXPECT_FALSE(fresh_add.info.has_value());
  Shared::House_UserBlockListAck fresh_list;
  ASSERT_TRUE(fresh_list.list.has_value());
  EXPECT_TRUE(fresh_list.list->empty());

  Shared::House_UserBlockAddAck add(NewYear2024(), Shared::eError::None);
  // Assigning the block data turns info from nil into a nested map of three pairs: block_usn 9,
  // block_name Bo and the date. It is written last, after server_time and error.
  add.info = Shared::House_UserBlockData(9, "Bo", NewYear2024());
  EXPECT_EQ(Encode(add), ToHex(Hex("83 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 A4 "
                                   "69 6E 66 6F 83 A9 62 6C 6F 63 6B 5F 75 73 6E 09 AA 62 6C 6F 63 6B 5F 6E 61 6D 65 "
                                   "A2 42 6F A8 72 65 67 5F 64 61 74 65 D6 FF 65 92 00 80")));

  // Keys in the general order (list first) give the same reply.
  const auto general = Decode<Shared::House_UserBlockListAck>(Hex(
      "83 A4 6C 69 73 74 91 83 A9 62 6C 6F 63 6B 5F 75 73 6E 09 AA 62 6C 6F 63 6B 5F 6E 61 6D 65 A2 42 6F "
      "A8 72 65 67 5F 64 61 74 65 D6 FF 65 92 00 80 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 "
      "A5 65 72 72 6F 72 00 "));
  // The decoder goes by key name and not by position, so a reply with list in front fills the same
  // fields as one with server_time in front.
  ASSERT_TRUE(general.list.has_value());
  ASSERT_EQ(general.list->size(), 1u);
  EXPECT_EQ(general.list->front().block_usn, 9);
  EXPECT_EQ(general.list->front().block_name, "Bo");
  EXPECT_EQ(general.list->front().reg_date, NewYear2024());
  EXPECT_EQ(general.server_time, NewYear2024());
  // Written again, server_time leads.
  EXPECT_EQ(Encode(general).substr(0, 38), ToHex(Hex("83 AB 73 65 72 76 65 72 5F 74 69 6D 65")));

  const auto refused = Decode<Shared::House_UserBlockAddAck>(Hex(
      "83 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 CD 27 D2 A4 69 6E 66 6F "
      "C0 "));
  // The error is sent as CD 27 D2, which is 10194. The reply still carries the info key, but as
  // nil, so a refusal must not leave a default block entry behind.
  EXPECT_EQ(refused.error, Shared::eError::House_UserBlock_Already);
  EXPECT_FALSE(refused.info.has_value());
}

TEST(HouseMessagesTest, APlotAndAHarvestKeepTheirOwnKeyOrders) {
  // Index is left unset, so this also checks that a default field is still written, here as 00,
  // and not left out of the map.
  Shared::House_BeanData bean;
  // 70001 is too large for 16 bits and is written as CE 00 01 11 71. The result id 10009 fits, so
  // it takes the shorter CD 27 19. The number's size picks the format, not the field's type.
  bean.seed_id = 70001;
  bean.state = Shared::ePlantSeedsState::Plant;
  bean.plant_date = NewYear2024();
  bean.result_type = Shared::eGiftType::Item;
  bean.result_id = 10009;
  bean.result_count = 3;
  EXPECT_EQ(ToHex(wire_test::EncodeWith(bean)), ToHex(Hex(
      "87 A5 69 6E 64 65 78 00 A7 73 65 65 64 5F 69 64 CE 00 01 11 71 A5 73 74 61 74 65 01 AA 70 6C 61 6E "
      "74 5F 64 61 74 65 D6 FF 65 92 00 80 AB 72 65 73 75 6C 74 5F 74 79 70 65 02 A9 72 65 73 75 6C 74 5F "
      "69 64 CD 27 19 AC 72 65 73 75 6C 74 5F 63 6F 75 6E 74 03 ")));

  // Shares the index and result fields with the plot but not their order: here result_type comes
  // last, while a plot writes it before result_id. Sorting the two the same way would change the
  // bytes of one of them.
  Shared::HarvestInfo harvest;
  // A small negative number takes a single byte, so -1 is written as FF.
  harvest.index = -1;
  harvest.result_id = 10009;
  harvest.result_count = 3;
  harvest.result_type = Shared::eGiftType::Item;
  EXPECT_EQ(ToHex(wire_test::EncodeWith(harvest)), ToHex(Hex(
      "84 A5 69 6E 64 65 78 FF A9 72 65 73 75 6C 74 5F 69 64 CD 27 19 AC 72 65 73 75 6C 74 5F 63 6F 75 6E "
      "74 03 AB 72 65 73 75 6C 74 5F 74 79 70 65 02 ")));

  // Only the index: everything else at its default.
  const auto sparse = wire_test::DecodeWith<Shared::House_BeanData>(Hex("81 A5 69 6E 64 65 78 05"));
  // The map holds one pair, so the decoder must accept a record with most keys left out and give
  // the rest their defaults.
  ASSERT_TRUE(sparse.ok);
  EXPECT_EQ(sparse.value.index, 5);
  EXPECT_EQ(sparse.value.seed_id, 0u);
  EXPECT_EQ(sparse.value.state, Shared::ePlantSeedsState::Empty);
  EXPECT_EQ(sparse.value.plant_date, engine::DateTime());
  EXPECT_EQ(sparse.value.result_type, Shared::eGiftType::None);
  EXPECT_EQ(sparse.value.result_count, 0);

  // The plot number is a signed 16-bit value: -1 and 32767 pass, 32768 does not.
  for (const auto& [hex, index] : {std::pair<const char*, int>{"FF", -1}, {"CD 7F FF", 32767}}) {
    // The prefix is a map of one pair with the key index, and the loop adds only the number. The
    // same bytes go to both records, since both use the same range for index.
    const Bytes bytes = Hex(std::string("81 A5 69 6E 64 65 78 ") + hex);
    EXPECT_EQ(wire_test::DecodeWith<Shared::House_BeanData>(bytes).value.index, index);
    EXPECT_EQ(wire_test::DecodeWith<Shared::HarvestInfo>(bytes).value.index, index);
  }
  // CD 80 00 is a well-formed 16-bit unsigned number, but 32768 is one past the signed maximum.
  // The decode has to fail, because a plain cast would turn it into -32768 and name a different
  // plot.
  EXPECT_FALSE(wire_test::DecodeWith<Shared::House_BeanData>(Hex("81 A5 69 6E 64 65 78 CD 80 00")).ok);

  const auto failed = Decode<Shared::House_PlantHarvestAck>(Hex(
      "84 A4 64 61 74 61 C0 A7 72 65 73 75 6C 74 73 C0 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 "
      "80 A5 65 72 72 6F 72 CD 27 E3 "));
  // The error bytes CD 27 E3 are 10211. A failed harvest sends nil for both data and results, so a
  // reader has to check each of them before use.
  EXPECT_EQ(failed.error, Shared::eError::House_Harvest_NotEnough_Time);
  EXPECT_FALSE(failed.data.has_value());
  EXPECT_FALSE(failed.results.has_value());
  // A new harvest reply starts without its lists, unlike the block and invitation list replies,
  // which start with an empty one.
  Shared::House_PlantHarvestAck fresh;
  EXPECT_FALSE(fresh.data.has_value());
  EXPECT_FALSE(fresh.results.has_value());
}

TEST(HouseMessagesTest, TheOwnRankingRowTravelsWithFourKeys) {
  // Sent with an avatar, the own row drops it: it is a plain ranking row.
  const auto ranking = Decode<Shared::House_RankingAck>(Hex(
      "85 B1 67 65 74 5F 68 65 61 72 74 5F 72 61 6E 6B 69 6E 67 C0 B2 67 69 66 74 5F 68 65 61 72 74 5F 72 "
      "61 6E 6B 69 6E 67 C0 B4 6D 79 5F 67 65 74 5F 68 65 61 72 74 5F 72 61 6E 6B 69 6E 67 85 A9 61 76 61 "
      "74 61 72 5F 69 64 03 A3 75 73 6E 07 A4 6E 69 63 6B A3 41 6E 6E A5 73 63 6F 72 65 0C A4 72 61 6E 6B "
      "01 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 "));
  // The row came in with five pairs, avatar_id first. The extra key is skipped without failing the
  // decode, and the four keys that the row does have are still read.
  ASSERT_TRUE(ranking.my_get_heart_ranking.has_value());
  EXPECT_EQ(ranking.my_get_heart_ranking->usn, 7);
  EXPECT_EQ(ranking.my_get_heart_ranking->nick, "Ann");
  EXPECT_EQ(ranking.my_get_heart_ranking->score, 12);
  EXPECT_EQ(ranking.my_get_heart_ranking->rank, 1);
  const std::string own_row = Encode(ranking);
  // Searches for the key my_get_heart_ranking followed directly by 84 and usn. The 84 shows that
  // four pairs are written back, not five, and usn in first place shows that avatar_id is gone.
  EXPECT_NE(own_row.find(ToHex(Hex("B4 6D 79 5F 67 65 74 5F 68 65 61 72 74 5F 72 61 6E 6B 69 6E 67 84 A3 75 73 6E 07"))),
            std::string::npos);

  const auto none = Decode<Shared::House_RankingAck>(Hex(
      "85 B1 67 65 74 5F 68 65 61 72 74 5F 72 61 6E 6B 69 6E 67 C0 B2 67 69 66 74 5F 68 65 61 72 74 5F 72 "
      "61 6E 6B 69 6E 67 C0 B4 6D 79 5F 67 65 74 5F 68 65 61 72 74 5F 72 61 6E 6B 69 6E 67 C0 AB 73 65 72 "
      "76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 "));
  // Nil in any of the three ranking fields decodes to no value, so a player without a row can be
  // told apart from one whose row holds zeros.
  EXPECT_FALSE(none.get_heart_ranking.has_value());
  EXPECT_FALSE(none.gift_heart_ranking.has_value());
  EXPECT_FALSE(none.my_get_heart_ranking.has_value());
}

TEST(HouseMessagesTest, NilStaysApartFromAnEmptyByteStringOrList) {
  // Both interiors are nil here, one C0 byte each. The second literal below differs only in using
  // C4 00 for them, a byte string of length zero.
  const Bytes nil_layouts = Hex(
      "84 AD 79 61 72 64 5F 69 6E 74 65 72 69 6F 72 C0 AD 68 6F 6D 65 5F 69 6E 74 65 72 69 6F 72 C0 A9 68 "
      "6F 6D 65 5F 73 6B 69 6E 01 A9 79 61 72 64 5F 73 6B 69 6E 02 ");
  const auto nil = wire_test::DecodeWith<Shared::House_InteriorData>(nil_layouts);
  ASSERT_TRUE(nil.ok);
  EXPECT_FALSE(nil.value.yard_interior.has_value());
  EXPECT_FALSE(nil.value.home_interior.has_value());
  // Encoding again must give C0 back. If absent and empty layouts were stored alike, one of the
  // two literals in this test would come back changed.
  EXPECT_EQ(wire_test::EncodeWith(nil.value), nil_layouts);
  const Bytes empty_layouts = Hex(
      "84 AD 79 61 72 64 5F 69 6E 74 65 72 69 6F 72 C4 00 AD 68 6F 6D 65 5F 69 6E 74 65 72 69 6F 72 C4 00 "
      "A9 68 6F 6D 65 5F 73 6B 69 6E 01 A9 79 61 72 64 5F 73 6B 69 6E 02 ");
  const auto empty = wire_test::DecodeWith<Shared::House_InteriorData>(empty_layouts);
  ASSERT_TRUE(empty.ok);
  // Has to be an ASSERT, because the next line looks inside the optional.
  ASSERT_TRUE(empty.value.yard_interior.has_value());
  EXPECT_TRUE(empty.value.yard_interior->empty());
  EXPECT_EQ(wire_test::EncodeWith(empty.value), empty_layouts);

  // A fresh invitation list is empty, but a reply without one has none.
  EXPECT_TRUE(Shared::House_InviteListAck().list.has_value());
  // Here the list key is present with nil. The list that a new reply starts with must be removed,
  // not kept as an empty one.
  EXPECT_FALSE(Decode<Shared::House_InviteListAck>(Hex(
      "83 A4 6C 69 73 74 C0 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 ")).list.has_value());
  // Here the key is left out altogether, in a map of two pairs. The result is the same as for nil,
  // so a decoder that leaves untouched members at their constructed value would fail this check.
  EXPECT_FALSE(Decode<Shared::House_InviteListAck>(Hex(
      "82 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 ")).list.has_value());
  // 90 is an array of length zero. It is the one form of the three that decodes to a list that
  // exists and is empty.
  const auto no_invites = Decode<Shared::House_InviteListAck>(Hex(
      "83 A4 6C 69 73 74 90 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 65 92 00 80 A5 65 72 72 6F 72 00 "));
  ASSERT_TRUE(no_invites.list.has_value());
  EXPECT_TRUE(no_invites.list->empty());

  // The first request sends nil for both del_list and add_list, the second sends 90 for both. Each
  // has to come back unchanged, so the two forms stay apart in requests as well.
  for (const char* hex : {
      "85 A8 6C 6F 63 61 74 69 6F 6E 01 A8 64 65 6C 5F 6C 69 73 74 C0 A8 61 64 64 5F 6C 69 73 74 C0 A3 73 "
           "65 71 00 AA 73 65 72 76 65 72 5F 6E 6F 77 C0 ",
      "85 A8 6C 6F 63 61 74 69 6F 6E 01 A8 64 65 6C 5F 6C 69 73 74 90 A8 61 64 64 5F 6C 69 73 74 90 A3 73 "
           "65 71 00 AA 73 65 72 76 65 72 5F 6E 6F 77 C0 "}) {
    EXPECT_EQ(RoundTrip<Shared::House_InteriorReq>(Hex(hex)), ToHex(Hex(hex)));
  }
  const auto no_cell = wire_test::DecodeWith<Shared::HouseAddInfo>(Hex(
      "83 A8 6C 6F 63 61 74 69 6F 6E C0 A6 69 74 65 6D 69 64 CD 03 EB A6 72 6F 74 61 74 65 00 "));
  ASSERT_TRUE(no_cell.ok);
  // A nil location stays without a value and does not become cell (0, 0, 0), which would be a
  // position of its own.
  EXPECT_FALSE(no_cell.value.location.has_value());

  Shared::House_PlantHarvestReq harvest;
  // The first 13 bytes are the map byte, the index_list key and the first byte of its value. That
  // last byte is all that differs between the two checks: C0 for no list, 90 for an empty one.
  EXPECT_EQ(Encode(harvest).substr(0, 38), ToHex(Hex("83 AA 69 6E 64 65 78 5F 6C 69 73 74 C0")).substr(0, 38));
  // Creates an empty list in the optional, so the same request now writes 90.
  harvest.index_list.emplace();
  EXPECT_EQ(Encode(harvest).substr(0, 38), ToHex(Hex("83 AA 69 6E 64 65 78 5F 6C 69 73 74 90")).substr(0, 38));
}

TEST(HouseMessagesTest, TheInvitationConstructorTakesThePlaceBeforeTheHostsName) {
  // Both names are strings, so swapping them would still compile, and only the bytes would show
  // it. Ann must end up under myself_name and Bo under invite_name. The constructor takes the
  // location before the names, while the wire puts it between them, as 01.
  const Shared::House_InviteReq req(7, Shared::eHouseLocation::Ground, "Ann", "Bo");
  EXPECT_EQ(Encode(req), ToHex(Hex(
      "88 AA 6D 79 73 65 6C 66 5F 75 73 6E 07 AB 6D 79 73 65 6C 66 5F 6E 61 6D 65 A3 41 6E 6E A8 6C 6F 63 "
      "61 74 69 6F 6E 01 AB 69 6E 76 69 74 65 5F 6E 61 6D 65 A2 42 6F A3 73 65 71 00 AB 73 65 73 73 69 6F "
      "6E 5F 6B 65 79 C0 B4 73 65 73 73 69 6F 6E 5F 61 63 63 65 73 73 5F 74 6F 6B 65 6E C0 AA 73 65 72 76 "
      "65 72 5F 6E 6F 77 C0 ")));
}

TEST(HouseMessagesTest, ASummaryDecodesTheSameInAnyKeyOrderBesideUnknownKeys) {
  // The known keys come in reverse of the written order, behind an unknown key named extra whose
  // value is the array 92 01 02. The decoder must skip that whole array, not just one byte, or it
  // would take 01 for the next key.
  const auto reversed = wire_test::DecodeWith<Shared::House_InfoData>(Hex(
      "86 A5 65 78 74 72 61 92 01 02 A8 64 65 63 6F 5F 65 78 70 05 AA 64 65 63 6F 5F 6C 65 76 65 6C 04 B5 "
      "74 6F 74 61 6C 5F 67 65 74 5F 68 65 61 72 74 5F 63 6F 75 6E 74 03 B6 74 6F 74 61 6C 5F 67 69 66 74 "
      "5F 68 65 61 72 74 5F 63 6F 75 6E 74 02 B0 67 72 6F 75 6E 64 5F 65 78 74 65 6E 73 69 6F 6E 01 "));
  ASSERT_TRUE(reversed.ok);
  // The values 1 to 5 are all different, so a value read into the wrong field shows up. The new
  // encoding has the usual order and 85 in front, as the unknown key is not kept.
  EXPECT_EQ(ToHex(wire_test::EncodeWith(reversed.value)), ToHex(Hex(
      "85 B0 67 72 6F 75 6E 64 5F 65 78 74 65 6E 73 69 6F 6E 01 B6 74 6F 74 61 6C 5F 67 69 66 74 5F 68 65 "
      "61 72 74 5F 63 6F 75 6E 74 02 B5 74 6F 74 61 6C 5F 67 65 74 5F 68 65 61 72 74 5F 63 6F 75 6E 74 03 "
      "AA 64 65 63 6F 5F 6C 65 76 65 6C 04 A8 64 65 63 6F 5F 65 78 70 05 ")));
}

TEST(HouseMessagesTest, APurchaseReplyComesThroughTheReplyUnionWithItsFields) {
  Shared::House_BuyAck ack(NewYear2024(), Shared::eError::None);
  ack.buy_id = 1003;
  ack.buy_count = 1;
  // Creates the outer results object. Its inner list must exist from the start, because the next
  // line appends to it without creating it.
  ack.results.emplace();
  ack.results->results->push_back(std::make_unique<Shared::GoodsResult>(Shared::GoodsData(4000, 900, NewYear2024()), -100));
  // Serialized through a pointer to the base type, so the output starts with the union key and not
  // with the message's own map. The reply is moved because its results are held by unique_ptr and
  // can't be copied. From here on ack is empty-handed, and the checks below compare with literals.
  auto bytes = ProtocolSerializer::Serialize<Shared::ActionResultBase>(
      std::unique_ptr<Shared::ActionResultBase>(std::make_unique<Shared::House_BuyAck>(std::move(ack))));
  ASSERT_TRUE(bytes.ok());
  // 92 opens a pair of key and message, and CD 08 12 is 0x0812 = 2066. Four bytes in hex with
  // three spaces make 11 characters.
  EXPECT_EQ(ToHex(bytes.value()).substr(0, 11), "92 CD 08 12");  // key 2066
  auto decoded = ProtocolSerializer::Deserialize<Shared::ActionResultBase>(bytes.value());
  ASSERT_TRUE(decoded.ok());
  // The cast succeeds only if the key made the decoder build the concrete reply type. The pointer
  // is borrowed from decoded, which must outlive it.
  const auto* buy = dynamic_cast<const Shared::House_BuyAck*>(decoded.value().get());
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->buy_id, 1003u);
  EXPECT_EQ(buy->buy_count, 1);
  ASSERT_TRUE(buy->results && buy->results->results);
  ASSERT_EQ(buy->results->results->size(), 1u);
  // The entries of the result list are polymorphic too, so the concrete type has to survive a
  // second time, one level further in. The amount is negative here and must keep its sign.
  const auto* goods = dynamic_cast<const Shared::GoodsResult*>(buy->results->results->front().get());
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(goods->add_count, -100);
}

}  // namespace
