/*
 * Pins the MessagePack form of the town messages in both directions. Requests are serialized and
 * compared with exact bytes or with their leading part, while replies are decoded from handwritten
 * hex or from bytes just written. Together the cases hold that keys are written in a fixed order
 * but read by name, and that a nil or absent value stays distinct from an empty or zero one.
 */
#include "src/net/messages/town_messages.h"

#include <gtest/gtest.h>

#include "src/net/protocol_serializer.h"
#include "tests/net/wire_test_support.h"

namespace {

using Shared::ProtocolSerializer;
using wire_test::Hex;
using wire_test::ToHex;

TEST(TownMessagesTest, TheAreaTravelsAsANumberAheadOfTheRequestBase) {
  Shared::Town_AreaSellInfoReq req;
  // Areas count from 0, so with D as 3, H goes out as 7.
  req.req_area = Shared::eTownArea::H;
  const auto bytes = ProtocolSerializer::Serialize<Shared::Town_AreaSellInfoReq>(req);
  // ASSERT ends the test on failure, so value() below is not read from a failed result.
  ASSERT_TRUE(bytes.ok()) << bytes.error().message;
  EXPECT_EQ(ToHex(bytes.value()),
            ToHex(Hex("85 A8 72 65 71 5F 61 72 65 61 07 A3 73 65 71 00 AB 73 65 73 73 69 6F 6E 5F 6B 65 79 C0 B4 73 "
                      "65 73 73 69 6F 6E 5F 61 63 63 65 73 73 5F 74 6F 6B 65 6E C0 AA 73 65 72 76 65 72 5F 6E 6F 77 "
                      "C0")));
}

TEST(TownMessagesTest, ARepliesKeysMayComeInAnyOrderBesideUnknownOnes) {
  // nick, y, an unknown list, char_type, x, area
  const auto ack = ProtocolSerializer::Deserialize<Shared::Town_MoreInfoAck>(
      Hex("86 A4 6E 69 63 6B A3 41 6E 6E A1 79 0C A5 65 78 74 72 61 93 01 02 03 A9 63 68 61 72 5F 74 79 70 65 07 A1 "
          "78 05 A4 61 72 65 61 02"));
  // The unknown list sits in the middle of the map, so the reader has to step over all three of
  // its elements; stopping short would misread the keys after it.
  ASSERT_TRUE(ack.ok()) << ack.error().message;
  EXPECT_EQ(ack.value().area, 2);
  EXPECT_EQ(ack.value().x, 5);
  EXPECT_EQ(ack.value().y, 12);
  EXPECT_EQ(ack.value().char_type, 7u);
  EXPECT_EQ(ack.value().nick, "Ann");
}

TEST(TownMessagesTest, AnEmptySoldListIsAnAreaWithoutSalesAndNilIsNoList) {
  const auto empty =
      ProtocolSerializer::Deserialize<Shared::Town_AreaSellInfoAck>(Hex("81 A9 73 6F 6C 64 5F 74 6F 77 6E 90"));
  ASSERT_TRUE(empty.ok());
  // The two inputs differ in their last byte alone: 90 is an empty array, C0 is nil. The optional
  // must keep them apart, since the first says there are no sales and the second says nothing.
  ASSERT_TRUE(empty.value().sold_town.has_value());
  EXPECT_TRUE(empty.value().sold_town->empty());
  const auto nil =
      ProtocolSerializer::Deserialize<Shared::Town_AreaSellInfoAck>(Hex("81 A9 73 6F 6C 64 5F 74 6F 77 6E C0"));
  ASSERT_TRUE(nil.ok());
  EXPECT_FALSE(nil.value().sold_town.has_value());
}

TEST(TownMessagesTest, AnEmptyParcelKeepsItsKeyOrderWithANilNick) {
  // The hub request the client sends once per world entry: info is an
  // all-zero parcel, x, y, area, grade, nick, ahead of seq and server_now.
  const auto bytes = ProtocolSerializer::Serialize<Shared::Town_InfoNotiReq>(Shared::Town_InfoNotiReq());
  ASSERT_TRUE(bytes.ok()) << bytes.error().message;
  EXPECT_EQ(ToHex(bytes.value()),
            ToHex(Hex("83 A4 69 6E 66 6F 85 A1 78 00 A1 79 00 A4 61 72 65 61 00 A5 67 72 61 64 65 00 A4 6E 69 63 6B C0 "
                      "A3 73 65 71 00 AA 73 65 72 76 65 72 5F 6E 6F 77 C0")));

  // A pushed sale decodes to its parcel; without the key there is none.
  const auto sold = ProtocolSerializer::Deserialize<Shared::Town_InfoNoti>(
      Hex("81 A4 69 6E 66 6F 85 A4 6E 69 63 6B A3 41 6E 6E A5 67 72 61 64 65 02 A4 61 72 65 61 03 A1 79 0C A1 78 07"));
  ASSERT_TRUE(sold.ok()) << sold.error().message;
  ASSERT_TRUE(sold.value().info.has_value());
  // The keys arrive in the reverse of the order in which the client writes them. The four numbers
  // all differ, so a value put in the wrong field would show.
  EXPECT_EQ(sold.value().info->x, 7);
  EXPECT_EQ(sold.value().info->y, 12);
  EXPECT_EQ(sold.value().info->area, 3);
  EXPECT_EQ(sold.value().info->grade, 2);
  EXPECT_EQ(sold.value().info->nick, "Ann");
  const auto none = ProtocolSerializer::Deserialize<Shared::Town_InfoNoti>(Hex("80"));
  ASSERT_TRUE(none.ok());
  EXPECT_FALSE(none.value().info.has_value());
}

TEST(TownMessagesTest, TheRecommendationsTravelAreaFirst) {
  const auto req = ProtocolSerializer::Serialize<Shared::Town_RecommendListReq>(Shared::Town_RecommendListReq(5));
  ASSERT_TRUE(req.ok());
  // Compares only the front of the message, up to the area's value. The length is taken from the
  // expected text after ToHex, so both sides are cut in the same units.
  EXPECT_EQ(ToHex(req.value()).substr(0, ToHex(Hex("85 A4 61 72 65 61 05")).size()),
            ToHex(Hex("85 A4 61 72 65 61 05")));

  Shared::Town_RecommendListAck ack;
  ack.list = std::vector{Shared::Town_RecommendData(2, 7, 9)};
  const auto bytes = ProtocolSerializer::Serialize<Shared::Town_RecommendListAck>(ack);
  ASSERT_TRUE(bytes.ok());
  // list: [{area 2, x 7, y 9}], then server_time and error.
  const std::string head = ToHex(Hex("83 A4 6C 69 73 74 91 83 A4 61 72 65 61 02 A1 78 07 A1 79 09"));
  EXPECT_EQ(ToHex(bytes.value()).substr(0, head.size()), head);
  // Reads back the bytes written above, so writer and reader are checked against each other as
  // well as against the fixed head.
  const auto back = ProtocolSerializer::Deserialize<Shared::Town_RecommendListAck>(std::span(bytes.value()));
  ASSERT_TRUE(back.ok());
  ASSERT_TRUE(back.value().list.has_value());
  ASSERT_EQ(back.value().list->size(), 1u);
  EXPECT_EQ(back.value().list->front().y, 9);
  const auto nil = ProtocolSerializer::Deserialize<Shared::Town_RecommendListAck>(Hex("81 A4 6C 69 73 74 C0"));
  ASSERT_TRUE(nil.ok());
  EXPECT_FALSE(nil.value().list.has_value());
}

}  // namespace
