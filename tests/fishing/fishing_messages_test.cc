// The fishing, fishing-event, ranking and shop-trade messages: keys in wire
// order, exact bytes where the form matters, and round trips through the
// reply union. msgpack-cxx, an independent reader, reads every encoding.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "src/net/messages/economy_messages.h"
#include "src/net/messages/fishing_messages.h"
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
using wire_test::Decode;
using wire_test::Cat;
using wire_test::Hex;
using wire_test::Keys;

// The tail of the plain requests in this table. Cat puts it after a message's own keys, so a field
// added to such a message belongs before seq.
const Keys kRequest{"seq", "server_now"};
// The two ranking requests end with this tail instead. The session pair stands between seq and
// server_now, so it cannot be written as kRequest with more keys after it.
const Keys kHttp{"seq", "session_key", "session_access_token", "server_now"};
// The tail of the replies and notices. Fishing_ExitAck has no key of its own, so its row is this
// list alone.
const Keys kReply{"server_time", "error"};

// Each row encodes a default-built value and compares the key names the oracle reads from the
// bytes with a list written by hand. Renaming, adding or moving a field changes the wire form, and
// the row here has to change with it.
TEST(FishingMessagesTest, KeysInWireOrder) {
  struct Case {
    const char* name;
    // Filled while the table is built, so an exception thrown by an encoder ends the test before a
    // row is compared and without a row's name.
    Bytes bytes;
    Keys keys;
  };
  // The last three rows are data records rather than messages: they go through EncodeWith and have
  // neither request nor reply tail.
  const Case cases[] = {
      {"Fishing_EnterReq", Encode<Fishing_EnterReq>({}), Cat({{"obj_id", "building_id"}, kRequest})},
      {"Fishing_EnterAck", Encode<Fishing_EnterAck>({}), Cat({{"obj_id", "building_id"}, kReply})},
      {"Fishing_EnterNoti", Encode<Fishing_EnterNoti>({}), Cat({{"user_id", "obj_id", "building_id"}, kReply})},
      {"Fishing_StartReq", Encode<Fishing_StartReq>({}),
       Cat({{"obj_id", "building_id", "client_time", "time_sync_step", "hook_id"}, kRequest})},
      {"Fishing_StartAck", Encode<Fishing_StartAck>({}),
       Cat({{"obj_id", "building_id", "time_sync_step", "fishing_no", "fish_location", "fish_location_time",
             "state_data"},
            kReply})},
      {"Fishing_PlayReq", Encode<Fishing_PlayReq>({}), Cat({{"fish_no", "hit", "client_time"}, kRequest})},
      {"Fishing_ExitReq", Encode<Fishing_ExitReq>({}), Cat({{"obj_id", "building_id"}, kRequest})},
      {"Fishing_ExitAck", Encode<Fishing_ExitAck>({}), kReply},
      {"Fishing_ExitNoti", Encode<Fishing_ExitNoti>({}), Cat({{"user_id", "obj_id", "building_id"}, kReply})},
      {"Fishing_EndNoti", Encode<Fishing_EndNoti>({}),
       Cat({{"user_id", "obj_id", "building_id", "gift_results", "fishing_stat_results", "achievement"}, kReply})},
      {"Event_WinterFishingTicketReq", Encode<Event_WinterFishingTicketReq>({}), kRequest},
      {"Event_WinterFishingTicketAck", Encode<Event_WinterFishingTicketAck>({}),
       Cat({{"success", "remains_goods"}, kReply})},
      {"Event_RewardReq", Encode<Event_RewardReq>({}), Cat({{"event_gift_id", "event_info_id"}, kRequest})},
      {"Event_RewardAck", Encode<Event_RewardAck>({}), Cat({{"gift_results", "event_date"}, kReply})},
      {"Event_FishingContestTicketReq", Encode<Event_FishingContestTicketReq>({}), Cat({{"id"}, kRequest})},
      {"Event_FishingContestTicketAck", Encode<Event_FishingContestTicketAck>({}),
       Cat({{"success", "remains_goods"}, kReply})},
      {"Fishing_RankingReq", Encode<Fishing_RankingReq>({}), Cat({{"fish_type", "usn", "nick"}, kHttp})},
      {"Fishing_RankingAck", Encode<Fishing_RankingAck>({}), Cat({{"ranking_list", "my_ranking"}, kReply})},
      {"Fishing_Ranking_AllScoreReq", Encode<Fishing_Ranking_AllScoreReq>({}), Cat({{"usn", "nick"}, kHttp})},
      {"Fishing_Ranking_AllScoreAck", Encode<Fishing_Ranking_AllScoreAck>({}), Cat({{"score_list"}, kReply})},
      {"Shop_TradeReq", Encode<Shop_TradeReq>({}), Cat({{"trade_type", "item_id", "count"}, kRequest})},
      {"Shop_TradeAck", Encode<Shop_TradeAck>({}),
       Cat({{"item_id", "remains", "exp", "level", "item_type", "buff_reward"}, kReply})},
      {"FishBookData", wire_test::EncodeWith(FishBookData(5)), {"id"}},
      {"FishingContestAttendanceData", wire_test::EncodeWith(FishingContestAttendanceData{}),
       {"event_id", "fish_id", "day_1", "day_2", "day_3", "day_4", "day_5", "day_6", "day_7"}},
      {"Fishing_Ranking_ScoreInfo", wire_test::EncodeWith(Fishing_Ranking_ScoreInfo{}), {"usn", "score", "type"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    EXPECT_EQ(oracle::Keys(c.bytes), c.keys);
  }
}

// These cases pin the MessagePack form as well as the values. In the first, 84 opens a map of four
// pairs, A6 a string of six bytes, and CD 08 99 is an unsigned 16-bit 8 * 256 + 153 = 2201, while
// 22 fits the single byte 16.
TEST(FishingMessagesTest, GoldenBytes) {
  // {"obj_id": 2201, "building_id": 22, "seq": 0, "server_now": nil}
  EXPECT_EQ(Encode<Fishing_EnterReq>(Fishing_EnterReq(2201, 22)),
            Hex("84 A6 6F 62 6A 5F 69 64 CD 08 99 AB 62 75 69 6C 64 69 6E 67 5F 69 64 16 A3 73 65 71 00"
                " AA 73 65 72 76 65 72 5F 6E 6F 77 C0"));
  // {"fish_no": 3, "hit": true, "client_time": <timestamp>, "seq": 0, "server_now": nil}: the third image is 3.
  Fishing_PlayReq play(3, DateTime(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc));
  play.hit = true;
  // C3 is true. The time is D6 FF 00 00 00 01: a four-byte extension of type -1, the MessagePack
  // timestamp, holding one second after the epoch.
  EXPECT_EQ(Encode<Fishing_PlayReq>(play),
            Hex("85 A7 66 69 73 68 5F 6E 6F 03 A3 68 69 74 C3 AB 63 6C 69 65 6E 74 5F 74 69 6D 65 D6 FF 00 00 00 01"
                " A3 73 65 71 00 AA 73 65 72 76 65 72 5F 6E 6F 77 C0"));
  // The exit reply is exactly its two base keys.
  EXPECT_EQ(Encode<Fishing_ExitAck>(Fishing_ExitAck(DateTime(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc),
                                                    eError::None)),
            Hex("82 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 00 00 00 01 A5 65 72 72 6F 72 00"));
  // A ranking request for type 3 carries a plain 3.
  const Bytes ranking = Encode<Fishing_RankingReq>(Fishing_RankingReq(9, "neo", eContestFishRankType::Rank3));
  // Twelve bytes reach just past the first value: the map header, the key's length byte, nine
  // letters and the 03. The header 87 counts three own keys and the four of kHttp.
  EXPECT_EQ(Bytes(ranking.begin(), ranking.begin() + 12), Hex("87 A9 66 69 73 68 5F 74 79 70 65 03"));
  // 65535 fits the 16-bit counts.
  const Bytes reward = wire_test::EncodeWith(Event_RewardData(eEventRewardType::WinterFishing, 65535, DateTime()));
  // 65535 is FFFF, the largest unsigned 16-bit value; a field read as signed 16-bit would give -1
  // here.
  EXPECT_EQ(wire_test::DecodeWith<Event_RewardData>(reward).value.reward_cnt, 65535);
  const Bytes state = wire_test::EncodeWith(Fishing_StateData(1, 65535, DateTime()));
  EXPECT_EQ(wire_test::DecodeWith<Fishing_StateData>(state).value.fishing_cnt, 65535);
}

TEST(FishingMessagesTest, StartAckKeepsItsSigned64BitSpot) {
  // One id needs the sign, the other more than 32 bits: 4294967303 cut to 32 bits would come back
  // as 7.
  for (const std::int64_t obj_id : {std::int64_t{-5}, std::int64_t{4294967296} + 7}) {
    SCOPED_TRACE(obj_id);
    // The 0 in the middle of the location list has to survive as an element. The ring test gives
    // the hole screen the same two lists, and there the second fish stays hidden while the first
    // and third show.
    Fishing_StartAck ack(obj_id, 22, 0, 4, std::vector<std::uint8_t>{1, 0, 3}, std::vector<float>{5, 9, 20});
    ack.state_data = Fishing_StateData(3, 2, DateTime(2026, 1, 10, 0, 0, 0, 0, DateTimeKind::Utc));
    const auto back = Decode<Fishing_StartAck>(Encode<Fishing_StartAck>(ack));
    EXPECT_EQ(back.obj_id, obj_id);
    EXPECT_EQ(back.fish_location, (std::vector<std::uint8_t>{1, 0, 3}));
    EXPECT_EQ(back.fish_location_time, (std::vector<float>{5, 9, 20}));
    // The state can be absent, so it is checked before the line below reads through it. A failure
    // here leaves the whole test, and a later obj_id is not tried.
    ASSERT_TRUE(back.state_data);
    EXPECT_EQ(back.state_data->fishing_cnt, 2);
  }
  // A client request leaves the time step 0.
  const Fishing_StartReq req(1, 22, DateTime(), 0, 10009);
  EXPECT_EQ(Decode<Fishing_StartReq>(Encode<Fishing_StartReq>(req)).time_sync_step, 0);
}

TEST(FishingMessagesTest, EndNotiCarriesTheCatchAndTheAchievement) {
  std::vector<std::unique_ptr<GiftResultBase>> gifts;
  // The list owns its gifts through base pointers. unique_ptr cannot be copied, so the gift is
  // pushed in and the list moved into the notice; gifts is not to be read after that.
  gifts.push_back(std::make_unique<ItemResult>(ItemData(20001, 3), 1));
  Fishing_EndNoti noti(77, 2201, 22, std::move(gifts), std::vector<std::int64_t>{10},
                       AchievementData{1, DateTime(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)});
  const auto back = Decode<Fishing_EndNoti>(Encode<Fishing_EndNoti>(noti));
  EXPECT_EQ(back.user_id, 77);
  ASSERT_TRUE(back.gift_results);
  ASSERT_EQ(back.gift_results->size(), 1u);
  // The decoder has to rebuild the derived type behind the base pointer; another gift type would
  // make this cast null. The pointer is borrowed from back, which must outlive it.
  const auto* item = dynamic_cast<const ItemResult*>(back.gift_results->front().get());
  ASSERT_NE(item, nullptr);
  // The 3 is the count given to ItemData, not the 1 passed beside it.
  EXPECT_EQ(item->after_item->count, 3);
  EXPECT_EQ(back.fishing_stat_results, (std::vector<std::int64_t>{10}));
  ASSERT_TRUE(back.achievement);
  EXPECT_EQ(back.achievement->fishing_god, 1);
  // No catch, no achievement.
  const auto empty = Decode<Fishing_EndNoti>(Encode<Fishing_EndNoti>(Fishing_EndNoti()));
  // An empty catch arrives as a list with no elements, not as a null one, whereas a missing
  // achievement stays null. The first operand keeps a null list from being dereferenced.
  EXPECT_TRUE(empty.gift_results && empty.gift_results->empty());
  EXPECT_FALSE(empty.achievement);
}

// Only the type that comes back is compared, not the fields; a new reply of the union needs its
// own row here.
TEST(FishingMessagesTest, RepliesTravelInTheReplyUnion) {
  struct Case {
    std::unique_ptr<ActionResultBase> reply;
    // The enumerator can be spelled differently from the class: Fishing_Ranking_AllScoreAck
    // answers to Fishing_RankingAllScoreAck.
    eProtocolType number;
  };
  Case cases[] = {
      {std::make_unique<Fishing_EnterAck>(2201, 22), eProtocolType::Fishing_EnterAck},
      {std::make_unique<Fishing_EnterNoti>(5, 2201, 22), eProtocolType::Fishing_EnterNoti},
      {std::make_unique<Fishing_ExitNoti>(5, 2201, 22), eProtocolType::Fishing_ExitNoti},
      {std::make_unique<Fishing_EndNoti>(), eProtocolType::Fishing_EndNoti},
      {std::make_unique<Fishing_StartAck>(), eProtocolType::Fishing_StartAck},
      {std::make_unique<Event_FishingContestTicketAck>(true), eProtocolType::Event_FishingContestTicketAck},
      {std::make_unique<Event_RewardAck>(), eProtocolType::Event_RewardAck},
      {std::make_unique<Fishing_RankingAck>(), eProtocolType::Fishing_RankingAck},
      {std::make_unique<Fishing_Ranking_AllScoreAck>(), eProtocolType::Fishing_RankingAllScoreAck},
      {std::make_unique<Shop_TradeAck>(), eProtocolType::Shop_TradeAck},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.number));
    // The base pointer itself is encoded, not the concrete reply as in the key table, so the bytes
    // must also tell the decoder which type to build.
    const Bytes bytes = wire_test::EncodeWith(c.reply);
    const auto back = wire_test::DecodeWith<std::unique_ptr<ActionResultBase>>(bytes);
    ASSERT_TRUE(back.ok);
    // Checked apart from ok, because the decoded value is itself a pointer and the next line calls
    // through it.
    ASSERT_TRUE(back.value);
    EXPECT_EQ(back.value->protocol_type(), c.number);
  }
}

}  // namespace
