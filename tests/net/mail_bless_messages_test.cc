// The mail and blessing messages and records: keys in wire order under the
// header of their count, and what a reader makes of absent and extra keys.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "src/net/messages/bless_box_spec.h"
#include "src/net/messages/social_messages.h"
#include "src/net/messages/social_records.h"
#include "src/net/protocol_serializer.h"
#include "tests/net/oracle_support.h"
#include "tests/net/serializer_test_support.h"
#include "tests/net/wire_test_support.h"

namespace {

using namespace Shared;
using engine::DateTime;
using engine::DateTimeKind;
using wire_test::Bytes;
using wire_test::Cat;
using wire_test::Hex;
using wire_test::Keys;

// ASSERT macros need a function returning void, so a failure is recorded with EXPECT and empty
// bytes let the test go on.
template <class T>
Bytes Encode(const T& value) {
  auto bytes = ProtocolSerializer::Serialize<T>(value);
  // The wire name matters because the table below encodes its rows before any trace is set, so
  // nothing else would tell which type failed.
  EXPECT_TRUE(bytes.ok()) << MessagePack::WireName<T>();
  return bytes.ok() ? bytes.value() : Bytes{};
}

template <class T>
T Decode(const Bytes& bytes) {
  auto decoded = ProtocolSerializer::Deserialize<T>(bytes);
  // The streamed part is evaluated only when the check fails, so error() is not touched on a good
  // result.
  EXPECT_TRUE(decoded.ok()) << decoded.error().message;
  return decoded.ok() ? std::move(decoded.value()) : T{};
}

const Keys kRequest{"seq", "server_now"};
const Keys kReply{"server_time", "error"};
// The four gift slots are laid out by column, first the indexes, then the counts, then the types,
// and not slot by slot.
const Keys kMail{"id",         "index1",     "index2",     "index3",     "index4", "count1",
                 "count2",     "count3",     "count4",     "gift_type1", "gift_type2", "gift_type3",
                 "gift_type4", "sender",     "msg",        "delete_date", "is_receive", "mail_type"};

TEST(MailBlessMessagesTest, KeysInWireOrderUnderTheHeaderOfTheirCount) {
  // One row pairs a default-constructed message, already encoded, with the keys it must carry; a
  // message's own keys come before the shared request or reply keys.
  struct Case {
    const char* name;
    Bytes bytes;
    Keys keys;
  };
  const Case cases[] = {
      {"MailList_Data", Encode(MailList_Data()), kMail},
      {"MailInfo_Data", Encode(MailInfo_Data()), {"is_new_mail"}},
      {"Bless_BoxStateData", Encode(Bless_BoxStateData()), {"bless_id", "bless_cnt", "bless_date"}},
      {"bless_box_spec", Encode(bless_box_spec()),
       {"index", "area_no", "building_id", "room_id", "gift_type", "item_id", "item_quantity", "item_ratio",
        "item_broadcast", "max_quantity"}},
      {"Mail_OpenReq", Encode(Mail_OpenReq()), kRequest},
      {"Mail_OpenAck", Encode(Mail_OpenAck()), Cat({{"is_new"}, kReply})},
      {"Mail_ConfirmReq", Encode(Mail_ConfirmReq()), Cat({{"confirm_list"}, kRequest})},
      {"Mail_ConfirmAck", Encode(Mail_ConfirmAck()), Cat({{"confirm_list", "gift_results"}, kReply})},
      {"Mail_DelReq", Encode(Mail_DelReq()), kRequest},
      {"Mail_DelAck", Encode(Mail_DelAck()), Cat({{"del_list"}, kReply})},
      {"MailNew_Noti", Encode(MailNew_Noti()), Cat({{"info"}, kReply})},
      {"MailNew_NotiReq", Encode(MailNew_NotiReq()), Cat({{"info"}, kRequest})},
      {"Bless_TempleReq", Encode(Bless_TempleReq()), Cat({{"building_id", "msg"}, kRequest})},
      {"Bless_TempleAck", Encode(Bless_TempleAck()), Cat({{"gift_results", "bless_date"}, kReply})},
      {"Bless_TempleMsgNoti", Encode(Bless_TempleMsgNoti()), Cat({{"id", "nick", "msg"}, kReply})},
      {"Bless_TempleMsgReq", Encode(Bless_TempleMsgReq()), Cat({{"id", "nick", "msg"}, kRequest})},
      {"Bless_GiftMsgNoti", Encode(Bless_GiftMsgNoti()), Cat({{"id", "nick", "item_id"}, kReply})},
      {"Bless_GiftMsgReq", Encode(Bless_GiftMsgReq()), Cat({{"id", "nick", "item_id"}, kRequest})},
  };
  for (const Case& c : cases) {
    // The rows share the same checks, so the trace is what names the row in a failure.
    SCOPED_TRACE(c.name);
    // Both sides are ordered lists, so a swapped pair of keys fails just as a missing one does.
    EXPECT_EQ(oracle::Keys(c.bytes), c.keys);
    // Only the mail, with 18 keys, needs the 16-bit header.
    const std::size_t n = c.keys.size();
    // Up to 15 keys, MessagePack packs the count into one byte: 10 keys give 8A. The 18 keys of a
    // mail give DE 00 12, the count in two bytes with the high one first.
    const Bytes header =
        n <= 15 ? Bytes{static_cast<std::uint8_t>(0x80 + n)} : Bytes{0xDE, 0x00, static_cast<std::uint8_t>(n)};
    // This has to stop the test on a short buffer, since the next line would step past its end.
    ASSERT_GE(c.bytes.size(), header.size());
    EXPECT_EQ(Bytes(c.bytes.begin(), c.bytes.begin() + header.size()), header);
  }
  // The relays report the number of their notification.
  EXPECT_EQ(Bless_TempleMsgReq().protocol_type(), eProtocolType::Bless_TempleMsgNoti);
  EXPECT_EQ(Bless_GiftMsgReq().protocol_type(), eProtocolType::Bless_GiftMsgNoti);
}

TEST(MailBlessMessagesTest, AMailKeepsEveryFieldAndAGiftlessSlotHoldsNoGift) {
  MailList_Data mail;
  mail.id = -9;
  mail.index1 = 4000;
  // Slot 2 has an id and a count but keeps its default type, slot 3 stays untouched, and slots 1
  // and 4 are filled.
  mail.index2 = 10001;  // kind None: no gift, whatever the id and count say
  mail.index4 = 7;
  mail.count1 = 20;
  mail.count2 = 5;
  mail.count4 = -1;
  mail.gift_type1 = eGiftType::Goods;
  mail.gift_type4 = eGiftType::Item;
  mail.sender = "Vrell";
  mail.msg = "hi";
  mail.delete_date = DateTime(2024, 6, 8, 12, 30, 15, 250, DateTimeKind::Utc);
  mail.is_receive = 1;
  mail.mail_type = eMailType::Welcome_VIP;
  const MailList_Data back = Decode<MailList_Data>(Encode(mail));
  // Comparing encodings covers the whole field table at once. A field the reader lost would come
  // back as its default, so the check only bites for fields set to something else above.
  EXPECT_EQ(Encode(back), Encode(mail));
  EXPECT_EQ(back.delete_date, mail.delete_date);
  EXPECT_EQ(back.gift_type2, eGiftType::None);
  EXPECT_EQ(back.mail_type, eMailType::Welcome_VIP);
}

// Covers both directions of a mismatch: a key the type does not know, and a key it knows that the
// bytes lack.
TEST(MailBlessMessagesTest, ReadersSkipUnknownKeysAndLeaveMissingOnesEmpty) {
  // {"bless_id":41,"extra":true,"bless_date":<timestamp 0>}: no "bless_cnt".
  const Bytes box = Hex("83 A8 62 6C 65 73 73 5F 69 64 29 A5 65 78 74 72 61 C3 AA 62 6C 65 73 73 5F 64 61 74 65 D6 FF 00 00 00 00");
  // The header 83 announces three pairs. After 29, which is 41, the reader must step over "extra"
  // together with its value C3 to find the next key at AA.
  const Bless_BoxStateData state = Decode<Bless_BoxStateData>(box);
  EXPECT_EQ(state.bless_id, 41u);
  // With no key on the wire, the count keeps its default of zero.
  EXPECT_EQ(state.bless_cnt, 0);

  // A new-mail notification without its mail, a reply without gifts.
  const MailNew_Noti noti = Decode<MailNew_Noti>(Hex("82 AB 73 65 72 76 65 72 5F 74 69 6D 65 D6 FF 00 00 00 00 A5 65 72 72 6F 72 00"));
  // The bytes hold just server_time and error, so the optional mail must stay empty instead of
  // becoming a default one.
  EXPECT_FALSE(noti.info);
  Bless_TempleAck ack;
  // Here the empty optional passes through the writer first, so writer and reader must agree on
  // how an absent list looks.
  ack.gift_results.reset();
  const Bless_TempleAck read = Decode<Bless_TempleAck>(Encode(ack));
  EXPECT_FALSE(read.gift_results);

  // A lucky box's request says its empty text, not nil.
  EXPECT_EQ(oracle::Describe(Encode(Bless_TempleReq(41, ""))),
            R"({"building_id":41,"msg":"","seq":0,"server_now":nil})");
}

}  // namespace
