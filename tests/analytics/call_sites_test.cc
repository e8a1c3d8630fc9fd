// The places in the client that raise catalogue events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/video_player.h"
#include "src/data/table_mgr.h"
#include "src/ui/picture_address_manager.h"
#include "src/world/bank_object_world.h"
#include "src/world/build_bank_ads.h"
#include "tests/analytics/analytics_fixture.h"
#include "tests/webview/webview_fixture.h"

namespace zarvo::vrell::testing {
namespace {

class CallSitesTest : public AnalyticsTest {
 protected:
  // Only the id and the event flag are set, since these two decide what the taps below raise; the
  // rest of the row keeps its defaults.
  static Data::VqAdObjectData Board(std::int32_t id, bool isEvent) {
    Data::VqAdObjectData row;
    row.id = id;
    row.isEvent = isEvent;
    return row;
  }
};

TEST_F(CallSitesTest, ABoardTapRaisesTheClickAndOnceADayTheUniqueClick) {
  auto& room = engine::GameObject::Create("BankRoom");
  auto& board = engine::GameObject::Create("Board").AddComponent<World::Build_Bank_Ads>();
  auto& plain = engine::GameObject::Create("Plain").AddComponent<World::Build_Bank_Ads>();
  board.SetInit(room.transform(), Board(12, true));
  plain.SetInit(room.transform(), Board(13, false));

  // The plain board goes first and its id 13 is nowhere in the expected list: a tap on a row
  // without the event flag raises nothing. No frame runs between the taps, so both taps on board
  // 12 fall on one day and the second adds only the plain click.
  plain.OnTouchAction();
  board.OnTouchAction();
  board.OnTouchAction();
  EXPECT_EQ(Raised(), (Events{{"Click_Bank_Banner", {{"banner_id", "12"}}},
                              {"Click_Bank_Banner_Uniq", {{"banner_id", "12"}}},
                              {"Click_Bank_Banner", {{"banner_id", "12"}}}}));
}

TEST_F(CallSitesTest, AWorldBankObjectTapRaisesTheClicksByAdvertTypeUnlessItHasNone) {
  auto& object = engine::GameObject::Create("WorldBoard").AddComponent<World::BankObject_World>();
  int exchangePages = 0;
  // Counts the openings in a local captured by reference, so the callback must not run once the
  // test body has ended.
  object.showExchangePage = [&] { ++exchangePages; };

  object.OnClickObject();  // no row: type -1
  object.cur_adType = World::BankObject_World::kExchangeAdType;
  object.OnClickObject();
  // A new type on the same day gets a unique click of its own, though 999 has just had one: the
  // once-a-day limit holds for each banner id.
  object.cur_adType = 7;
  object.OnClickObject();
  EXPECT_EQ(exchangePages, 1);
  EXPECT_EQ(Raised(), (Events{{"Click_Bank_Banner", {{"banner_id", "999"}}},
                              {"Click_Bank_Banner_Uniq", {{"banner_id", "999"}}},
                              {"Click_Bank_Banner", {{"banner_id", "7"}}},
                              {"Click_Bank_Banner_Uniq", {{"banner_id", "7"}}}}));
}

TEST_F(CallSitesTest, EachVideoThePlayListStartsIsReportedWithItsPlace) {
  Table::TableMgr::Instance().picture_address_local_table[1] = {1, "https://v.test/bank", "bank", "random", "", "", 0};
  auto& player = engine::GameObject::Create("BankScreen").AddComponent<engine::VideoPlayer>();
  player.set_playOnAwake(false);
  player.set_headless({.length = 10});

  Common::PictureAddressManager::Instance().PlayYoutubePlayer(Common::E_PICTURE_ADDRESS_LOCATION::bank, player);
  // 1000 ticks of 0.02 give 20 seconds, twice the clip's length of 10, so a list that never starts
  // over fails the comparison instead of hanging the test.
  for (int frame = 0; frame < 1000 && Raised().size() < 2; ++frame) engine.Tick(0.02f);
  const Events::value_type started{"Play_Youtube_Bank", {{"youtube_url", "https://v.test/bank"}}};
  EXPECT_EQ(Raised(), (Events{started, started})) << "the list starts over after its last video";
}

class SignUpPageTest : public WebViewTest {};

TEST_F(SignUpPageTest, ThePagesSignUpReachesTheSignUpSink) {
  OpenLobby();
  Post(R"(callSignUp://?{"nickName":"newcomer"})");
  // A nickname that is a number, not a string, leaves no entry, so the list holds the first post's
  // name alone.
  Post(R"(callSignUp://?{"nickName":5})");
  EXPECT_EQ(device::Services::Headless().analytics.sign_ups(), std::vector<std::string>{"newcomer"});
}

}  // namespace
}  // namespace zarvo::vrell::testing
