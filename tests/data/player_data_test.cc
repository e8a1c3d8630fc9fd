/*
 * Drives the player model with gift results, trades, login replies and sign-in changes, and checks
 * the state left behind. The gift and login-reply tests run on a fixed clock and a small set of
 * table rows, and collect the display lines that gifts produce. The sign-in tests use in-memory
 * preference stores and watch the network session next to the model. The device test sets the
 * locale before the model is first made, because it is read at that moment. The model is a
 * singleton, so both fixtures and the device test release it at the end to keep state from leaking
 * into the next test.
 */
#include "src/data/player_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "platform/device/services.h"
#include "platform/engine/engine.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/game_manager.h"
#include "src/core/singleton.h"
#include "src/data/web_records.h"
#include "src/net/network_info.h"

namespace zarvo::vrell::Player {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using Shared::eAuthState;
using Shared::eItemType;
using Shared::ItemData;

// Leaves both texts empty, as the tests here depend on nothing but the id and the type.
Shared::item_spec Row(std::uint32_t id, eItemType type) { return {id, "", "", type}; }

class PlayerDataTest : public ::testing::Test {
 protected:
  PlayerDataTest() {
    engine.clock().SetTimeZone(TimeSpan::FromHours(9));
    engine.clock().SetUtcNow(kNow);
    // Five fish kinds, a bag item, and the goods rows in table order.
    player.SetTableRows({4000, 4001, 4002, 4001}, {{5001, Row(5001, eItemType::Fish)},
                                                   {5002, Row(5002, eItemType::Fish)},
                                                   {5003, Row(5003, eItemType::Fish)},
                                                   {5004, Row(5004, eItemType::Fish)},
                                                   {5005, Row(5005, eItemType::Fish)},
                                                   {12, Row(12, eItemType::Dump)}});
  }
  ~PlayerDataTest() override { Util::SingletonRegistry::ReleaseAll(); }

  // Adds to the same lines on every call, so line counts in a test run over all its gifts until
  // the test clears them.
  void Apply(const Shared::GiftResultBase& gift) { player.AddGiftResultBase(&gift, &lines); }

  static inline const DateTime kNow = DateTime(2024, 6, 1, 3, 0, 0, 0, DateTimeKind::Utc);

  // Members are initialised in this order, so the engine is up before the model is fetched.
  engine::Engine engine;
  PlayerData& player = PlayerData::Instance();
  std::vector<ItemData> lines;
};

// The ids are written as plain int literals; the cast avoids comparing them with an unsigned id.
MATCHER_P2(Line, id, count, "") { return arg.id == static_cast<std::uint32_t>(id) && arg.count == count; }

TEST_F(PlayerDataTest, ItemResultsAddToTheStackAndFillTheFishBook) {
  player.items = {{12, ItemData(12, 5)}};
  // 5 - 2 = 3, although the result also carries a stack of 2.
  Apply(Shared::ItemResult(ItemData(12, 2), -2));  // the change counts, not the stack sent
  Apply(Shared::ItemResult(ItemData(700, 1), 4));  // no row: still held
  EXPECT_EQ(player.items.at(12).count, 3);
  EXPECT_EQ(player.items.at(700).count, 4);
  EXPECT_TRUE(player.fish_book.empty());

  // The fourth of five fish kinds earns the achievement, once.
  for (const std::uint32_t fish : {5001u, 5002u, 5003u}) Apply(Shared::ItemResult(ItemData(fish, 1), 1));
  // A repeat of 5001 is the fourth fish but still the third kind, so nothing is earned yet.
  Apply(Shared::ItemResult(ItemData(5001, 2), 1));
  EXPECT_FALSE(player.achievementData);
  Apply(Shared::ItemResult(ItemData(5004, 1), 1));
  ASSERT_TRUE(player.achievementData);
  EXPECT_EQ(player.achievementData->fishing_god, 1);
  EXPECT_EQ(player.achievementData->fishing_god_date, engine.clock().Now());
  // Moves the time on, so that a second award for the fifth kind would show up as a later date.
  engine.clock().Advance(60);
  Apply(Shared::ItemResult(ItemData(5005, 1), 1));
  EXPECT_EQ(player.achievementData->fishing_god_date, engine.clock().Now().AddSeconds(-60));
  EXPECT_EQ(player.fish_book.size(), 5u);
  // Two lines for items 12 and 700, four for the first fish results, and one each for 5004 and
  // 5005.
  EXPECT_EQ(lines.size(), 8u);
  EXPECT_THAT(lines.front(), Line(12, -2));
}

TEST_F(PlayerDataTest, GoodsResultsMoveOnlyTheTwoCurrencies) {
  player.goods = {{4001, Shared::GoodsData(4001, 1000, kNow)}};
  // The change is what moves the balance: 1000 - 250 = 750. The later result for 4001 sends a
  // balance of 0 with no change, and 750 stays.
  Apply(Shared::GoodsResult(Shared::GoodsData(4001, 750, kNow), -250));
  Apply(Shared::GoodsResult(Shared::GoodsData(4000, 0, kNow), 30));  // no entry yet: made at 0
  Apply(Shared::GoodsResult(Shared::GoodsData(4001, 0, kNow), 0));
  Apply(Shared::GoodsResult(Shared::GoodsData(4005, 9, kNow), 9));
  EXPECT_EQ(player.GetRocksCnt(), 750);
  EXPECT_EQ(player.GetQelCnt(), 30);
  EXPECT_FALSE(player.goods.contains(4005));
  // Goods 4005 gets a line although no balance is kept for it, whereas UpDateItems leaves out
  // gifts without a table row.
  EXPECT_THAT(lines, ::testing::ElementsAre(Line(4001, -250), Line(4000, 30), Line(4001, 0), Line(4005, 9)));
}

// Changes travel whole in 64 bits and stop at the ends of the range.
TEST_F(PlayerDataTest, GoodsChangesAre64BitsAndSaturate) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // Rocks start below zero so that adding the lowest value goes past the bottom of the range.
  player.goods = {{4000, Shared::GoodsData(4000, 10, kNow)}, {4001, Shared::GoodsData(4001, -10, kNow)}};
  Apply(Shared::GoodsResult(Shared::GoodsData(4000, 0, kNow), 5'000'000'000));
  EXPECT_EQ(player.GetQelCnt(), 5'000'000'010);
  player.MinusQel(5'000'000'000);
  EXPECT_EQ(player.GetQelCnt(), 10);
  Apply(Shared::GoodsResult(Shared::GoodsData(4001, 0, kNow), kMin));  // would wrap to a large balance
  EXPECT_EQ(player.GetRocksCnt(), kMin);
  player.AddRocks(kMax);  // -1
  player.AddRocks(kMax);  // one short of the top
  player.AddRocks(kMax);
  EXPECT_EQ(player.GetRocksCnt(), kMax);
  // The lowest value has no positive counterpart in 64 bits, so negating the amount and then
  // adding it would overflow; the subtraction itself has to saturate.
  player.MinusQel(kMin);  // taking the most negative amount adds, up to the top
  EXPECT_EQ(player.GetQelCnt(), kMax);
  // In spite of their names these two replace the balance: the maximum becomes 3 here and -4
  // below.
  player.AddQelMax(3);
  player.AddRocksMax(-4);
  EXPECT_EQ(player.GetQelCnt(), 3);
  EXPECT_EQ(player.GetRocksCnt(), -4);
  // Adds to goods already held, -4 + 6 = 2, and reports success. Goods without an entry give false
  // and no entry is made, unlike a gift result, which makes one for 4000.
  EXPECT_TRUE(player.GetGoods(4001, 6));
  EXPECT_FALSE(player.GetGoods(4002, 6));
  EXPECT_EQ(player.GetRocksCnt(), 2);
  EXPECT_FALSE(player.goods.contains(4002));
}

// A shop books its price in the row's own goods.
TEST_F(PlayerDataTest, ATradeIsBookedInThePriceRowsGoods) {
  player.goods = {{4000, Shared::GoodsData(4000, 100, kNow)}, {4001, Shared::GoodsData(4001, 100, kNow)}};
  Shared::item_price_spec price;
  price.price = 4;
  price.cost_id = 4001;
  // True adds price times count, 100 + 4 * 3 = 112; false below takes it, 100 - 4 * 5 = 80.
  player.BookTrade(price, 3, true);
  EXPECT_EQ(player.GetRocksCnt(), 112);
  EXPECT_EQ(player.GetQelCnt(), 100);
  price.cost_id = 4000;
  player.BookTrade(price, 5, false);
  EXPECT_EQ(player.GetQelCnt(), 80);
  // From here on nothing may be booked: first goods that are not held, then a negative count, then
  // a price of 0. A booked count of -5 would have left 60.
  price.cost_id = 4002;
  player.BookTrade(price, 5, false);
  price.cost_id = 4000;
  player.BookTrade(price, -5, true);
  price.price = 0;
  player.BookTrade(price, 5, true);
  EXPECT_EQ(player.GetQelCnt(), 80);
  EXPECT_EQ(player.GetRocksCnt(), 112);
}

TEST_F(PlayerDataTest, ExperienceNeedsALevelAndOtherResultsChangeLittle) {
  // The third value is the experience and the fourth the level, so this avatar starts at 100 and
  // level 2.
  player.avatars = {{3, Shared::AvatarData(0, 3, 100, 2, 0, 0, 0, 0, 0)}};
  Shared::AvatarExpResult no_level;
  no_level.after_exp = 500;
  no_level.add_exp = 400;
  // With no level set the whole result is ignored: the experience stays at 100, not 500, and no
  // line appears.
  Apply(no_level);
  EXPECT_EQ(player.GetMyAvatar()->exp, 100);
  EXPECT_TRUE(lines.empty());

  // A new level that starts from no experience is still a level-up.
  int shown_level = 0;
  player.showLevelUp = [&](std::uint8_t level) { shown_level = level; };
  Shared::AvatarExpResult fresh_level;
  fresh_level.after_level = 3;
  fresh_level.add_exp = 20;
  Apply(fresh_level);
  // The callback refers to a local variable, but the model lives until the fixture's destructor;
  // clearing it keeps a later level-up from writing to a variable that is gone.
  player.showLevelUp = nullptr;
  // The experience is replaced by the value in the result, here left unset, so 100 drops to 0 and
  // the 20 gained shows in the line alone.
  EXPECT_EQ(player.GetMyAvatar()->exp, 0);
  EXPECT_EQ(player.GetMyAvatar()->level, 3);
  EXPECT_EQ(shown_level, 3);
  EXPECT_THAT(lines, ::testing::ElementsAre(Line(0, 20)));

  lines.clear();
  // The model takes 1500 as it was sent, while the line carries the 1400 gained, under id 0.
  Apply(Shared::AvatarExpResult(Shared::AvatarData(0, 3, 1500, 3, 0, 0, 0, 0, 0), 1400, 1));
  EXPECT_EQ(player.GetMyAvatar()->exp, 1500);
  EXPECT_EQ(player.GetMyAvatar()->level, 3);
  EXPECT_THAT(lines, ::testing::ElementsAre(Line(0, 1400)));

  // The second value is the new size. This result and those that follow add no line, so the
  // experience line stays the only one.
  Apply(Shared::InventoryResult(20, 30, 10));
  EXPECT_EQ(player.inventory_Size, 30u);
  Apply(Shared::UnitResult(Shared::UnitData(1, 1, 1, 1), 1));
  Apply(Shared::UnitItemResult(Shared::UnitItemData(1, 1, 1, 1)));
  Apply(Shared::HouseObjectResult(Shared::House_ObjectData{1, 1, 0, 0, 9}, 1));
  Apply(Shared::ItemResult());  // no stack: nothing to add to
  player.AddGiftResultBase(nullptr, &lines);
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_TRUE(player.items.empty());
}

// The table decides which goods exist after a login, and the reply only fills them in. A row
// missing from the reply starts at 0 with the current time as its refresh date.
TEST_F(PlayerDataTest, WorldLoginRebuildsGoodsFromTheTable) {
  Shared::Player_LoginAck ack;
  ack.goods = {{4000, Shared::GoodsData(4000, 77, DateTime(2023, 1, 1))}, {9999, Shared::GoodsData(9999, 5, kNow)}};
  player.SetPlayerData(ack);
  ASSERT_EQ(player.goods.size(), 3u);  // 4000, 4001, 4002; 4001 listed twice, 9999 dropped
  EXPECT_EQ(player.goods.at(4000).count, 77);
  EXPECT_EQ(player.goods.at(4000).refresh_date, DateTime(2023, 1, 1));
  EXPECT_EQ(player.goods.at(4001).count, 0);
  EXPECT_EQ(player.goods.at(4001).refresh_date, kNow);
  EXPECT_EQ(player.goods.at(4002).id, 4002u);
}

TEST_F(PlayerDataTest, WorldLoginResetsThenTakesTheReplyOver) {
  const DateTime today_local = engine.clock().Now();  // 12:00 local, 03:00 UTC
  Shared::Player_LoginAck first;
  first.nick = "neo";
  first.idcard = Shared::IDCardData{kNow, "00"};
  // The reply sends just a position. The model completes the town record itself, with grade 1 and
  // the nick from the same reply.
  first.my_town = Shared::Town_Position(7, 10, 11);
  first.my_recommender_code = "R-1";
  first.fish_book = std::set<std::uint32_t>{5001};
  first.auth_pass = true;
  first.auth_mail = eAuthState::Complete;
  first.nation_cd = "JP";
  // The reply's own keys, 1 and 8, are not kept: the model files the winter-fishing record under 2
  // and drops the other.
  first.event_reward = {{1, Shared::Event_RewardData(Shared::eEventRewardType::VqBank, 3, kNow)},
                        {8, Shared::Event_RewardData(Shared::eEventRewardType::WinterFishing, 1, kNow)}};
  // Course 2 was ridden at 02:00 local time, which is 17:00 UTC the day before. It counts because
  // the local date decides, giving 2 + 3 = 5, and course 3 falls out.
  first.ebike_state = {{1, Shared::EBike_StateData(1, 2, today_local, 0)},
                       {2, Shared::EBike_StateData(2, 3, today_local.AddHours(-10), 0)},
                       {3, Shared::EBike_StateData(3, 5, today_local.AddDays(-1), 0)}};
  player.SetPlayerData(first);

  EXPECT_EQ(player.nick, "neo");
  EXPECT_TRUE(player._myIDCard);
  ASSERT_TRUE(player._tonw_Data);
  EXPECT_EQ(player._tonw_Data->area, 7);
  EXPECT_EQ(player._tonw_Data->grade, 1);
  EXPECT_EQ(player._tonw_Data->nick, "neo");
  EXPECT_EQ(player.strMyReCommandID, "R-1");
  EXPECT_EQ(player.auth_passState, eAuthState::Complete);
  EXPECT_EQ(player.auth_brightwakeState, eAuthState::Wait);
  EXPECT_EQ(player.auth_mailState, eAuthState::Complete);
  EXPECT_EQ(player.local_info_data.str_server_Local_Country, "JP");
  ASSERT_EQ(player.event_reward.size(), 1u);  // only the winter-fishing reward, under 2
  EXPECT_EQ(player.event_reward.at(2).reward_cnt, 1);
  EXPECT_EQ(player.bikeCount, 5);  // today's two courses, by the local date
  // No mail: a summary without new mail.
  ASSERT_TRUE(player.mail_info);
  EXPECT_EQ(player.mail_info->is_new_mail, 0);

  // Most fields stay unset on purpose, so a value left over from the first login would be seen
  // below.
  Shared::Player_LoginAck second;
  second.fish_book = std::set<std::uint32_t>{5002};
  second.my_recommender_code = "";
  second.mail_info = Shared::MailInfo_Data(1);
  second.mail_list = std::vector<Shared::MailList_Data>(2);
  player.isCameraSetting = true;  // placed in the first login's last room
  player.SetPlayerData(second);
  EXPECT_FALSE(player.isCameraSetting);
  EXPECT_EQ(player.nick, "");
  EXPECT_FALSE(player._myIDCard);
  EXPECT_FALSE(player._tonw_Data);
  EXPECT_EQ(player.strMyReCommandID, "");
  // The second login's own fish book; no event records, as the reply carried none.
  EXPECT_EQ(player.fish_book, (std::set<std::int64_t>{5002}));
  EXPECT_TRUE(player.event_reward.empty());
  EXPECT_EQ(player.bikeCount, 0);
  EXPECT_EQ(player.mail_info->is_new_mail, 1);
  EXPECT_EQ(player.mail_list.size(), 2u);
  EXPECT_TRUE(player.actor_stat.move_pos_x_list);  // a fresh record when the reply has none
}

TEST_F(PlayerDataTest, LoginStateDrivesTheEmailRecertification) {
  // Two login states have nearly the same name, and this one starts the recertification.
  // Confirming the mail then moves it on to complete.
  player.SetLoginState(Shared::eLoginState::Intergration_Login_Email_ReCerti);
  EXPECT_EQ(player.emaile_State, E_Email_State::Email_LoginState_ReCerti);
  player.ChangeAuthMail(eAuthState::Complete);
  EXPECT_EQ(player.emaile_State, E_Email_State::Email_LoginState_ReCertiComplete);
  EXPECT_EQ(player.auth_mailState, eAuthState::Complete);
  // This state puts the recertification back to none, and from there a change of the mail state no
  // longer touches it.
  player.SetLoginState(Shared::eLoginState::Intergration_Login_EmailReCerti);  // the other member, 103
  EXPECT_EQ(player.emaile_State, E_Email_State::none);
  player.ChangeAuthMail(eAuthState::Wait);
  EXPECT_EQ(player.emaile_State, E_Email_State::none);
}

// The sign-in record, the session and the push token on a fresh device.
class PlayerLoginDataTest : public ::testing::Test {
 protected:
  using Root = GameManager::GameManager;
  using Protected = prefs::ProtectedPrefs;

  // Opens both stores in memory, so the tests neither read nor change preferences kept on the
  // machine.
  PlayerLoginDataTest() {
    prefs::PlayerPrefs::OpenInMemory();
    Protected::OpenInMemory();
    record.id = "01012345678";
    record.pw = "secret";
    record.webFunName = "callBackAppLogIn";
    record.isSuccess = true;
    record.loginState = 100;
  }
  ~PlayerLoginDataTest() override { Util::SingletonRegistry::ReleaseAll(); }

  engine::Engine engine;
  PlayerData& player = PlayerData::Instance();
  Network::NetworkInfo& network = Network::NetworkInfo::Instance();
  Data::callAppLogIn record;
};

TEST_F(PlayerLoginDataTest, LogOutForgetsTheSignInAndTheSessionWhateverIsStored) {
  // The first pass ends with the keys removed, so the second logs out with nothing stored and must
  // reach the same result.
  for (const bool stored : {true, false}) {
    SCOPED_TRACE(stored ? "keys stored" : "no keys");
    player.SetWebLoginData(record);
    player.emaile_State = E_Email_State::Email_LoginState_ReCerti;
    network.session_key = "key";
    network.session_access_token = "access";
    network.session_refresh_token = "refresh";
    Protected::Set(PlayerData::KEY_PW, "kept");  // the remembered password is not the session's
    if (stored) {
      player.SaveLoginData();
      for (const char* key :
           {Root::KEY_Session, Root::KEY_Session_access_token, Root::KEY_Session_refresh_access_token}) {
        Protected::Set(key, "stored");
      }
    }

    player.SetInitLoginData();

    EXPECT_EQ(player.webLoginData, Data::callAppLogIn{});
    EXPECT_FALSE(player.IsLoginOn);
    EXPECT_EQ(player.emaile_State, E_Email_State::none);
    EXPECT_EQ(network.session_key, "");
    EXPECT_EQ(network.session_access_token, "");
    EXPECT_EQ(network.session_refresh_token, "");
    // The sign-in record and the three session keys go together; any one left behind would outlive
    // the session it belongs to.
    for (const char* key : {PlayerData::KEY_LOGIN, Root::KEY_Session, Root::KEY_Session_access_token,
                            Root::KEY_Session_refresh_access_token}) {
      EXPECT_FALSE(Protected::Has(key)) << key;
    }
    EXPECT_EQ(Protected::Get(PlayerData::KEY_PW), "kept");
  }
}

TEST_F(PlayerLoginDataTest, TheSignInRecordIsStoredProtectedAndReadsBack) {
  // Three steps are kept apart: this overload writes a given record, SetWebLoginData signs in, and
  // the overload without arguments writes the record of the current sign-in.
  player.SaveLoginData(record);
  EXPECT_FALSE(player.IsLoginOn) << "keeping a record is no sign-in";
  player.SetWebLoginData(record);
  EXPECT_TRUE(player.IsLoginOn);

  player.SaveLoginData();
  const std::optional<std::string> stored = Protected::Get(PlayerData::KEY_LOGIN);
  ASSERT_TRUE(stored.has_value());
  Data::callAppLogIn without_password = record;
  without_password.pw.clear();
  EXPECT_EQ(Data::FromJson<Data::callAppLogIn>(*stored), without_password) << "the password is never stored";
  // Searches the raw text as well, since reading it back would not reveal a password under some
  // other name.
  EXPECT_EQ(stored->find("secret"), std::string::npos);
  EXPECT_EQ(player.webLoginData.pw, "secret") << "the signed-in record keeps it in memory";
  EXPECT_FALSE(prefs::PlayerPrefs::HasKey(PlayerData::KEY_LOGIN));
}

TEST_F(PlayerLoginDataTest, AnEmptyPushTokenKeepsTheStoredOne) {
  EXPECT_EQ(player.GetToken(), "") << "fresh device";
  player.SetToken("token-1");
  EXPECT_EQ(prefs::PlayerPrefs::GetString(PlayerData::KEY_FCM), "token-1");

  // An empty token clears the copy in memory and leaves the stored one alone.
  player.SetToken("");
  EXPECT_EQ(player.FCM_Token, "");
  EXPECT_EQ(prefs::PlayerPrefs::GetString(PlayerData::KEY_FCM), "token-1");
  // With nothing in memory, GetToken falls back to the store and fills FCM_Token again, so the
  // check for an empty FCM_Token has to come before this call.
  EXPECT_EQ(player.GetToken(), "token-1");
  EXPECT_EQ(player.FCM_Token, "token-1");
}

// What the model takes from the device when it is made: the default locale
// (or "KR" and "ko" when there is none) and any token the push client hands
// out by itself.
TEST(PlayerDeviceTest, TakesTheDeviceLocaleAndThePushClientsOwnToken) {
  engine::Engine engine;
  device::Services::Reset();
  prefs::PlayerPrefs::OpenInMemory();
  device::HeadlessDevice& device = device::Services::Headless();
  // Must be set before the first Instance() call, which makes the model and reads the locale.
  device.android.SetDefaultLocale(device::Locale{"JP", "ja"});

  PlayerData& player = PlayerData::Instance();
  EXPECT_EQ(player.local_info_data.str_device_local_country, "JP");
  EXPECT_EQ(player.local_info_data.str_device_local_Language, "ja");
  EXPECT_TRUE(device.push.token_registration_on_init_enabled());
  // Nobody calls SetToken here: the model takes the token from the push client itself, and both
  // holds and stores it.
  device.push.IssueToken("push-token");
  EXPECT_EQ(player.FCM_Token, "push-token");
  EXPECT_EQ(prefs::PlayerPrefs::GetString(PlayerData::KEY_FCM), "push-token");

  Util::SingletonRegistry::ReleaseAll();
  device.push.IssueToken("after-release");  // no model to take it, and none is made
  EXPECT_FALSE(PlayerData::Exists());
  // The old model is already released, so the next Instance() makes a new one that reads the
  // locale again and finds none.
  device.android.SetDefaultLocale(std::nullopt);
  EXPECT_EQ(PlayerData::Instance().local_info_data.str_device_local_country, "KR");
  EXPECT_EQ(PlayerData::Instance().local_info_data.str_device_local_Language, "ko");
  // There is no fixture to do this, and it has to happen before the local engine goes out of
  // scope.
  Util::SingletonRegistry::ReleaseAll();
}

// The stored e-bike dates travel in UTC: 23:30 UTC the day before is 08:30
// today in UTC+9, and 15:30 UTC today is already tomorrow there.
TEST_F(PlayerDataTest, TodaysRidesCountByTheLocalDateOfTheirUtcStamp) {
  // Course 3 is stamped 23:59 local time on 31 May, one minute too early. With 2, 4 and 8 rides
  // each combination has its own sum, so 2 can only mean course 1.
  Shared::Player_LoginAck ack;
  ack.ebike_state = {{1, Shared::EBike_StateData(1, 2, DateTime(2024, 5, 31, 23, 30, 0, 0, DateTimeKind::Utc), 0)},
                     {2, Shared::EBike_StateData(2, 4, DateTime(2024, 6, 1, 15, 30, 0, 0, DateTimeKind::Utc), 0)},
                     {3, Shared::EBike_StateData(3, 8, DateTime(2024, 5, 31, 14, 59, 0, 0, DateTimeKind::Utc), 0)}};
  player.SetPlayerData(ack);
  EXPECT_EQ(player.bikeCount, 2);
}

TEST_F(PlayerDataTest, EBikeStatesChangeOnlyForBuildingsTheModelHolds) {
  // The key 41 is the building, not the course number 1 inside the record.
  player.SetBikeData({{41, Shared::EBike_StateData(1, 1, kNow, 5)}});
  player.ChangeBikeData(41, Shared::EBike_StateData(1, 2, kNow, 5));
  player.ChangeBikeData(42, Shared::EBike_StateData(9, 9, kNow, 9));
  ASSERT_NE(player.GetBikeData(41), nullptr);
  EXPECT_EQ(player.GetBikeData(41)->ebike_cnt, 2);
  EXPECT_EQ(player.GetBikeData(42), nullptr);
  // Adds to the score in spite of its name, 5 + 30 = 35. The call for building 42 makes no record.
  player.SetBikeScore(41, 30);
  player.SetBikeScore(42, 30);
  EXPECT_EQ(player.GetBikeData(41)->ebike_score, 35);
  EXPECT_EQ(player.GetBikeData(42), nullptr);
}

}  // namespace
}  // namespace zarvo::vrell::Player
