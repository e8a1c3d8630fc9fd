// The quest replies as the reply union reads them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/msgpack/reader.h"
#include "platform/msgpack/writer.h"
#include "src/net/protocol_serializer.h"

namespace zarvo::vrell {
namespace {

using ReplyFormatter = MessagePack::Formatter<std::unique_ptr<Shared::ActionResultBase>>;

// Reads a reply the way the client does, with the union key choosing the concrete type. The result
// may be used only when ok is true, and callers cast it to the type they expect and check that
// cast for null.
std::unique_ptr<Shared::ActionResultBase> Decode(const std::vector<std::uint8_t>& bytes, bool& ok) {
  pack::Reader reader(bytes);
  std::unique_ptr<Shared::ActionResultBase> reply;
  ok = ReplyFormatter::Deserialize(reader, reply);
  return reply;
}

// [2020, {"qman_no": 3, "state": state, "later": 5}], as a server newer than the client writes it.
std::vector<std::uint8_t> AcceptAck(std::int64_t state) {
  std::vector<std::uint8_t> bytes;
  pack::Writer writer(bytes);
  // A reply is an array of two: the union key, then the body as a map from field names to values.
  // Because fields are found by name, an extra one such as "later" can be skipped without shifting
  // the others.
  writer.WriteArrayHeader(2);
  writer.WriteInteger(std::int64_t{2020});
  writer.WriteMapHeader(3);
  writer.WriteString("qman_no");
  writer.WriteInteger(std::int64_t{3});
  writer.WriteString("state");
  writer.WriteInteger(state);
  writer.WriteString("later");
  writer.WriteInteger(std::int64_t{5});
  return bytes;
}

TEST(QuestMessagesTest, AQuestManStateIsOneByteAndUnknownKeysAreSkipped) {
  bool ok = false;
  const auto accepted = Decode(AcceptAck(1), ok);
  ASSERT_TRUE(ok);
  const auto* ack = dynamic_cast<const Shared::QuestMan_AcceptAck*>(accepted.get());
  ASSERT_NE(ack, nullptr);
  EXPECT_EQ(ack->qman_no, 3);
  EXPECT_EQ(ack->state, Shared::eQuestManState::Ongoing);
  // 300 does not fit in a byte. Cut to its low eight bits it would become 44, a state nobody sent,
  // so the whole reply has to fail instead.
  Decode(AcceptAck(300), ok);
  EXPECT_FALSE(ok) << "a state beyond a byte is refused, not cut";
}

TEST(QuestMessagesTest, ARewardWithoutGoodsComesBackWithoutGoodsAndWithItsOtherFields) {
  Shared::QuestMan_RewardAck sent;
  // Goods and buff are left unset on purpose; the other fields get values that differ from their
  // defaults where a lost field should show.
  sent.qman = Shared::QuestMan_Data(2, 20, 1, std::string("1;0;"), 3, Shared::eQuestManState::Complete, 2);
  sent.item = Shared::ItemResult(Shared::ItemData(500, 4), 1);
  sent.level = 0;
  sent.exp = 500;
  std::vector<std::uint8_t> bytes;
  pack::Writer writer(bytes);
  // Written through the formatter of the base type, which puts the union key in front. Without the
  // key, Decode could not tell which reply to build.
  ReplyFormatter::SerializeValue(writer, &sent);
  bool ok = false;
  const auto back = Decode(bytes, ok);
  ASSERT_TRUE(ok);
  const auto* ack = dynamic_cast<const Shared::QuestMan_RewardAck*>(back.get());
  ASSERT_NE(ack, nullptr);
  EXPECT_FALSE(ack->goods.has_value());
  EXPECT_FALSE(ack->buff_reward.has_value());
  // Both levels are optional, so each is checked before the id is read through them.
  ASSERT_TRUE(ack->item && ack->item->after_item);
  EXPECT_EQ(ack->item->after_item->id, 500u);
  ASSERT_TRUE(ack->qman.has_value());
  EXPECT_EQ(ack->qman->quiz_answer, "1;0;");
  EXPECT_EQ(ack->qman->state, Shared::eQuestManState::Complete);
  EXPECT_EQ(ack->exp, 500);
}

TEST(QuestMessagesTest, AnEventRewardWithoutItemOrCardComesBackWithEveryOtherField) {
  Shared::QuestEvent_RewardAck sent;
  sent.group_id = 60;
  // 700 is the balance after the reward and 100 the change; the balance is what is read back
  // below.
  sent.goods = Shared::GoodsResult(Shared::GoodsData(4000, 700, engine::DateTime()), 100);
  sent.level = 3;
  sent.exp = 1200;
  sent.quest_event_group_state = 2;
  std::vector<std::uint8_t> bytes;
  pack::Writer writer(bytes);
  ReplyFormatter::SerializeValue(writer, &sent);
  bool ok = false;
  const auto back = Decode(bytes, ok);
  ASSERT_TRUE(ok);
  const auto* ack = dynamic_cast<const Shared::QuestEvent_RewardAck*>(back.get());
  ASSERT_NE(ack, nullptr);
  EXPECT_FALSE(ack->item.has_value());
  EXPECT_FALSE(ack->idcard.has_value());
  EXPECT_EQ(ack->group_id, 60);
  ASSERT_TRUE(ack->goods && ack->goods->after_goods);
  EXPECT_EQ(ack->goods->after_goods->count, 700);
  EXPECT_EQ(ack->level, 3);
  EXPECT_EQ(ack->exp, 1200);
  EXPECT_EQ(ack->quest_event_group_state, 2);
}

TEST(QuestMessagesTest, TheBankNotificationTravelsUnderItsUnionKeysWithItsThreeFields) {
  Shared::VqHalwynBank_DailyQuestNotiReq req;
  req.groupid = 7;
  req.continue_num = 2;
  req.state = 1;
  const Shared::VqHalwynBank_DailyQuest_Noti sent(req);
  std::vector<std::uint8_t> bytes;
  pack::Writer writer(bytes);
  ReplyFormatter::SerializeValue(writer, &sent);
  // The key is read from bytes 1 to 3, so at least four bytes must be there.
  ASSERT_GT(bytes.size(), 3u);
  // Byte 0 is the array header and 0xcd marks an unsigned 16-bit integer, high byte first. 2071 is
  // 0x0817, so the next bytes are 0x08 and 0x17, and 8 * 256 + 23 gives 2071 again.
  EXPECT_EQ(bytes[1], 0xcd) << "key 2071 as a 16-bit integer";
  EXPECT_EQ((bytes[2] << 8) | bytes[3], 2071);
  bool ok = false;
  const auto back = Decode(bytes, ok);
  ASSERT_TRUE(ok);
  const auto* noti = dynamic_cast<const Shared::VqHalwynBank_DailyQuest_Noti*>(back.get());
  ASSERT_NE(noti, nullptr);
  EXPECT_EQ(noti->groupid, 7);
  EXPECT_EQ(noti->continue_num, 2);
  EXPECT_EQ(noti->state, 1);
}

}  // namespace
}  // namespace zarvo::vrell
