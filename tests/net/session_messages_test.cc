// The session and account messages: their wire form, and the rules every
// caller applies to the connect-info reply.

#include "src/net/messages/session_messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/net/json_writer.h"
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
using wire_test::Hex;

using oracle::ExpectEntries;

TEST(SessionMessagesTest, EveryMessageHasItsEntryCount) {
  ExpectEntries<Connect_InfoReq>(5);
  ExpectEntries<Connect_InfoAck>(14);
  ExpectEntries<LoginReq>(16);
  ExpectEntries<LoginAck>(18);
  ExpectEntries<Session_CheckReq>(6);
  ExpectEntries<Session_CheckAck>(7);
  ExpectEntries<LogoutReq>(5);
  ExpectEntries<LogoutAck>(2);
  ExpectEntries<ServerCheckReq>(5);
  ExpectEntries<ServerCheckAck>(4);
  ExpectEntries<ServerAddress>(2);
  ExpectEntries<Player_LoginReq>(9);
  ExpectEntries<Player_LoginAck>(46);
  ExpectEntries<Player_LoginNoti>(7);
  ExpectEntries<Chat_LoginReq>(5);
  ExpectEntries<Chat_LoginAck>(2);
  ExpectEntries<AuthSMSReq>(7);
  ExpectEntries<AuthSMSAck>(3);
  ExpectEntries<AuthSMSNumberReq>(7);
  ExpectEntries<AuthSMSNumberAck>(2);
  ExpectEntries<AuthMailReq>(6);
  ExpectEntries<AuthMailAck>(2);
  ExpectEntries<AuthMailNumberReq>(6);
  ExpectEntries<AuthMailNumberAck>(2);
  ExpectEntries<Auth_Data>(3);
  ExpectEntries<Auth_InfoNotiReq>(3);
  ExpectEntries<Auth_InfoNoti>(3);
  ExpectEntries<Password_ChangeReq>(7);
  ExpectEntries<Password_ChangeAck>(2);
  ExpectEntries<UnregisterReq>(7);
  ExpectEntries<UnregisterAck>(2);
  ExpectEntries<FirebaseTokenReq>(6);
  ExpectEntries<FirebaseTokenAck>(2);
  ExpectEntries<Intergration_NewPasswordReq>(6);
  ExpectEntries<Intergration_NewPasswordAck>(3);
  ExpectEntries<Intergration_NickSettingReq>(6);
  ExpectEntries<Intergration_NickSettingAck>(4);
  ExpectEntries<HMac_InfoReq>(4);
  ExpectEntries<HMac_InfoAck>(5);
  ExpectEntries<ZubProposeNoReq>(5);
  ExpectEntries<ZubProposeNoAck>(3);
  ExpectEntries<KakaoReq>(7);
  ExpectEntries<KakaoAck>(2);
  ExpectEntries<NaverReq>(7);
  ExpectEntries<NaverAck>(2);
}

// A login: version nil, the texts a login leaves empty as empty text, and the
// 16-bit map header for 16 entries.
TEST(SessionMessagesTest, LoginReqGolden) {
  LoginReq login(false, ePlatform::ID_Pass, "user1", "user1", "pw", "", eProvider::Aos, "82", "", "");
  login.auto_login = true;
  const Bytes expected =
      Hex("DE 00 10 B6 63 72 65 61 74 65 5F 72 65 71 75 65 73 74 5F 61 63 63 6F 75 6E 74 C2 A8 70 6C 61 74 66 6F 72 6D "
          "0A A9 64 65 76 69 63 65 5F 69 64 A5 75 73 65 72 31 A2 69 64 A5 75 73 65 72 31 AC 61 63 63 65 73 73 5F 74 6F "
          "6B 65 6E A2 70 77 A4 6E 69 63 6B A0 A8 70 72 6F 76 69 64 65 72 01 A9 6E 61 74 69 6F 6E 5F 6E 6F A2 38 32 A9 "
          "6D 6F 62 69 6C 65 5F 6E 6F A0 A7 76 65 72 73 69 6F 6E C0 B0 72 65 63 6F 6D 6D 65 6E 64 65 72 5F 63 6F 64 65 "
          "A0 AA 61 75 74 6F 5F 6C 6F 67 69 6E C3 A3 73 65 71 00 AB 73 65 73 73 69 6F 6E 5F 6B 65 79 C0 B4 73 65 73 73 "
          "69 6F 6E 5F 61 63 63 65 73 73 5F 74 6F 6B 65 6E C0 AA 73 65 72 76 65 72 5F 6E 6F 77 C0");
  const Bytes bytes = Encode<LoginReq>(login);
  EXPECT_EQ(wire_test::ToHex(bytes), wire_test::ToHex(expected));
  EXPECT_EQ(oracle::Describe(bytes),
            R"({"create_request_account":false,"platform":10,"device_id":"user1","id":"user1","access_token":"pw",)"
            R"("nick":"","provider":1,"nation_no":"82","mobile_no":"","version":nil,"recommender_code":"",)"
            R"("auto_login":true,"seq":0,"session_key":nil,"session_access_token":nil,"server_now":nil})");

  const auto back = ProtocolSerializer::Deserialize<LoginReq>(bytes);
  ASSERT_TRUE(back.ok());
  EXPECT_FALSE(back.value().version);
  ASSERT_TRUE(back.value().nick);
  EXPECT_EQ(*back.value().nick, "");
  EXPECT_EQ(back.value().platform, ePlatform::ID_Pass);

  // Through the request union it is member 0.
  Bytes member = Hex("92 00");
  member.insert(member.end(), expected.begin(), expected.end());
  EXPECT_EQ(Encode<ReliableRequestBase>(std::make_unique<LoginReq>(login)), member);
}

TEST(SessionMessagesTest, Player_LoginAckKeysInWireOrderUnderA16BitHeader) {
  const Bytes empty = Encode<Player_LoginAck>(Player_LoginAck{});
  EXPECT_EQ(Bytes(empty.begin(), empty.begin() + 3), Hex("DE 00 2E"));
  // clang-format off
  const std::vector<std::string> keys = {
      "pos_x",          "pos_y",           "pos_z",           "user_id",        "player_action",
      "goods",          "items",           "avatars",         "idcard",         "nick",
      "actor_stat",     "auth_mail",       "world_addr",      "chat_addr",      "version",
      "block_type",     "block_date",      "mail_info",       "mail_list",      "bless_box_state",
      "auth_pass",      "auth_brightwak",  "auth_vqhalwyn",   "vq_event",       "inventory_level",
      "inventory_size", "fish_book",       "achievement",     "my_town",        "my_recommender_code",
      "fishing_state",  "event_state",     "event_reward",    "login_state",    "ebike_state",
      "roulette",       "interior_data",   "session_refresh_token", "synthetic_fish", "house_bean",
      "house_info",     "house_interior",  "nation_cd",       "language_cd",    "server_time",
      "error"};
  // clang-format on
  EXPECT_EQ(oracle::Keys(empty), keys);
  // A new reply holds an empty player_action list: pos_x, pos_y, pos_z as
  // float 32, user_id 0, then 90.
  EXPECT_EQ(wire_test::ToHex(Bytes(empty.begin() + 3, empty.begin() + 60)),
            "A5 70 6F 73 5F 78 CA 00 00 00 00 A5 70 6F 73 5F 79 CA 00 00 00 00 A5 70 6F 73 5F 7A CA 00 00 00 00 "
            "A7 75 73 65 72 5F 69 64 00 AD 70 6C 61 79 65 72 5F 61 63 74 69 6F 6E 90");

  // As a reply-union value, key 1000.
  const Bytes member = Encode<ActionResultBase>(std::make_unique<Player_LoginAck>());
  EXPECT_EQ(Bytes(member.begin(), member.begin() + 7), Hex("92 CD 03 E8 DE 00 2E"));
}

TEST(SessionMessagesTest, Player_LoginAckCarriesThePlayerWhole) {
  const DateTime when(2024, 3, 4, 5, 6, 7, 0, DateTimeKind::Utc);
  Player_LoginAck ack(when, eError::None);
  ack.user_id = 7000000001;
  ack.goods = {{4000, GoodsData(4000, 1500, when)}, {4001, GoodsData(4001, -3, when)}};
  ack.items = {{12, ItemData(12, 3)}};
  ack.avatars = {{2, AvatarData(1, 2, 350, 4, 0, 1.5f, 0, -2.25f, 40)}};
  ack.actor_stat.emplace();
  ack.actor_stat->room_type = eRoomtype::Field;
  ack.actor_stat->move_pos_x_list = std::vector<float>{1.0f, 2.5f};
  ack.mail_list = std::vector<MailList_Data>(1);
  ack.mail_list->front().gift_type2 = eGiftType::Item;
  ack.mail_list->front().delete_date = when;
  ack.fish_book = std::set<std::uint32_t>{5001, 5003};
  ack.my_town = Town_Position(7, 10, 11);
  ack.event_reward = {{2, Event_RewardData(eEventRewardType::WinterFishing, 1, when)}};
  ack.interior_data = House_InteriorData{MessagePack::ByteString(3, std::byte{9}), std::nullopt, 5, 6};
  ack.nation_cd = "KR";

  const Bytes bytes = Encode<Player_LoginAck>(ack);
  EXPECT_EQ(oracle::Keys(bytes).size(), 46u);
  const auto back = ProtocolSerializer::Deserialize<Player_LoginAck>(bytes);
  ASSERT_TRUE(back.ok()) << back.error().message;
  EXPECT_EQ(Encode<Player_LoginAck>(back.value()), bytes);
  const Player_LoginAck& got = back.value();
  EXPECT_EQ(got.user_id, 7000000001);
  EXPECT_EQ(got.goods->at(4001).count, -3);
  EXPECT_EQ(got.avatars->at(2).world_pos_z, -2.25f);
  EXPECT_EQ(got.actor_stat->move_pos_x_list, (std::vector<float>{1.0f, 2.5f}));
  EXPECT_EQ(got.mail_list->front().delete_date, when);
  EXPECT_EQ(got.my_town->area, 7);
  EXPECT_FALSE(got.interior_data->home_interior);
  EXPECT_EQ(got.interior_data->yard_interior->size(), 3u);

  // A decoded reply holds exactly what its map carried.
  const auto bare = ProtocolSerializer::Deserialize<Player_LoginAck>(Hex("80"));
  ASSERT_TRUE(bare.ok());
  EXPECT_FALSE(bare.value().player_action);
  EXPECT_FALSE(bare.value().avatars);
}

TEST(SessionMessagesTest, Auth_InfoNotiReqSendsAnEmptyRecord) {
  const Auth_InfoNotiReq request;
  EXPECT_EQ(Encode<Auth_InfoNotiReq>(request),
            Hex("83 A4 69 6E 66 6F 83 A3 75 73 6E 00 A9 61 75 74 68 5F 74 79 70 65 00 A7 73 75 63 63 65 73 73 C2 "
                "A3 73 65 71 00 AA 73 65 72 76 65 72 5F 6E 6F 77 C0"));
  // The hub road sends it as JSON, with every field of the record.
  EXPECT_EQ(JsonWriter::Dump(JsonWriter::Write(request)),
            R"({"info":{"auth_type":0,"success":false,"usn":0},"protocol_type":"Auth_InfoNotiReq",)"
            R"("seq":0,"server_now":null})");

  // A notification without `info` has no record, unlike a new one.
  const auto noti = ProtocolSerializer::Deserialize<Auth_InfoNoti>(Hex("81 A5 65 72 72 6F 72 00"));
  ASSERT_TRUE(noti.ok());
  EXPECT_FALSE(noti.value().info);
  EXPECT_TRUE(Auth_InfoNoti{}.info);
}

TEST(SessionMessagesTest, HubLoginRequestsCarryTheSession) {
  Player_LoginReq world(Player_LoginReq::kProtocolVersion, "model", "os 1", "42", "token");
  world.id = "user1";
  world.platform = ePlatform::ID_Pass;
  EXPECT_EQ(JsonWriter::Dump(JsonWriter::Write(world)),
            R"({"device_model_name":"model","device_os_version":"os 1","id":"user1","platform":10,)"
            R"("protocol_type":"Player_LoginReq","protocol_version":83,"seq":0,"server_now":null,)"
            R"("session_access_token":"token","session_key":"42"})");
  const Chat_LoginReq chat(7000000001, "42", "token");
  EXPECT_EQ(JsonWriter::Dump(JsonWriter::Write(chat)),
            R"({"protocol_type":"Chat_LoginReq","seq":0,"server_now":null,"session_access_token":"token",)"
            R"("session_key":"42","user_id":7000000001})");
}

class ConnectInfoTest : public ::testing::Test {
 protected:
  static DateTime At(int hour) { return DateTime(2024, 6, 1, hour, 0, 0, 0, DateTimeKind::Utc); }

  Connect_InfoAck WithWindow(DateTime now, bool white_listed) const {
    Connect_InfoAck ack;
    ack.server_block_begin = At(10);
    ack.server_block_end = At(12);
    ack.kr_time = now;
    ack.white_list_user = white_listed;
    return ack;
  }
};

TEST_F(ConnectInfoTest, MaintenanceWindowIsOpenAtBothEndsAndForTheWhiteList) {
  struct Case {
    DateTime now;
    bool white_listed;
    bool blocked;
  };
  const Case cases[] = {
      {At(10), false, false},               // at the start
      {At(12), false, false},               // at the end
      {At(10).AddSeconds(1), false, true},  // one second inside
      {At(12).AddSeconds(-1), false, true},
      {At(11), true, false},  // white-listed inside the window
      {At(9), false, false},
      {At(13), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithWindow(c.now, c.white_listed).IsServerBlocked(), c.blocked) << c.now.ToIso8601();
  }
  // A reply without the window keys has three empty date-times: open.
  const auto bare = ProtocolSerializer::Deserialize<Connect_InfoAck>(Hex("80"));
  ASSERT_TRUE(bare.ok());
  EXPECT_FALSE(bare.value().IsServerBlocked());
  // The instants are compared as they arrive, whatever their kind says.
  Connect_InfoAck local = WithWindow(DateTime(At(11).Ticks(), DateTimeKind::Local), false);
  EXPECT_TRUE(local.IsServerBlocked());
}

TEST_F(ConnectInfoTest, OnlyASuccessfulReplyWithOneDemandsAnUpdate) {
  Connect_InfoAck ack;
  for (const std::uint8_t value : {0, 2, 255}) {
    ack.recommended_update = value;
    EXPECT_FALSE(ack.IsUpdateDemanded()) << int{value};
  }
  ack.recommended_update = 1;
  EXPECT_TRUE(ack.IsUpdateDemanded());
  ack.error = eError::Net_500;
  EXPECT_FALSE(ack.IsUpdateDemanded());
}

TEST_F(ConnectInfoTest, AddressesOfTheBuild) {
  Connect_InfoAck ack;
  ack.ios_bundle_addr = "https://cdn/ios";
  ack.aos_bundle_addr = "https://cdn/aos";
  EXPECT_EQ(*ack.BundleAddress(true), "https://cdn/ios");
  EXPECT_EQ(*ack.BundleAddress(false), "https://cdn/aos");

  EXPECT_EQ(ack.PortalAddress("https://portal.default/"), "https://portal.default/");
  ack.portal_addr = "";
  EXPECT_EQ(ack.PortalAddress("https://portal.default/"), "https://portal.default/");
  ack.portal_addr = "https://portal/";
  EXPECT_EQ(ack.PortalAddress("https://portal.default/"), "https://portal/");
}

}  // namespace
