// The friend, chat and e-bike messages, and the hub requests that report a
// number under another name than their own, as bytes spelled out key by key
// from the messages' field tables. The road tests run our codec on both ends,
// where two keys swapped in a table, or a value of the wrong width, would go
// unseen; here every expectation is written by hand.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "src/net/messages/ebike_messages.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/messages/friend_messages.h"
#include "src/net/messages/house_messages.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/social_messages.h"
#include "tests/net/serializer_test_support.h"
#include "tests/net/wire_test_support.h"

namespace {

using namespace Shared;
using engine::DateTime;
using engine::DateTimeKind;
using wire_test::Bytes;
using wire_test::Hex;

// ---- Spelling

// A key: a text of under 32 bytes, so the one-byte header A0 + length, then its letters.
Bytes Key(std::string_view key) {
  // The limit belongs to the header: a length of 32 would give A0 + 20 hex = C0, which is nil and
  // not a text at all. For example, "usn" becomes A3 75 73 6E.
  EXPECT_LT(key.size(), 32u) << key;
  // Braces make a vector holding this one byte; parentheses would take the number as a size and
  // give that many zeros.
  Bytes bytes{static_cast<std::uint8_t>(0xA0 + key.size())};
  bytes.insert(bytes.end(), key.begin(), key.end());
  return bytes;
}

// One key with a value that is already encoded, so a nested map or array fits as easily as a
// number. The key is only a view, which suits the string literals used here; text built at run
// time would have to outlive the entry.
struct Entry {
  std::string_view key;
  Bytes value;
};

// A map of fewer than 16 entries: the one-byte header 80 + count, then each key and value.
Bytes Map(std::initializer_list<Entry> entries) {
  // With 16 entries the header would come out as 90, which reads as an empty array. Larger maps
  // need a longer header that this helper does not write.
  EXPECT_LT(entries.size(), 16u);
  Bytes bytes{static_cast<std::uint8_t>(0x80 + entries.size())};
  // Entries are written in the order given, without sorting or a check for repeats. Since whole
  // byte strings are compared, a case pins down the order of the fields as well as their names and
  // values.
  for (const Entry& entry : entries) {
    const Bytes key = Key(entry.key);
    bytes.insert(bytes.end(), key.begin(), key.end());
    bytes.insert(bytes.end(), entry.value.begin(), entry.value.end());
  }
  return bytes;
}

// Joins the parts end to end and adds no header of its own. A caller building an array puts the
// header first, as in 91 followed by the bytes of one record.
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes bytes;
  for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

// A reply-union value: a two-element array of the key (hex) and the reply's map.
Bytes Union(std::string_view key, const Bytes& map) { return Cat({Hex("92"), Hex(key), map}); }

// ---- Values, each in the shortest form for its value

const Bytes kNil = Hex("C0");
// D6 announces four bytes of extension data and FF is type -1, the timestamp. The rest is the
// count of seconds since 1970: 65920080 hex is 1704067200.
const Bytes kNewYear = Hex("D6 FF 65 92 00 80");                              // 2024-01-01 00:00 UTC, timestamp 32
// The eight data bytes hold nanoseconds in the upper 30 bits and seconds in the lower 34. Half a
// second is 500000000, which shifted left by two is 77359400 hex; the lower half is the same
// second count as in kNewYear.
const Bytes kNewYearAndAHalf = Hex("D7 FF 77 35 94 00 65 92 00 80");          // half a second later, timestamp 64
// Year 1 lies before 1970, so its seconds are negative, -62135596800, and only the 96-bit form has
// a signed field for them. The four bytes after FF are the nanoseconds, here zero.
const Bytes kZeroDate = Hex("C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00");  // year 1, timestamp 96
const Bytes kSeven = Hex("07");
// 300 is 012C hex, too large for one byte, so CD introduces an unsigned 16-bit number.
const Bytes k300 = Hex("CD 01 2C");
// A field cut to 32 bits anywhere on the way would lose the leading 1 of 1 2A05F200, which makes
// this the value for checking the width of user numbers.
const Bytes kFiveBillion = Hex("CF 00 00 00 01 2A 05 F2 00");  // past 32 bits
// One signed byte reaches down to -128 only, so -300 takes D1 and 16 bits in two's complement:
// 65536 - 300 is FED4 hex.
const Bytes kMinus300 = Hex("D1 FE D4");
const Bytes kMo = Hex("A2 4D 6F");  // "Mo"
const Bytes kHi = Hex("A2 68 69");  // "hi"

// The value whose wire form is kNewYear. Change one and the other has to follow.
DateTime NewYear() { return DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc); }

// The bases' entries, last in every map.
const Entry kSeq{"seq", Hex("00")};
// Nil because these requests go straight to the serializer, without passing through a client's
// Send, and nothing here sets the time.
const Entry kServerNow{"server_now", kNil};
// This and the access token sit between seq and server_now, in the requests that carry a session.
// The relays, the chat line requests and the e-bike requests go without both.
const Entry kSessionKey{"session_key", kNil};
const Entry kAccessToken{"session_access_token", kNil};
// The same date that WithBase puts into a reply, so the two must stay in step.
const Entry kServerTime{"server_time", kNewYear};
const Entry kNoError{"error", Hex("00")};

// Friend_Info: usn, lv, town_pos (area, x, y), date_logout, state, reg_date, nick, avatar_id.
Friend_Info AFriend() {
  // The values differ in width on the wire: this number takes 64 bits, the level a single byte,
  // the x position 16 bits and the avatar 32. A field written under a neighbour's key, or cut
  // short, therefore changes the bytes.
  Friend_Info info(5'000'000'000);
  info.lv = 12;
  info.town_pos = Town_Position(3, 400, 5);
  info.date_logout = NewYear();
  info.state = 1;
  // Half a second away from date_logout, which moves it to the longer timestamp form. If the two
  // dates changed places, the bytes would show it.
  info.reg_date = NewYear().AddMilliseconds(500);
  info.nick = "Mo";
  info.avatar_id = 70000;
  return info;
}
// The hand-spelled counterpart of AFriend, shared by the cases that embed a friend. A value
// changed there must be changed here too: 400 is CD 01 90 and 70000 is CE 00 01 11 70.
Bytes FriendBytes() {
  return Map({{"usn", kFiveBillion},
              {"lv", Hex("0C")},
              {"town_pos", Map({{"area", Hex("03")}, {"x", Hex("CD 01 90")}, {"y", Hex("05")}})},
              {"date_logout", kNewYear},
              {"state", Hex("01")},
              {"reg_date", kNewYearAndAHalf},
              {"nick", kMo},
              {"avatar_id", Hex("CE 00 01 11 70")}});
}

// ---- Cases

struct Case {
  std::string name;
  // Encoded while the case is being built, so the message itself need not live until the
  // comparison.
  Bytes encoded;
  Bytes expected;
  // The expected bytes read back and written again; empty when they do not read.
  std::function<Bytes(const Bytes&)> again;
};

// A request or record, through the serializer under its own type.
template <class T>
Case Plain(std::string name, const T& value, Bytes expected) {
  // The value is encoded right away. The lambda captures nothing and remembers only the type T,
  // which is what lets cases of many types share one vector.
  return {std::move(name), wire_test::Encode<T>(value), std::move(expected), [](const Bytes& bytes) {
            // A failed read gives empty bytes. Their hex cannot equal the expected text, so the
            // failure surfaces as an ordinary mismatch and the loop goes on to the next case.
            auto back = ProtocolSerializer::Deserialize<T>(bytes);
            return back.ok() ? wire_test::Encode<T>(back.value()) : Bytes{};
          }};
}

// A reply or notification, as the hubs and the HTTP road carry it: a reply-union
// value, which must read back as the same type.
template <class T>
Case Reply(std::string name, T value, Bytes expected) {
  // The message is handed over as a pointer to the base type, which makes the serializer write the
  // union key in front of the map. Encoding it as T, the way Plain does, would leave the key out.
  return {std::move(name), wire_test::Encode<ActionResultBase>(std::make_unique<T>(std::move(value))),
          std::move(expected), [](const Bytes& bytes) {
            auto back = ProtocolSerializer::Deserialize<ActionResultBase>(bytes);
            // A read can succeed and still yield a null pointer, so both are checked before the
            // pointer is followed.
            if (!back.ok() || back.value() == nullptr) return Bytes{};
            const ActionResultBase& read = *back.value();
            // typeid on a reference to the base gives the runtime type, so this demands exactly T.
            // Some replies, such as Friend_ConnectAck and EBike_ExitAck, have the same map and
            // differ only by key and type.
            if (typeid(read) != typeid(T)) return Bytes{};
            return wire_test::Encode<ActionResultBase>(back.value());
          }};
}

// Gives a reply the server_time and error that kServerTime and kNoError spell. It works on its own
// copy and returns it, so a fresh temporary can be passed in and the result stored or moved on.
template <class T>
T WithBase(T value, eError error = eError::None) {
  value.server_time = NewYear();
  value.error = error;
  return value;
}

// Checks each direction on its own. The first comparison tests writing. The second starts from the
// hand-written bytes, not from the encoder's output, so a reader and a writer that share the same
// mistake cannot cover for each other. Neither check stops the loop, and comparing as hex keeps a
// failure readable.
void ExpectSpelled(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wire_test::ToHex(c.encoded), wire_test::ToHex(c.expected));
    EXPECT_EQ(wire_test::ToHex(c.again(c.expected)), wire_test::ToHex(c.expected)) << "read back and written again";
  }
}

TEST(SpelledBytesTest, FriendRequestsRepliesNotificationsAndRelays) {
  // Builds a case for the requests whose only field of their own is usn. The request is taken by
  // value, so the 7 is set on a copy, and its type is recovered from the parameter for Plain.
  const auto usn = [](const char* name, auto request) {
    request.usn = 7;
    using T = decltype(request);
    return Plain<T>(name, request, Map({{"usn", kSeven}, kSeq, kSessionKey, kAccessToken, kServerNow}));
  };

  Friend_InfoAck info = WithBase(Friend_InfoAck());
  info.list = std::vector<Friend_Info>{AFriend()};
  // An empty list and an absent one are different on the wire. emplace() gives an empty list,
  // written as 90, while reset() on the next line leaves none, written as nil.
  info.request_list.emplace();
  info.receive_list.reset();
  // Shares five field names with Friend_Info, but here avatar_id and state come before
  // date_logout, so the expected map is spelled separately and not cut from FriendBytes.
  Friend_Renewal_Info renewal;
  renewal.usn = 5'000'000'000;
  renewal.lv = 12;
  renewal.avatar_id = 70000;
  renewal.state = 1;
  renewal.date_logout = NewYear();
  Friend_Renewal_InfoAck renewals = WithBase(Friend_Renewal_InfoAck());
  renewals.list = std::vector<Friend_Renewal_Info>{renewal};
  // The error goes out as its number and not as the 500 in its name: D0 92 is a signed byte, 146 -
  // 256 = -110. The list is left untouched and has to appear as an empty array.
  Friend_NickSearchAck found = WithBase(Friend_NickSearchAck(), eError::Net_500);
  Friend_RequestAck requested = WithBase(Friend_RequestAck());
  requested.info = AFriend();
  Friend_TownAck town = WithBase(Friend_TownAck());
  town.pos = Town_Position(3, 400, 5);
  Friend_ConfirmAck confirmed = WithBase(Friend_ConfirmAck());
  // Cleared explicitly, so the confirmation is expected with a nil info and the friend's number
  // still in place.
  confirmed.info.reset();
  confirmed.request_usn = 5'000'000'000;
  Friend_DelAck deleted = WithBase(Friend_DelAck());
  deleted.usn = 7;
  deleted.friend_usn = 5'000'000'000;
  Friend_RecReqDelAck withdrawn = WithBase(Friend_RecReqDelAck());
  withdrawn.usn = 7;
  withdrawn.request_usn = 5'000'000'000;
  withdrawn.type = 1;

  Friend_ReceiveNoti received = WithBase(Friend_ReceiveNoti());
  received.req_info = AFriend();
  // info is not set here, and the expected bytes show it as nil: the key is still written when the
  // value is absent.
  Friend_AddNoti added = WithBase(Friend_AddNoti());
  Friend_DelNoti removed = WithBase(Friend_DelNoti());
  removed.del_usn = 5'000'000'000;
  Friend_RecReqDelNoti ended = WithBase(Friend_RecReqDelNoti());
  ended.del_usn = 5'000'000'000;
  ended.type = 1;

  // The relays carry the same fields as the matching notifications plus the receiver's usn. Being
  // requests, they have no union key and end in seq and server_now, where a notification ends in
  // server_time and error.
  Friend_ReceiveNotiReq receiveRelay;
  receiveRelay.usn = 7;
  receiveRelay.req_info = AFriend();
  Friend_AddNotiReq addRelay;
  addRelay.usn = 7;
  Friend_DelNotiReq delRelay;
  delRelay.usn = 7;
  delRelay.del_usn = 5'000'000'000;
  Friend_RecReqDelNotiReq endRelay;
  endRelay.usn = 7;
  endRelay.del_usn = 5'000'000'000;
  endRelay.type = 1;

  // A reply is moved into its case, so each of the named objects may be used once only. The key
  // text is the union number in wire form; for instance CD 08 1B is 2075 in 16 bits.
  ExpectSpelled({
      usn("Friend_InfoReq", Friend_InfoReq()),
      usn("Friend_Renewal_InfoReq", Friend_Renewal_InfoReq()),
      usn("Friend_ConnectReq", Friend_ConnectReq()),
      usn("Friend_TownReq", Friend_TownReq()),
      Plain("Friend_NickSearchReq", Friend_NickSearchReq(7, "Mo"),
            Map({{"usn", kSeven}, {"nick", kMo}, kSeq, kSessionKey, kAccessToken, kServerNow})),
      Plain("Friend_RequestReq", Friend_RequestReq(7, 5'000'000'000),
            Map({{"usn", kSeven}, {"friend_usn", kFiveBillion}, kSeq, kSessionKey, kAccessToken, kServerNow})),
      Plain("Friend_ConfirmReq", Friend_ConfirmReq(7, 5'000'000'000),
            Map({{"usn", kSeven}, {"request_usn", kFiveBillion}, kSeq, kSessionKey, kAccessToken, kServerNow})),
      Plain("Friend_RecReqDelReq", Friend_RecReqDelReq(7, 5'000'000'000, 1),
            Map({{"usn", kSeven},
                 {"request_usn", kFiveBillion},
                 {"type", Hex("01")},
                 kSeq,
                 kSessionKey,
                 kAccessToken,
                 kServerNow})),
      Plain("Friend_DelReq", Friend_DelReq(7, 5'000'000'000),
            Map({{"usn", kSeven}, {"friend_usn", kFiveBillion}, kSeq, kSessionKey, kAccessToken, kServerNow})),

      Reply("Friend_InfoAck", std::move(info),
            Union("CD 08 1B", Map({{"list", Cat({Hex("91"), FriendBytes()})},
                                   {"request_list", Hex("90")},
                                   {"receive_list", kNil},
                                   kServerTime,
                                   kNoError}))),
      Reply("Friend_NickSearchAck", std::move(found),
            Union("CD 08 1C", Map({{"list", Hex("90")}, kServerTime, {"error", Hex("D0 92")}}))),
      Reply("Friend_ConnectAck", WithBase(Friend_ConnectAck()), Union("CD 08 1D", Map({kServerTime, kNoError}))),
      Reply("Friend_RequestAck", std::move(requested),
            Union("CD 08 1E", Map({{"info", FriendBytes()}, kServerTime, kNoError}))),
      Reply("Friend_Renewal_InfoAck", std::move(renewals),
            Union("CD 08 20", Map({{"list", Cat({Hex("91"), Map({{"usn", kFiveBillion},
                                                                 {"lv", Hex("0C")},
                                                                 {"avatar_id", Hex("CE 00 01 11 70")},
                                                                 {"state", Hex("01")},
                                                                 {"date_logout", kNewYear}})})},
                                   kServerTime,
                                   kNoError}))),
      Reply("Friend_TownAck", std::move(town),
            Union("CD 08 21", Map({{"pos", Map({{"area", Hex("03")}, {"x", Hex("CD 01 90")}, {"y", Hex("05")}})},
                                   kServerTime,
                                   kNoError}))),
      Reply("Friend_ConfirmAck", std::move(confirmed),
            Union("CD 08 22", Map({{"info", kNil}, {"request_usn", kFiveBillion}, kServerTime, kNoError}))),
      Reply("Friend_DelAck", std::move(deleted),
            Union("CD 08 24", Map({{"usn", kSeven}, {"friend_usn", kFiveBillion}, kServerTime, kNoError}))),
      Reply("Friend_RecReqDelAck", std::move(withdrawn),
            Union("CD 08 25",
                  Map({{"usn", kSeven}, {"request_usn", kFiveBillion}, {"type", Hex("01")}, kServerTime, kNoError}))),

      Reply("Friend_ReceiveNoti", std::move(received),
            Union("CD 08 1F", Map({{"req_info", FriendBytes()}, kServerTime, kNoError}))),
      Reply("Friend_AddNoti", std::move(added), Union("CD 08 23", Map({{"info", kNil}, kServerTime, kNoError}))),
      Reply("Friend_RecReqDelNoti", std::move(ended),
            Union("CD 08 29", Map({{"del_usn", kFiveBillion}, {"type", Hex("01")}, kServerTime, kNoError}))),
      Reply("Friend_DelNoti", std::move(removed),
            Union("CD 08 2A", Map({{"del_usn", kFiveBillion}, kServerTime, kNoError}))),

      Plain("Friend_ReceiveNotiReq", receiveRelay,
            Map({{"usn", kSeven}, {"req_info", FriendBytes()}, kSeq, kServerNow})),
      Plain("Friend_AddNotiReq", addRelay, Map({{"usn", kSeven}, {"info", kNil}, kSeq, kServerNow})),
      Plain("Friend_DelNotiReq", delRelay, Map({{"usn", kSeven}, {"del_usn", kFiveBillion}, kSeq, kServerNow})),
      Plain("Friend_RecReqDelNotiReq", endRelay,
            Map({{"usn", kSeven}, {"del_usn", kFiveBillion}, {"type", Hex("01")}, kSeq, kServerNow})),
  });
}

TEST(SpelledBytesTest, ChatLinesOneToOneMessagesAndTheirHistory) {
  // Floats are always 32-bit on the wire: CA, then the IEEE single big-endian.
  const Bytes line = Map({{"user_id", kFiveBillion},
                          {"name", kMo},
                          {"msg", kHi},
                          {"pos_x", Hex("CA 3F C0 00 00")},
                          {"pos_y", Hex("CA C0 00 00 00")},
                          {"pos_z", Hex("CA 3E 80 00 00")},
                          kSeq,
                          kServerNow});
  // The -1 has to come out as the single byte FF, which shows that user_id is signed. The
  // coordinates 1.5, -2 and 0.25 are exact in binary, so their four bytes can be spelled without
  // rounding.
  Chat_MsgNoti notice = WithBase(Chat_MsgNoti(-1, "Mo", "hi", 1.5f, -2.0f, 0.25f));
  // reg_date is half a second after server_time, so the reply holds both timestamp forms and
  // neither date can stand in for the other unnoticed.
  Chat_DbWriteMsgNoti echo = WithBase(Chat_DbWriteMsgNoti(7, "hi", 5'000'000'000, NewYear().AddMilliseconds(500)));
  Friend_ChatListAck history = WithBase(Friend_ChatListAck());
  history.list = std::vector<Friend_DbWriteChatData>{{5'000'000'000, "hi", NewYear()}};
  Chat_PrivateMsgReq privateLine;
  privateLine.user_id = 7;
  privateLine.name = "Mo";
  privateLine.msg = "hi";
  privateLine.target_user_id = 5'000'000'000;
  // The notification has no target_user_id, unlike the request above, so its map stops after msg
  // and goes on with the reply's own entries.
  Chat_PrivateMsgNoti privateEcho = WithBase(Chat_PrivateMsgNoti());
  privateEcho.user_id = 7;
  privateEcho.name = "Mo";
  privateEcho.msg = "hi";

  // The key 76 needs no prefix because numbers up to 127 are their own single byte. The others in
  // this test are above 255 and take CD with two bytes.
  ExpectSpelled({
      Plain("Chat_MsgReq", Chat_MsgReq(5'000'000'000, "Mo", "hi", 1.5f, -2.0f, 0.25f), line),
      Reply("Chat_MsgNoti", std::move(notice),
            Union("76", Map({{"user_id", Hex("FF")},
                             {"name", kMo},
                             {"msg", kHi},
                             {"pos_x", Hex("CA 3F C0 00 00")},
                             {"pos_y", Hex("CA C0 00 00 00")},
                             {"pos_z", Hex("CA 3E 80 00 00")},
                             kServerTime,
                             kNoError}))),
      Plain("Chat_DbWriteMsgReq", Chat_DbWriteMsgReq(7, "hi", 5'000'000'000),
            Map({{"send_id", kSeven}, {"msg", kHi}, {"receive_id", kFiveBillion}, kSeq, kServerNow})),
      Reply("Chat_DbWriteMsgNoti", std::move(echo),
            Union("CD 08 27", Map({{"send_id", kSeven},
                                   {"msg", kHi},
                                   {"receive_id", kFiveBillion},
                                   {"reg_date", kNewYearAndAHalf},
                                   kServerTime,
                                   kNoError}))),
      Plain("Friend_ChatListReq", Friend_ChatListReq(7, 5'000'000'000),
            Map({{"usn", kSeven}, {"friend_usn", kFiveBillion}, kSeq, kSessionKey, kAccessToken, kServerNow})),
      Reply("Friend_ChatListAck", std::move(history),
            Union("CD 08 28",
                  Map({{"list",
                        Cat({Hex("91"), Map({{"send_usn", kFiveBillion}, {"msg", kHi}, {"reg_date", kNewYear}})})},
                       kServerTime,
                       kNoError}))),
      Plain(
          "Chat_PrivateMsgReq", privateLine,
          Map({{"user_id", kSeven}, {"name", kMo}, {"msg", kHi}, {"target_user_id", kFiveBillion}, kSeq, kServerNow})),
      Reply("Chat_PrivateMsgNoti", std::move(privateEcho),
            Union("CD 08 26", Map({{"user_id", kSeven}, {"name", kMo}, {"msg", kHi}, kServerTime, kNoError}))),
  });
}

TEST(SpelledBytesTest, TheTwelveEBikeMessagesAndTheirRecords) {
  // obj_id and building_id recur in most of these messages with the values 7 and 300, one byte
  // against three, so exchanging the two fields cannot pass.
  const Entry spot{"obj_id", kSeven};
  const Entry building{"building_id", k300};
  EBike_EndAck ended = WithBase(EBike_EndAck());
  // Negative on purpose of coverage: the score in this reply is signed, and -300 needs the 16-bit
  // signed form.
  ended.score = -300;
  ended.obj_id = 7;
  ended.building_id = 300;
  // Creates an empty list, expected as 90. Without a list the value would be nil.
  ended.gift_results.emplace();
  EBike_EndNoti endNoti = WithBase(EBike_EndNoti(5'000'000'000, 7, 300));
  // Set separately because the constructor call above passes only the user, object and building.
  // 123456 is 1E240 hex, past 16 bits, so it is written with CE and four bytes.
  endNoti.score = 123456;

  // Keys between 128 and 255 take the CC prefix, as 133 does in CC 85, and larger ones take CD, as
  // 2042 does in CD 07 FA. The negative obj_id is 64-bit two's complement: FFFFFFFED5FA0E00 is
  // -5000000000.
  ExpectSpelled({
      Plain("EBike_EnterReq", EBike_EnterReq(7, 300), Map({spot, building, kSeq, kServerNow})),
      Reply("EBike_EnterAck", WithBase(EBike_EnterAck(7, 300)),
            Union("CD 07 FA", Map({spot, building, kServerTime, kNoError}))),
      Reply("EBike_EnterNoti", WithBase(EBike_EnterNoti(5'000'000'000, 7, 300)),
            Union("CC 85", Map({{"user_id", kFiveBillion}, spot, building, kServerTime, kNoError}))),
      // The client leaves client_time at the zero date and time_sync_step 0.
      Plain("EBike_StartReq", EBike_StartReq(7, 300, DateTime(), 0),
            Map({spot, building, {"client_time", kZeroDate}, {"time_sync_step", Hex("00")}, kSeq, kServerNow})),
      // obj_id is signed 64-bit here alone; a ride count fills all 16 bits.
      Reply("EBike_StartAck", WithBase(EBike_StartAck(-5'000'000'000, 300, EBike_StateData(9, 65535, NewYear(), -300))),
            Union("CD 07 FB", Map({{"obj_id", Hex("D3 FF FF FF FE D5 FA 0E 00")},
                                   building,
                                   {"state_data", Map({{"ebike_id", Hex("09")},
                                                       {"ebike_cnt", Hex("CD FF FF")},
                                                       {"ebike_date", kNewYear},
                                                       {"ebike_score", kMinus300}})},
                                   kServerTime,
                                   kNoError}))),
      Plain("EBike_ExitReq", EBike_ExitReq(7, 300), Map({spot, building, kSeq, kServerNow})),
      Reply("EBike_ExitAck", WithBase(EBike_ExitAck()), Union("CD 07 FC", Map({kServerTime, kNoError}))),
      Reply("EBike_ExitNoti", WithBase(EBike_ExitNoti(5'000'000'000, 7, 300)),
            Union("CC 87", Map({{"user_id", kFiveBillion}, spot, building, kServerTime, kNoError}))),
      Plain("EBike_PlayReq", EBike_PlayReq(5'000'000'000, 7, 300),
            Map({{"score", kFiveBillion}, spot, building, kSeq, kServerNow})),
      Reply("EBike_EndNoti", std::move(endNoti),
            Union("CC 86", Map({{"user_id", kFiveBillion},
                                spot,
                                building,
                                {"score", Hex("CE 00 01 E2 40")},
                                kServerTime,
                                kNoError}))),
      Plain("EBike_EndReq", EBike_EndReq(4321, 7, 300),
            Map({{"score", Hex("CD 10 E1")}, spot, building, kSeq, kServerNow})),
      Reply("EBike_EndAck", std::move(ended),
            Union("CD 07 FD",
                  Map({{"score", kMinus300}, spot, building, {"gift_results", Hex("90")}, kServerTime, kNoError}))),
      Plain("EBike_InfoData", EBike_InfoData(NewYear(), -300),
            Map({{"ebike_date", kNewYear}, {"ebike_score", kMinus300}})),
  });
}

TEST(SpelledBytesTest, HubRequestsThatReportANumberOfAnotherName) {
  Fish_SyntheticReq synthesis;
  // Two fish against one tool give array headers 92 and 91, so the lists cannot be exchanged
  // unnoticed. On the wire tools comes before ticket, whatever the order of assignment here.
  synthesis.fish = std::vector<std::uint32_t>{10001, 10002};
  synthesis.tools = std::vector<std::uint32_t>{20001};
  synthesis.ticket = 10014;
  // 77 is below 128 and takes the single byte 4D. The sale further down uses the same fish and
  // date but has no upload_file_seq, so its map is one entry shorter.
  Fish_Synthetic_NftReq mint;
  mint.fish_id = 77;
  mint.reg_date = NewYear();
  mint.upload_file_seq = 5'000'000'000;
  Fish_Synthetic_SellReq sale;
  sale.fish_id = 77;
  sale.reg_date = NewYear();
  HouseBlock_NotiReq block;
  block.usn = 5'000'000'000;
  HouseInvite_NotiReq invite;
  // Guest and host get numbers of different widths, one byte and nine, so writing one under the
  // other's key would alter the bytes.
  invite.invitee_usn = 7;
  invite.inviter_usn = 5'000'000'000;
  invite.inviter_name = "Mo";
  // The enum travels as its number, expected as 02, and not as a name.
  invite.location = eHouseLocation::Home;
  invite.invite_date = NewYear();
  HouseMake_NotiReq made;
  // Three different values of equal width: only the last byte, E9, EA or EB, tells which skin
  // ended up under which key.
  made.home_default_skin_itemid = 1001;
  made.home_skin_itemid = 1002;
  made.yard_skin_itemid = 1003;
  MailNew_NotiReq mail;
  // Clears the mail record, so info is expected as nil and not as an empty map.
  mail.info.reset();
  VqHalwynBank_DailyQuestNotiReq daily;
  daily.groupid = 3;
  // The smallest negative numbers, down to -32, fit in one byte, so -2 is FE. Treated as unsigned,
  // the field could not produce it.
  daily.continue_num = -2;
  daily.state = 2;
  QuestMan_QuizSelectReq answer;
  answer.qman_no = 300;
  answer.select = 2;

  // All of these are requests, so no union key leads the map, and none carries the session
  // entries: after the fields of its own come seq and server_now.
  ExpectSpelled({
      Plain("Fish_SyntheticReq", synthesis,
            Map({{"fish", Hex("92 CD 27 11 CD 27 12")},
                 {"tools", Hex("91 CD 4E 21")},
                 {"ticket", Hex("CD 27 1E")},
                 kSeq,
                 kServerNow})),
      Plain("Fish_Synthetic_NftReq", mint,
            Map({{"fish_id", Hex("4D")}, {"reg_date", kNewYear}, {"upload_file_seq", kFiveBillion}, kSeq, kServerNow})),
      Plain("Fish_Synthetic_SellReq", sale, Map({{"fish_id", Hex("4D")}, {"reg_date", kNewYear}, kSeq, kServerNow})),
      Plain("HouseBlock_NotiReq", block, Map({{"usn", kFiveBillion}, kSeq, kServerNow})),
      Plain("HouseInvite_NotiReq", invite,
            Map({{"invitee_usn", kSeven},
                 {"inviter_usn", kFiveBillion},
                 {"inviter_name", kMo},
                 {"location", Hex("02")},
                 {"invite_date", kNewYear},
                 kSeq,
                 kServerNow})),
      Plain("HouseMake_NotiReq", made,
            Map({{"home_default_skin_itemid", Hex("CD 03 E9")},
                 {"home_skin_itemid", Hex("CD 03 EA")},
                 {"yard_skin_itemid", Hex("CD 03 EB")},
                 kSeq,
                 kServerNow})),
      Plain("MailNew_NotiReq", mail, Map({{"info", kNil}, kSeq, kServerNow})),
      Plain("VqHalwynBank_DailyQuestNotiReq", daily,
            Map({{"groupid", Hex("03")}, {"continue_num", Hex("FE")}, {"state", Hex("02")}, kSeq, kServerNow})),
      Plain("QuestMan_QuizSelectReq", answer, Map({{"qman_no", k300}, {"select", Hex("02")}, kSeq, kServerNow})),
  });
}

}  // namespace
