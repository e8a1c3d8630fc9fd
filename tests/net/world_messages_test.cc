// The shared world's messages: presence and movement, rooms and sectors,
// items and avatar selection. Their key order is wire format shared with the
// servers; msgpack-cxx reads every encoding.

#include "src/net/messages/world_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "src/net/json_writer.h"
#include "src/net/messages/world_requests.h"
#include "src/net/protocol_serializer.h"
#include "tests/net/oracle_support.h"
#include "tests/net/serializer_test_support.h"
#include "tests/net/wire_test_support.h"

namespace {

using namespace Shared;
using engine::DateTime;
using engine::DateTimeKind;
using engine::Vector3;
using wire_test::Bytes;
using wire_test::Encode;
using wire_test::Decode;
using wire_test::Cat;
using wire_test::Hex;
using wire_test::Keys;

// These groups recur in many messages. Cat joins them in the order given, so each row of the table
// below reads as the full key order of its message.
const Keys kTarget{"move_pos_x", "move_pos_y", "move_pos_z"};
const Keys kPos{"pos_x", "pos_y", "pos_z"};
const Keys kPath{"move_pos_x_list", "move_pos_y_list", "move_pos_z_list"};
// Most requests end with this pair unbroken. Player_GetInfoReq has its session keys between the
// two, so its row spells out all four.
const Keys kRequest{"seq", "server_now"};
const Keys kReply{"server_time", "error"};
const Keys kItemObject{"id", "pos_x", "pos_y", "pos_z", "item_id"};

// Encodes a blank message of each type and compares its keys with the expected list. A key that is
// added, dropped, renamed or moved fails the row that carries the message's name.
TEST(WorldMessagesTest, KeysInWireOrderUnderTheHeaderOfTheirCount) {
  struct Case {
    const char* name;
    Bytes bytes;
    Keys keys;
  };
  const Case cases[] = {
      {"Player_MoveReq", Encode<Player_MoveReq>({}), Cat({kTarget, {"user_id"}, kPath, kRequest})},
      {"Player_MoveNoti", Encode<Player_MoveNoti>({}),
       Cat({kTarget, {"user_id"}, kPos, kPath, {"move_progress"}, kReply})},
      {"Player_EnterNoti", Encode<Player_EnterNoti>({}),
       Cat({kTarget,
            {"user_id", "obj_id"},
            kPos,
            kPath,
            {"move_progress", "action_type", "avatar_id", "actor_stat", "actor_state"},
            kReply})},
      {"Player_RemoveNoti", Encode<Player_RemoveNoti>({}),
       Cat({kTarget, {"user_id"}, kPos, kPath, {"move_progress", "action_type"}, kReply})},
      {"Player_EnterListNoti", Encode<Player_EnterListNoti>({}), Cat({kPos, {"user_id", "player_action"}, kReply})},
      {"Player_RemoveListNoti", Encode<Player_RemoveListNoti>({}), Cat({kPos, {"user_id", "player_action"}, kReply})},
      {"Player_LeaveNoti", Encode<Player_LeaveNoti>({}), Cat({{"user_id"}, kReply})},
      {"Player_MoveAck", Encode<Player_MoveAck>({}), kReply},
      {"Player_AniReq", Encode<Player_AniReq>({}), Cat({{"user_id", "ani_id"}, kRequest})},
      {"Player_AniNoti", Encode<Player_AniNoti>({}), Cat({{"user_id", "ani_id"}, kReply})},
      {"Player_BuffNoti", Encode<Player_BuffNoti>({}), Cat({{"user_id", "buff_type", "value_1"}, kReply})},
      {"Player_ReturnHomeReq", Encode<Player_ReturnHomeReq>(Player_ReturnHomeReq(0, 0, std::nullopt)),
       Cat({{"user_id", "building_id", "town_Position"}, kRequest})},
      {"Player_ReturnHomeNoti", Encode<Player_ReturnHomeNoti>({}), kReply},
      {"Player_LogoutReq", Encode<Player_LogoutReq>({}), kRequest},
      {"Player_GetInfoReq",
       Encode<Player_GetInfoReq>({}),
       {"seq", "session_key", "session_access_token", "server_now"}},
      {"Player_GetInfoAck", Encode<Player_GetInfoAck>({}), kReply},
      {"Room_EnterRoomReq", Encode<Room_EnterRoomReq>({}), Cat({{"building_id", "town_Position"}, kRequest})},
      {"Room_EnterRoomAck", Encode<Room_EnterRoomAck>({}),
       Cat({{"room_type", "building_id", "curr_energy", "room_id", "ebike_gauge_score"}, kReply})},
      {"Room_MoveAreaReq", Encode<Room_MoveAreaReq>({}),
       Cat({kTarget, {"user_id"}, kPath, {"move_progress", "room_id", "town_Position"}, kRequest})},
      {"Room_MoveAreaAck", Encode<Room_MoveAreaAck>({}),
       Cat({{"room_type", "room_id", "curr_energy", "user_id"}, kPath, {"move_progress"}, kTarget, kReply})},
      {"Sector_EnterNoti", Encode<Sector_EnterNoti>({}), Cat({{"player_enterlistnoti", "Item_enterlistnoti"}, kReply})},
      {"Sector_LeaveNoti", Encode<Sector_LeaveNoti>({}),
       Cat({{"player_removelistnoti", "Item_removelistnoti"}, kReply})},
      {"Item_RegenNoti", Encode<Item_RegenNoti>({}), Cat({kItemObject, kReply})},
      {"Item_RemoveNoti", Encode<Item_RemoveNoti>({}), Cat({kItemObject, kReply})},
      {"Item_EnterListNoti", Encode<Item_EnterListNoti>({}), Cat({{"regen_itemlist"}, kReply})},
      {"Item_LeaveListNoti", Encode<Item_LeaveListNoti>({}), Cat({{"remove_itemlist"}, kReply})},
      {"Item_PickupReq", Encode<Item_PickupReq>({}), Cat({{"obj_id"}, kRequest})},
      {"Item_PickupAck", Encode<Item_PickupAck>({}), Cat({{"obj_id"}, kReply})},
      {"Item_PickupNoti", Encode<Item_PickupNoti>({}), Cat({{"user_id", "obj_id", "item_id", "count"}, kReply})},
      {"Avatar_SelectReq", Encode<Avatar_SelectReq>({}), Cat({{"avatar_id"}, kRequest})},
      {"Avatar_SelectAck", Encode<Avatar_SelectAck>({}), kReply},
      {"Avatar_SelectNoti", Encode<Avatar_SelectNoti>({}), Cat({{"user_id", "avatar_id"}, kReply})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(oracle::Keys(c.bytes), c.keys);
    // Only Player_EnterNoti, with 18 keys, needs the 16-bit header.
    const std::size_t n = c.keys.size();
    // Up to 15 keys fit a one-byte map header of 0x80 plus the count, so the three keys of
    // Player_LeaveNoti give 83. Beyond that come DE and a two-byte count with the high byte first:
    // 18 keys give DE 00 12.
    const Bytes header =
        n <= 15 ? Bytes{static_cast<std::uint8_t>(0x80 + n)} : Bytes{0xDE, 0x00, static_cast<std::uint8_t>(n)};
    // The header is cut from the front of the buffer next, so the buffer must be at least that
    // long.
    ASSERT_GE(c.bytes.size(), header.size());
    EXPECT_EQ(Bytes(c.bytes.begin(), c.bytes.begin() + header.size()), header);
  }
}

TEST(WorldMessagesTest, APathRequestCarriesItsCornersInThreeListsAndNoTarget) {
  // The corners are split by axis, and entry i of each list belongs to corner i. The two points
  // here become x 1.5 and 3, y 0 and 0.25, z -2 and 4. The three lists must stay equally long, or
  // the points can no longer be put together.
  const std::vector<Vector3> corners{{1.5f, 0.0f, -2.0f}, {3.0f, 0.25f, 4.0f}};
  const Bytes bytes = Encode<Player_MoveReq>(Player_MoveReq(corners, 1000));
  EXPECT_EQ(oracle::Describe(bytes), R"({"move_pos_x":f32:0,"move_pos_y":f32:0,"move_pos_z":f32:0,"user_id":1000,)"
                                     R"("move_pos_x_list":[f32:1.5,f32:3],"move_pos_y_list":[f32:0,f32:0.25],)"
                                     R"("move_pos_z_list":[f32:-2,f32:4],"seq":0,"server_now":nil})");

  // The lists must be present for every length, also for zero corners, and the single target must
  // stay at zero whatever the corners hold.
  for (const std::size_t n : {0u, 1u, 5u}) {
    const Player_MoveReq path(std::vector<Vector3>(n, Vector3(1, 2, 3)), 7);
    for (const auto* list : {&path.move_pos_x_list, &path.move_pos_y_list, &path.move_pos_z_list}) {
      ASSERT_TRUE(list->has_value());
      EXPECT_EQ((*list)->size(), n);
    }
    EXPECT_EQ(path.move_pos_x, 0.0f);
    EXPECT_EQ(path.move_pos_y, 0.0f);
    EXPECT_EQ(path.move_pos_z, 0.0f);
  }

  // The area-gate request appends its points the same way.
  const Room_MoveAreaReq gate(2, std::nullopt, corners, 0);
  EXPECT_EQ(gate.move_pos_z_list, (std::vector<float>{-2.0f, 4.0f}));
  EXPECT_EQ(gate.room_id, 2u);
}

TEST(WorldMessagesTest, AnEmptyListIsAnEmptyArrayAndAMissingOneReadsAsNil) {
  // A path of no corners differs on the wire from no path at all: the first is written as an empty
  // array and comes back as a present, empty list, the second is nil and comes back absent.
  const Bytes empty = Encode<Player_MoveReq>(Player_MoveReq(std::vector<Vector3>{}, 7));
  EXPECT_NE(oracle::Describe(empty).find(R"("move_pos_x_list":[],)"), std::string::npos);
  const Player_MoveReq empty_back = Decode<Player_MoveReq>(empty);
  ASSERT_TRUE(empty_back.move_pos_x_list);
  EXPECT_TRUE(empty_back.move_pos_x_list->empty());

  // A single target point sends no lists at all.
  const Bytes target = Encode<Player_MoveReq>(Player_MoveReq(1.0f, 2.0f, 3.0f, 7));
  // This is the reverse of a path request: the target is filled and the lists are nil, where a
  // path leaves the target at zero and fills the lists.
  EXPECT_EQ(oracle::Describe(target),
            R"({"move_pos_x":f32:1,"move_pos_y":f32:2,"move_pos_z":f32:3,"user_id":7,)"
            R"("move_pos_x_list":nil,"move_pos_y_list":nil,"move_pos_z_list":nil,"seq":0,"server_now":nil})");
  EXPECT_FALSE(Decode<Player_MoveReq>(target).move_pos_y_list);

  // A notification that names only its player: unknown keys skipped, the
  // lists absent although a new notification holds them empty.
  const Player_MoveNoti bare = Decode<Player_MoveNoti>(Hex("82 A5 65 78 74 72 61 91 80 A7 75 73 65 72 5F 69 64 2A"));
  EXPECT_EQ(bare.user_id, 42);
  EXPECT_FALSE(bare.move_pos_x_list);
  EXPECT_FALSE(bare.move_pos_z_list);
  EXPECT_TRUE(Player_MoveNoti{}.move_pos_x_list);
  // 80 is a map without entries. It decodes, but leaves the nested parts absent, so code that
  // handles a received message must test them before use.
  EXPECT_FALSE(Decode<Player_EnterListNoti>(Hex("80")).player_action);
  EXPECT_FALSE(Decode<Sector_EnterNoti>(Hex("80")).player_enterlistnoti);
}

// The JSON form adds a protocol_type key that the MessagePack form lacks, and writes absent values
// as null instead of leaving them out.
TEST(WorldMessagesTest, HubRequestsAreJsonObjectsNamingTheirProtocolType) {
  struct Case {
    nlohmann::json json;
    const char* expected;
  };
  // The json type keeps the keys of an object sorted, so the expected texts are alphabetical and
  // say nothing about wire order. Town_Position(1, 2, 3) comes out as area 1, x 2 and y 3.
  const Case cases[] = {
      {JsonWriter::Write(Player_AniReq(7, 12)),
       R"({"ani_id":12,"protocol_type":"Player_AniReq","seq":0,"server_now":null,"user_id":7})"},
      {JsonWriter::Write(Avatar_SelectReq(3)),
       R"({"avatar_id":3,"protocol_type":"Avatar_SelectReq","seq":0,"server_now":null})"},
      {JsonWriter::Write(Room_EnterRoomReq(11, std::nullopt)),
       R"({"building_id":11,"protocol_type":"Room_EnterRoomReq","seq":0,"server_now":null,"town_Position":null})"},
      {JsonWriter::Write(Room_EnterRoomReq(20, Town_Position(1, 2, 3))),
       R"({"building_id":20,"protocol_type":"Room_EnterRoomReq","seq":0,"server_now":null,)"
       R"("town_Position":{"area":1,"x":2,"y":3}})"},
      {JsonWriter::Write(Player_MoveReq(std::vector<Vector3>{{1.5f, 0.0f, 2.0f}}, 1000)),
       R"({"move_pos_x":0.0,"move_pos_x_list":[1.5],"move_pos_y":0.0,"move_pos_y_list":[0.0],"move_pos_z":0.0,)"
       R"("move_pos_z_list":[2.0],"protocol_type":"Player_MoveReq","seq":0,"server_now":null,"user_id":1000})"},
      {JsonWriter::Write(Item_PickupReq(5)),
       R"({"obj_id":5,"protocol_type":"Item_PickupReq","seq":0,"server_now":null})"},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonWriter::Dump(c.json), c.expected);
}

TEST(WorldMessagesTest, AvatarSelection) {
  // 83 opens a map of three. A9 announces the nine letters of "avatar_id", followed by 03. A3
  // announces "seq" with 00, and AA the ten letters of "server_now" with C0, which is nil.
  EXPECT_EQ(Encode<Avatar_SelectReq>(Avatar_SelectReq(3)),
            Hex("83 A9 61 76 61 74 61 72 5F 69 64 03 A3 73 65 71 00 AA 73 65 72 76 65 72 5F 6E 6F 77 C0"));

  // Without "user_id" the notification names nobody; unknown keys are skipped.
  const Avatar_SelectNoti noti =
      Decode<Avatar_SelectNoti>(Hex("82 A4 6E 69 63 6B A3 6B 69 6D A9 61 76 61 74 61 72 5F 69 64 05"));
  EXPECT_EQ(noti.user_id, 0);
  EXPECT_EQ(noti.avatar_id, 5u);
}

TEST(WorldMessagesTest, TheSectorItemKeysAreMatchedWithTheirCapitalI) {
  Item_EnterListNoti items;
  // A newly built notification already holds its list, so it can be filled without creating one.
  // The id 9000000000 does not fit into 32 bits, so a narrower field on the way would change it.
  items.regen_itemlist->emplace_back(9000000000, 1.0f, 0.0f, 2.0f, 301);
  Player_EnterListNoti players;
  players.player_action->emplace_back().user_id = 77;
  const Bytes bytes = Encode<Sector_EnterNoti>(Sector_EnterNoti(players, items));

  const Sector_EnterNoti back = Decode<Sector_EnterNoti>(bytes);
  ASSERT_TRUE(back.Item_enterlistnoti && back.Item_enterlistnoti->regen_itemlist);
  ASSERT_EQ(back.Item_enterlistnoti->regen_itemlist->size(), 1u);
  EXPECT_EQ(back.Item_enterlistnoti->regen_itemlist->front().id, 9000000000);
  EXPECT_EQ(back.player_enterlistnoti->player_action->front().user_id, 77);

  // Spelt otherwise, the key is unknown: the items are lost, the players kept.
  Bytes lower = bytes;
  const std::string key = "Item_enterlistnoti";
  // The name is searched in the raw bytes and only its first letter is replaced. Its length stays
  // the same, so the length byte before it remains right and the message is still well formed,
  // merely with a different key.
  const auto at = std::search(lower.begin(), lower.end(), key.begin(), key.end());
  ASSERT_NE(at, lower.end());
  *at = 'i';
  const Sector_EnterNoti lost = Decode<Sector_EnterNoti>(lower);
  EXPECT_FALSE(lost.Item_enterlistnoti);
  ASSERT_TRUE(lost.player_enterlistnoti);
  EXPECT_EQ(lost.player_enterlistnoti->player_action->size(), 1u);
}

// Every reply and notification, its fields set, comes back through the reply
// union as the same type and the same bytes.
TEST(WorldMessagesTest, EveryReplyAndNotificationRoundTripsThroughTheReplyUnion) {
  // The values set from here on matter: a field left at its default would come back the same even
  // if the codec dropped it.
  const DateTime when(2024, 5, 6, 7, 8, 9, 0, DateTimeKind::Utc);
  // Takes the message by value, so the originals stay usable: item_enter goes into a sector
  // message and is encoded by itself at the end. The pointer is made for the concrete type, which
  // keeps the whole message when it is converted to the base pointer.
  const auto stamped = [&](auto message) {
    message.server_time = when;
    return std::make_unique<decltype(message)>(std::move(message));
  };
  // Fills the fields that the enter, move and remove notifications share; the three lists get two
  // points each. The user id is above the 32-bit range on purpose of the check, as 7000000001
  // would not survive a narrower field.
  const auto walker = [](auto& message) {
    message.user_id = 7000000001;
    message.pos_x = 1.5f;
    message.pos_z = -3.0f;
    message.move_pos_x_list = std::vector<float>{1.5f, 4.0f};
    message.move_pos_y_list = std::vector<float>{0.0f, 0.0f};
    message.move_pos_z_list = std::vector<float>{-3.0f, 8.25f};
    message.move_progress = 1;
  };
  Player_EnterNoti enter;
  walker(enter);
  enter.obj_id = 13;
  enter.action_type = eActionType::Move;
  enter.avatar_id = 2;
  // The stat block starts out absent and must be created before its fields can be set.
  enter.actor_stat.emplace();
  enter.actor_stat->level = 5;
  enter.actor_stat->nick = "kim";
  enter.actor_state = ACTOR_STATE::MOVE;
  Player_MoveNoti move;
  walker(move);
  Player_RemoveNoti remove;
  walker(remove);
  remove.action_type = eActionType::Fishing;
  Player_EnterListNoti enter_list;
  // The list receives a copy, so the notification has to be complete before it is added; later
  // changes would not reach the list.
  enter_list.player_action->push_back(enter);
  Player_RemoveListNoti remove_list;
  remove_list.player_action->push_back(remove);
  Player_LeaveNoti leave;
  leave.user_id = 4;
  Player_BuffNoti buff;
  buff.user_id = 4;
  buff.buff_type = eBuffType::Level_Up;
  buff.value_1 = 12;
  Item_LeaveListNoti item_leave;
  item_leave.remove_itemlist->emplace_back(31, 2.0f, 0.5f, -1.0f, 302);
  Item_EnterListNoti item_enter;
  item_enter.regen_itemlist->emplace_back(30, 2.0f, 0.5f, -1.0f, 301);
  Item_PickupNoti pickup(4, 301, 2);
  pickup.obj_id = 30;
  Room_EnterRoomAck room(eRoomtype::Field, 11, 3, 1200);
  room.curr_energy = 87.5;
  Room_MoveAreaAck area(eRoomtype::Field, 2);
  area.move_pos_x_list->push_back(1.0f);
  Avatar_SelectNoti avatar(6);
  avatar.user_id = 4;

  // The array takes the move-only pointers directly from the temporaries. A vector built from the
  // same braces would have to copy them and would not compile.
  std::unique_ptr<ActionResultBase> messages[] = {
      stamped(enter),
      stamped(move),
      stamped(remove),
      stamped(enter_list),
      stamped(remove_list),
      stamped(leave),
      stamped(Player_MoveAck(when, eError::Actor_Donot_Move)),
      stamped(Player_AniNoti(4, 9)),
      stamped(buff),
      stamped(Player_ReturnHomeNoti()),
      stamped(Item_RegenNoti(30, 2.0f, 0.5f, -1.0f, 301)),
      stamped(Item_RemoveNoti(31, 2.0f, 0.5f, -1.0f, 302)),
      stamped(item_leave),
      stamped(Item_PickupAck(30)),
      stamped(pickup),
      stamped(room),
      stamped(area),
      stamped(Sector_EnterNoti(enter_list, item_enter)),
      stamped(Sector_LeaveNoti(remove_list, item_leave)),
      stamped(Avatar_SelectAck()),
      stamped(avatar),
  };
  for (const auto& message : messages) {
    SCOPED_TRACE(typeid(*message).name());
    const Bytes bytes = Encode<ActionResultBase>(message);
    // The union writes a type it has no key for as a bare nil. Finding keys in the bytes shows
    // that a real message was written.
    EXPECT_FALSE(oracle::Keys(bytes).empty());
    const auto back = Decode<ActionResultBase>(bytes);
    ASSERT_NE(back, nullptr);
    // The pointers are dereferenced so that typeid gives the type of the object behind them and
    // not that of the base class.
    EXPECT_EQ(std::type_index(typeid(*back)), std::type_index(typeid(*message)));
    EXPECT_EQ(back->server_time, when);
    // Encoding the decoded message again compares all its written fields at once, without an
    // equality operator for each type. A field lost in reading falls back to its default and
    // changes the bytes.
    EXPECT_EQ(Encode<ActionResultBase>(back), bytes);
  }

  // The two without a union key travel only inside other messages.
  EXPECT_EQ(Encode<ActionResultBase>(std::make_unique<Item_EnterListNoti>(item_enter)), Hex("C0"));
  // The outcome is a single nil byte and no error, so nothing tells a sender that the content was
  // dropped.
  EXPECT_EQ(Encode<ActionResultBase>(std::make_unique<Player_GetInfoAck>()), Hex("C0"));
}

// Requests round trip under their own codecs, also the one built only from
// its fields.
TEST(WorldMessagesTest, EveryRequestRoundTripsThroughTheRegistry) {
  const std::vector<Vector3> corners{{1.0f, 0.0f, 2.0f}, {4.0f, 0.0f, 6.5f}};
  Room_MoveAreaReq gate(3, std::nullopt, corners, 0);
  gate.move_pos_x = 1.0f;
  gate.move_progress = 1;
  // The blank is passed by value and does two jobs: its type selects the codec, and it is the
  // object that is decoded into. It comes from the caller because Player_ReturnHomeReq needs
  // arguments, so the lambda could not make one for every type.
  const auto check = [](const auto& request, auto blank) {
    using T = decltype(blank);
    SCOPED_TRACE(T::kTypeName);
    const Bytes bytes = Encode<T>(request);
    const auto* formatter = MessagePack::CodecLookup::Default().GetFormatter<T>();
    // A type missing from the registry shows up here as a null formatter, before the pointer is
    // used.
    ASSERT_NE(formatter, nullptr);
    pack::Reader reader(bytes);
    ASSERT_TRUE(formatter->Deserialize(reader, blank)) << reader.error().message;
    // The blank now holds what was read, so equal bytes mean that each written field made it
    // through.
    EXPECT_EQ(Encode<T>(blank), bytes);
  };
  check(Player_MoveReq(corners, 1000), Player_MoveReq());
  check(Player_AniReq(1000, 15), Player_AniReq());
  // The blank differs from the request in each argument, so a field that the codec skipped would
  // keep 0 or stay absent and show up in the bytes.
  check(Player_ReturnHomeReq(1000, 9, Town_Position(2, 30, 41)), Player_ReturnHomeReq(0, 0, std::nullopt));
  check(Player_LogoutReq(), Player_LogoutReq());
  check(Player_GetInfoReq(), Player_GetInfoReq());
  check(Room_EnterRoomReq(20, Town_Position(1, 2, 3)), Room_EnterRoomReq());
  check(gate, Room_MoveAreaReq());
  check(Item_PickupReq(9000000000), Item_PickupReq());
  check(Avatar_SelectReq(3), Avatar_SelectReq());
}

}  // namespace
