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
  req.req_area = Shared::eTownArea::H;
  const auto bytes = ProtocolSerializer::Serialize<Shared::Town_AreaSellInfoReq>(req);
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
  ASSERT_TRUE(empty.value().sold_town.has_value());
  EXPECT_TRUE(empty.value().sold_town->empty());
  const auto nil =
      ProtocolSerializer::Deserialize<Shared::Town_AreaSellInfoAck>(Hex("81 A9 73 6F 6C 64 5F 74 6F 77 6E C0"));
  ASSERT_TRUE(nil.ok());
  EXPECT_FALSE(nil.value().sold_town.has_value());
}

}  // namespace
