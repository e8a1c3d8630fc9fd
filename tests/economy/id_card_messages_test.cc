// The identity card's records and the NFT messages: keys in wire order, the
// reply union, decoding of what is missing, and the servers' item key.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "src/net/messages/economy_messages.h"
#include "src/net/messages/economy_records.h"
#include "src/net/protocol_serializer.h"
#include "tests/net/oracle_support.h"
#include "tests/net/serializer_test_support.h"
#include "tests/net/wire_test_support.h"

namespace {

using namespace Shared;
using engine::DateTime;
using engine::DateTimeKind;
using wire_test::Bytes;
using wire_test::Encode;
using wire_test::Cat;
using wire_test::Keys;

// Checks the MessagePack form of the identity card and NFT messages by encoding values and reading
// the bytes back, with no server. The key test compares each message's keys, in order, with a list
// made of its own keys and, where it has one, a shared tail. The union test sends replies through
// a base pointer and checks that the concrete type and its values return. The other tests decode
// hand-built bytes with keys missing or added, and fix the equality and hash of the item key.
const Keys kHub{"seq", "server_now"};
const Keys kHttp{"seq", "session_key", "session_access_token", "server_now"};
const Keys kReply{"server_time", "error"};

// Order matters as well as presence: a message's own keys come before the shared tail. For
// Nft_IDCard_MakeReq the expected list is usn, seq, session_key, session_access_token, server_now.
TEST(IdCardMessagesTest, KeysInWireOrder) {
  struct Case {
    const char* name;
    Bytes bytes;
    Keys keys;
  };
  const Case cases[] = {
      {"IDCardData", wire_test::EncodeWith(IDCardData{}), {"reg_date", "nft_state"}},
      {"IDCard_Data", wire_test::EncodeWith(IDCard_Data(DateTime())), {"reg_date"}},
      {"IdAndEnchant", wire_test::EncodeWith(IdAndEnchant{}), {"id", "enchant"}},
      {"Nft_IDCard_MakeReq", Encode<Nft_IDCard_MakeReq>({}), Cat({{"usn"}, kHttp})},
      {"Nft_IDCard_MakeAck", Encode<Nft_IDCard_MakeAck>({}), Cat({{"state", "keyword"}, kReply})},
      {"NftComplete_NotiReq", Encode<NftComplete_NotiReq>({}), Cat({{"nft_type"}, kHub})},
      {"NftComplete_Noti", Encode<NftComplete_Noti>({}), Cat({{"nft_type"}, kReply})},
      {"CheckNftProssessionReq", Encode<CheckNftProssessionReq>(CheckNftProssessionReq(7)), Cat({{"usn"}, kHttp})},
      {"CheckNftProssessionAck", Encode<CheckNftProssessionAck>({}), Cat({{"prossession"}, kReply})},
      {"Item_Trade_NftAck", wire_test::EncodeWith(Item_Trade_NftAck{}), Cat({{"state", "results"}, kReply})},
  };
  for (const Case& c : cases) {
    // Names the message in a failure, since a mismatch of key lists alone does not tell which row
    // it came from.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(oracle::Keys(c.bytes), c.keys);
  }
}

TEST(IdCardMessagesTest, RepliesAndTheNotificationTravelInTheReplyUnion) {
  auto noti = std::make_unique<NftComplete_Noti>();
  noti->nft_type = eNftType::SyntheticFish;
  auto check = std::make_unique<CheckNftProssessionAck>();
  // True differs from the default, which the empty map test below shows to be false, so a field
  // lost on the way would fail here.
  check->prossession = true;
  auto make = std::make_unique<Nft_IDCard_MakeAck>();
  make->state = "02";
  make->keyword = "blue-heron";

  // Encodes through the base pointer, so the bytes must carry which reply it is. It uses EXPECT
  // because a fatal ASSERT cannot be used in a lambda that returns a value; a failed decode gives
  // back null instead.
  const auto back = [](std::unique_ptr<ActionResultBase> reply) {
    auto decoded = wire_test::DecodeWith<std::unique_ptr<ActionResultBase>>(wire_test::EncodeWith(reply));
    EXPECT_TRUE(decoded.ok);
    return decoded.ok ? std::unique_ptr<ActionResultBase>(decoded.value.release()) : nullptr;
  };
  const auto n = back(std::move(noti));
  // The cast yields null both for a failed decode and for a wrong type, and ASSERT then stops the
  // test before the reference below is taken.
  ASSERT_TRUE(dynamic_cast<NftComplete_Noti*>(n.get()));
  EXPECT_EQ(static_cast<NftComplete_Noti&>(*n).nft_type, eNftType::SyntheticFish);
  const auto c = back(std::move(check));
  ASSERT_TRUE(dynamic_cast<CheckNftProssessionAck*>(c.get()));
  EXPECT_TRUE(static_cast<CheckNftProssessionAck&>(*c).prossession);
  const auto m = back(std::move(make));
  ASSERT_TRUE(dynamic_cast<Nft_IDCard_MakeAck*>(m.get()));
  EXPECT_EQ(static_cast<Nft_IDCard_MakeAck&>(*m).state, "02");
  EXPECT_EQ(static_cast<Nft_IDCard_MakeAck&>(*m).keyword, "blue-heron");
}

TEST(IdCardMessagesTest, ACardWithoutItsStateDecodesWithNoneAndUnknownKeysAreSkipped) {
  // {"extra": 1, "reg_date": <2024-01-02Z as timestamp 32>}
  const DateTime issued(2024, 1, 2, 0, 0, 0, 0, DateTimeKind::Utc);
  // The unknown key stands before the known one, so the reader must step over its value correctly
  // to find reg_date at all.
  Bytes bytes = wire_test::Hex("82 A5 65 78 74 72 61 01 A8 72 65 67 5F 64 61 74 65");
  const Bytes date = wire_test::EncodeWith(issued);
  bytes.insert(bytes.end(), date.begin(), date.end());
  const auto card = wire_test::DecodeWith<IDCardData>(bytes);
  ASSERT_TRUE(card.ok);
  EXPECT_EQ(card.value.reg_date, issued);
  // The state is an optional: a missing key leaves it without a value, rather than with some first
  // enum value.
  EXPECT_FALSE(card.value.nft_state.has_value());

  // An empty map leaves every field at its default.
  const auto empty = wire_test::DecodeWith<CheckNftProssessionAck>(wire_test::Hex("80"));
  ASSERT_TRUE(empty.ok);
  EXPECT_FALSE(empty.value.prossession);
  EXPECT_EQ(empty.value.error, eError::None);
}

TEST(IdCardMessagesTest, ItemKeysCompareByIdAndEnchantAndHashAsTheServersDo) {
  const IdAndEnchant a{1, -1};
  // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(a, (IdAndEnchant{1, -1}));
  EXPECT_NE(a, (IdAndEnchant{1, 1}));
  EXPECT_NE(a, (IdAndEnchant{2, -1}));
  // 637 + 7 * 1 + (-1 ^ (-1 << 8)) = 644 + 255.
  EXPECT_EQ(a.GetHashCode(), 899);
  // 637 + 7 * 65535 + (3 ^ 768).
  EXPECT_EQ((IdAndEnchant{65535, 3}).GetHashCode(), 637 + 7 * 65535 + 771);
  // 300 does not fit in one byte and -128 is the lowest value of a signed byte, so a narrowed id
  // or a lost sign would show up here.
  const auto back = wire_test::DecodeWith<IdAndEnchant>(wire_test::EncodeWith(IdAndEnchant{300, -128}));
  ASSERT_TRUE(back.ok);
  EXPECT_EQ(back.value, (IdAndEnchant{300, -128}));
}

}  // namespace
