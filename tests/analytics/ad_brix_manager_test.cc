/*
 * Calls the analytics manager's methods and compares the events that reach the headless sink, in
 * order, with the expected names and parameters. One large table covers the choice of event by
 * place, item or kind, including the inputs that raise nothing. The other tests cover quiz
 * answers, lucky box gifts, events limited to once a day and the platform check. The daily limit
 * depends on two things the tests control: the engine's clock and a date marker in the player
 * preferences.
 */
#include "src/analytics/ad_brix_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/application.h"
#include "src/data/client_table.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/gift_result.h"
#include "src/net/messages/quest_messages.h"
#include "src/ui/picture_address_manager.h"
#include "tests/analytics/analytics_fixture.h"

namespace zarvo::vrell::GameManager {
namespace {

using Common::E_PICTURE_ADDRESS_LOCATION;
using Common::E_UI_Exchange_Kind;
using testing::Events;
using Gift = std::unique_ptr<Shared::GiftResultBase>;

// The total is 10 + added, so it always differs from the gain. ItemGift(10009, 3) holds 13 in all,
// and an event that reported the total would show 13 instead of 3.
Gift ItemGift(std::uint32_t id, std::int64_t added) {
  return std::make_unique<Shared::ItemResult>(Shared::ItemData(id, 10 + added), added);
}
// The total is fixed at 500, apart from the amount added, for the same reason as in ItemGift.
Gift GoodsGift(std::uint32_t id, std::int64_t added) {
  return std::make_unique<Shared::GoodsResult>(Shared::GoodsData(id, 500, engine::DateTime()), added);
}
// Gifts are unique pointers and cannot be copied out of an initializer list, so each is moved into
// the vector in turn.
template <typename... G>
std::vector<Gift> Gifts(G... gifts) {
  std::vector<Gift> list;
  (list.push_back(std::move(gifts)), ...);
  return list;
}

// The catalogue with item rows 10000, 10009, 10010 and 30007 and the goods rows
// Qel and Rocks.
class AdBrixManagerTest : public testing::AnalyticsTest {
 protected:
  AdBrixManagerTest() {
    auto& registry = *Table::TableMgr::Instance().game_table_mgr;
    Shared::ItemTableInfo items;
    items.rows.emplace();
    // Ids outside these rows, such as 55555 and 77777, are used later to show which events look an
    // id up and which pass it on.
    for (std::uint32_t id : {10000u, 10009u, 10010u, 30007u}) items.rows->emplace_back().id = id;
    registry.AddTable_ForClient(std::make_shared<Table::ItemTable>(std::move(items)));
    Shared::GoodsTableInfo goods;
    goods.rows.emplace();
    for (std::uint32_t id : {4000u, 4001u}) goods.rows->emplace_back().id = id;
    registry.AddTable_ForClient(std::make_shared<Table::GoodsTable>(std::move(goods)));
  }

  // The default text separates a marker that was never written from one that is empty.
  static std::string Marker(const std::string& key) { return prefs::PlayerPrefs::GetString(key, "<none>"); }
};

struct Case {
  const char* what;
  std::function<void(AdBrixManager&)> act;
  Events expected;
};

TEST_F(AdBrixManagerTest, EachOperationPicksItsNameAndParameters) {
  // The two differ in their last value, the spot: 18 selects the bank's event names and 7 the
  // general ones.
  const Shared::QuestMan_Data bankMan(3, 1, 1, "1;1;", 0, Shared::eQuestManState::Complete, 18);
  const Shared::QuestMan_Data townMan(4, 1, 1, "1;1;", 0, Shared::eQuestManState::Complete, 7);
  const Shared::ItemResult fish(Shared::ItemData(30007, 2), 2);
  // The total is 90 and the gain 40; the quest-man events have to report 40.
  const Shared::GoodsResult qel(Shared::GoodsData(4000, 90, engine::DateTime()), 40);
  const Case cases[] = {
      {"a blessing of two gifts at the east temple",
       [](AdBrixManager& a) {
         // Each gift is a call of its own, so the use event is raised twice for one blessing. The
         // goods id 4001 is reported under item_id just like the item 10000.
         a.SendBlessTemple(17, 10000, 2);
         a.SendBlessTemple(17, 4001, 5);
       },
       {{"Use_BlessTemple", {{"location", "east"}}},
        {"Reward_BlessTemple_East", {{"item_id", "10000"}, {"item_cnt", "2"}}},
        {"Use_BlessTemple", {{"location", "east"}}},
        {"Reward_BlessTemple_East", {{"item_id", "4001"}, {"item_cnt", "5"}}}}},
      {"a blessing at another temple has no location and no reward event",
       [](AdBrixManager& a) { a.SendBlessTemple(15, 10000, 1); },
       {{"Use_BlessTemple", {}}}},
      {"fishing starts with the hook's type and, at a known spot only, its location",
       [](AdBrixManager& a) {
         // An unknown spot and an unknown hook are treated differently. Spot 40 only loses the
         // location, while hook 10011 stops the event altogether, although spot 22 was given.
         a.SendStartFishing(40, 10009);
         a.SendStartFishing(31, 10010);
         a.SendStartFishing(22, 10011);
       },
       {{"Start_Fishing", {{"type", "common"}}}, {"Start_Fishing", {{"type", "gold"}, {"location", "ice"}}}}},
      {"a fishing reward takes item results of the item table, by spot and hook",
       [&](AdBrixManager& a) {
         // Only the first two calls raise anything: spot 27 gives Cat and 23 gives West. The rest
         // fail on one point each: a goods result, an unlisted spot, an unlisted hook and no
         // result.
         a.SendRewardFishing(&fish, 27, 10009);
         a.SendRewardFishing(&fish, 23, 10010);
         a.SendRewardFishing(&qel, 27, 10009);
         a.SendRewardFishing(&fish, 40, 10009);
         a.SendRewardFishing(&fish, 27, 10011);
         a.SendRewardFishing(nullptr, 27, 10009);
       },
       {{"Reward_Fishing_Cat_Common", {{"item_id", "30007"}, {"item_cnt", "2"}}},
        {"Reward_Fishing_West_Gold", {{"item_id", "30007"}, {"item_cnt", "2"}}}}},
      {"the hit rate counts the chances that had a fish",
       [](AdBrixManager& a) {
         // Three of the five entries are not zero (3, 7 and 1), so the chances are 3. The size of
         // the numbers plays no part, and the hits are the 2 passed in.
         const std::array<std::uint8_t, 5> numbers{3, 0, 7, 0, 1};
         a.SendFishHitRate(numbers, 10010, 2);
         a.SendFishHitRate(numbers, 10011, 2);
       },
       {{"Count_Gold_Fish_HitRate", {{"cnt_chance", "3"}, {"cnt_hit", "2"}}}}},
      {"the trash sale of 12 items at 5 each; the tree kind raises nothing",
       [](AdBrixManager& a) {
         // The caller multiplies: the manager receives the finished 60 and reports it unchanged.
         a.SendSellCommonItems(E_UI_Exchange_Kind::E_UI_Exchange_Trash, 4000, 12 * 5);
         a.SendSellCommonItems(E_UI_Exchange_Kind::E_UI_Exchange_Tree, 4000, 60);
       },
       {{"Sell_Trash_Item", {{"cost_id", "4000"}, {"cost_cnt", "60"}}}}},
      {"fish shops by building, hooks and tools by id",
       [](AdBrixManager& a) {
         // Each pair is a known value followed by one that raises nothing: building 32 then 30,
         // hook 10009 then 10000, tool 30002 then 30003.
         a.SendSellFish(32, 4000, 75);
         a.SendSellFish(30, 4000, 75);
         a.SendBuyHook(10009, 4);
         a.SendBuyHook(10000, 4);
         a.SendBuySyntheticTool(30002, 3);
         a.SendBuySyntheticTool(30003, 3);
       },
       {{"Sell_Fish_Ice", {{"cost_id", "4000"}, {"cost_cnt", "75"}}},
        {"Buy_Common_Hook", {{"item_cnt", "4"}}},
        {"Buy_Gold_SyntheticTool", {{"item_cnt", "3"}}}}},
      {"a synthesis reply, in the order its handler raises them",
       [](AdBrixManager& a) {
         // The cost goes out with its sign, so a deduction of 20 is reported as -20. The item
         // 30001 has no row in the table and is reported all the same.
         a.SendRewardFishSynthetic(30007);
         a.SendUseFishSynthetic_Item(30001);
         a.SendFishSyntheticCost(4001, -20);
         a.SendUseFishSynthetic_NFT();
       },
       {{"Reward_FishSynthetic", {{"item_id", "30007"}}},
        {"Use_FishSynthetic_item", {{"item_id", "30001"}}},
        {"Use_FishSynthetic_Cost", {{"cost_id", "4001"}, {"cost_cnt", "-20"}}},
        {"Use_FishSynthetic_NFT", {}}}},
      {"a ride gives the maximum as the chances and the count as the hits",
       [](AdBrixManager& a) {
         // The arguments come as count, then maximum, while the event lists the maximum first:
         // StartBike(2, 5) gives chance 5 and hit 2. Swapping them would still compile.
         a.StartBike(2, 5);
         // The second gift is an item that bears the goods id 4000. It raises nothing, so a
         // matching number is not enough to be reported as goods.
         a.RewardBike(Gifts(GoodsGift(4000, 30), ItemGift(4000, 1)));
         a.SendZombieHitRate(7, 9);
       },
       {{"Ebike_Start_Game", {{"cnt_chance", "5"}, {"cnt_hit", "2"}}},
        {"Reward_Ebike", {{"cost_id", "4000"}, {"cost_cnt", "30"}}},
        {"Ebike_Zombie_HitRate", {{"cnt_chance", "9"}, {"cnt_hit", "7"}}}}},
      {"videos of the square, bank and quest only",
       [](AdBrixManager& a) {
         // The address ends in the location's numeric value, which ties every expected event to
         // its location: square is 1, bank 2 and quest 3.
         for (auto location : {E_PICTURE_ADDRESS_LOCATION::none, E_PICTURE_ADDRESS_LOCATION::square,
                               E_PICTURE_ADDRESS_LOCATION::bank, E_PICTURE_ADDRESS_LOCATION::quest,
                               E_PICTURE_ADDRESS_LOCATION::title1, E_PICTURE_ADDRESS_LOCATION::title2}) {
           a.SendPlayYoutube("https://v.test/" + std::to_string(static_cast<int>(location)), location);
         }
       },
       {{"Play_Youtube_Square", {{"youtube_url", "https://v.test/1"}}},
        {"Play_Youtube_Bank", {{"youtube_url", "https://v.test/2"}}},
        {"Play_Youtube_Quest", {{"youtube_url", "https://v.test/3"}}}}},
      {"the lucky box names its place only for the bank and the house",
       [](AdBrixManager& a) {
         // Spot 21 still raises the event, just without a location.
         a.SendLuckyBox(19);
         a.SendLuckyBox(21);
       },
       {{"Lucky_Box", {{"location", "House"}}}, {"Lucky_Box", {}}}},
      {"a quest-man reward: the item first, then the goods, unlooked-up; the bank's by its spot",
       [&](AdBrixManager& a) {
         // The item 77777 is in no table and is reported anyway, unlike a lucky box gift. The
         // goods are the earlier argument but the later event, and their id and gain are sent
         // under the item parameter names. With neither gift there is no event.
         const Shared::ItemResult unknown(Shared::ItemData(77777, 1), 1);
         a.SendRewardQuiz(bankMan, &qel, &unknown);
         a.SendRewardQuiz(townMan, &qel, nullptr);
         a.SendRewardVideo(nullptr, nullptr);
       },
       {{"Reward_QuestMan_Bank_Quiz", {{"item_id", "77777"}, {"item_cnt", "1"}}},
        {"Reward_QuestMan_Bank_Quiz", {{"item_id", "4000"}, {"item_cnt", "40"}}},
        {"Reward_QuestMan_Quiz", {{"item_id", "4000"}, {"item_cnt", "40"}}}}},
      {"quests and the account",
       [](AdBrixManager& a) {
         // The group 2001 selects the event's ending and is not sent as a parameter, whereas the
         // trail and vq groups are sent as numbers.
         a.SendCompleteDailyQuest(2001);
         a.SendCompleteTrail(301);
         a.SendCompleteVQQuest(401);
         a.SendChangeCharacter(12);
         a.SendInvenUpgrade(4001, 150);
         a.SendClickGuide(3);
       },
       {{"Complete_DailyQuest_stone", {}},
        {"Complete_Trail", {{"quest_group", "301"}}},
        {"Complete_vq_quest", {{"quest_group", "401"}}},
        {"Change_Character", {{"avatar_id", "12"}}},
        {"Upgrade_Inven", {{"cost_id", "4001"}, {"cost_cnt", "150"}}},
        {"Click_Guide", {{"guide_index", "3"}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the sink before each case, so that the comparison sees this case's events alone.
    device::Services::Reset();
    c.act(Analytics());
    EXPECT_EQ(Raised(), c.expected);
  }
}

TEST_F(AdBrixManagerTest, TheQuizAnswerCountsTheRightAnswers) {
  // The result is the number of ones in exactly two answers: "0;1;" gives 1, and "0;0;" gives 0,
  // which is still reported. Three answers, an empty text or none at all raise no event, shown by
  // a missing expectation.
  const std::pair<std::optional<std::string>, std::optional<std::string>> answers[] = {{"0;0;", "0"},
                                                                                       {"1;0;", "1"},
                                                                                       {"0;1;", "1"},
                                                                                       {"1;1;", "2"},
                                                                                       {"1;1;1;", std::nullopt},
                                                                                       {"", std::nullopt},
                                                                                       {std::nullopt, std::nullopt}};
  for (const auto& [answer, expected] : answers) {
    SCOPED_TRACE(answer.value_or("<none>"));
    device::Services::Reset();
    Analytics().SendQuestManQuiz(5, answer);
    const Events wanted = expected ? Events{{"QuestMan_Quiz", {{"correct_answer", *expected}}}} : Events{};
    EXPECT_EQ(Raised(), wanted);
  }
  device::Services::Reset();
  // The spot changes the event's name while the counting stays the same.
  Analytics().SendQuestManQuiz(18, "1;0;");
  EXPECT_EQ(Raised(), (Events{{"QuestMan_Bank_Quiz", {{"correct_answer", "1"}}}}));
}

TEST_F(AdBrixManagerTest, TheLuckyBoxRaisesOnlyGiftsOfItsTablesWithACount) {
  // Only the first gift qualifies. The others fail on one point each: a gain of 0, an id missing
  // from the item table, a result that is neither item nor goods, and an empty pointer, which has
  // to be skipped without being read.
  const std::vector<Gift> gifts = Gifts(ItemGift(10009, 3), GoodsGift(4000, 0), ItemGift(55555, 4),
                                        std::make_unique<Shared::AvatarExpResult>(), Gift());
  Analytics().SendRewardLuckyBox(gifts, 20);
  // The same gifts at spot 21 add nothing, so the place has to be a known one as well.
  Analytics().SendRewardLuckyBox(gifts, 21);
  EXPECT_EQ(Raised(), (Events{{"Reward_LuckyBox_Bank", {{"item_id", "10009"}, {"item_cnt", "3"}}}}));
}

TEST_F(AdBrixManagerTest, OnceADayEventsFollowTheLocalDate) {
  auto& analytics = Analytics();
  // Pairs the plain event with its once-a-day form, so every visit shows both the one that repeats
  // and the one that is held back.
  const auto enterBank = [&] {
    analytics.CallCustomEvent("Enter_To_Bank");
    analytics.SendEnterBankUniq();
  };
  // The clock starts at 21:00 local time on the 10th, so the two-hour step that follows stays
  // within the same day.
  enterBank();
  engine.clock().Advance(2 * 3600);  // 23:00 local
  enterBank();
  EXPECT_EQ(Raised(), (Events{{"Enter_To_Bank", {}}, {"Enter_To_Bank_Uniq", {}}, {"Enter_To_Bank", {}}}));
  EXPECT_EQ(Marker("Enter_To_Bank_Uniq"), "05/10/2026 00:00:00");

  device::Services::Reset();
  engine.clock().Advance(3600);  // local midnight; UTC is still on the 10th
  enterBank();
  EXPECT_EQ(Raised(), (Events{{"Enter_To_Bank", {}}, {"Enter_To_Bank_Uniq", {}}}));
  // The marker holds the local date with the time set to midnight. Had it followed UTC, the date
  // would not have changed yet and this visit would have raised only the plain event.
  EXPECT_EQ(Marker("Enter_To_Bank_Uniq"), "05/11/2026 00:00:00");

  // A marker in any other form (another culture) lets the event through once.
  device::Services::Reset();
  // It names the current day, yet the text does not match the form the manager writes. The first
  // call therefore raises the event and rewrites the marker, which silences the second.
  prefs::PlayerPrefs::SetString("Enter_To_Bank_Uniq", "11.05.2026 00:00:00");
  analytics.SendEnterBankUniq();
  analytics.SendEnterBankUniq();
  EXPECT_EQ(Raised(), (Events{{"Enter_To_Bank_Uniq", {}}}));
}

TEST_F(AdBrixManagerTest, BannerAndGuideMarkersAreKeptPerId) {
  auto& analytics = Analytics();
  // Banner 3 comes back after 5 to show that a click on another banner does not reset its marker:
  // the third round raises the plain event only.
  for (std::int32_t banner : {3, 5, 3}) {
    analytics.SendClickBanner(banner);
    analytics.SendClickBannerOnce(banner);
  }
  analytics.SendClickGuideOnce(3);
  EXPECT_EQ(Raised(), (Events{{"Click_Bank_Banner", {{"banner_id", "3"}}},
                              {"Click_Bank_Banner_Uniq", {{"banner_id", "3"}}},
                              {"Click_Bank_Banner", {{"banner_id", "5"}}},
                              {"Click_Bank_Banner_Uniq", {{"banner_id", "5"}}},
                              {"Click_Bank_Banner", {{"banner_id", "3"}}},
                              {"Click_Guide_Uniq", {{"guide_index", "3"}}}}));
  for (const char* key : {"Click_Bank_Banner_Uniq_3", "Click_Bank_Banner_Uniq_5", "Click_Guide_Uniq_3"}) {
    EXPECT_EQ(Marker(key), "05/10/2026 00:00:00") << key;
  }
  // The id is part of the key. A marker under the bare name would make one banner silence all the
  // others.
  EXPECT_FALSE(prefs::PlayerPrefs::HasKey("Click_Bank_Banner_Uniq"));
}

TEST_F(AdBrixManagerTest, ADevelopmentRunRaisesAndStoresNothing) {
  // This platform counts as a development run, which CheckPlatform reports as false.
  engine::Application::set_platform(engine::RuntimePlatform::WindowsEditor);
  auto& analytics = Analytics();
  EXPECT_FALSE(analytics.CheckPlatform());
  analytics.SendStartGame();
  analytics.SendClickBanner(3);
  analytics.SendClickBannerOnce(3);
  analytics.SendClickGuideOnce(1);
  analytics.SendBlessTemple(16, 10000, 1);
  analytics.SendRewardLuckyBox(Gifts(ItemGift(10009, 3)), 20);
  analytics.SendFriendClickHUD();
  EXPECT_TRUE(Raised().empty());
  // Markers matter as much as events here: one written during a development run could hold back
  // the real event later the same day.
  for (const char* key : {"Count_Click_Start_Uniq", "Click_Bank_Banner_Uniq_3", "Click_Guide_Uniq_1"}) {
    EXPECT_FALSE(prefs::PlayerPrefs::HasKey(key)) << key;
  }
  // The events feature code raises directly have no such check.
  analytics.CallCustomEvent("Teleport_To_Bank");
  analytics.CallSignUpEvent("newcomer");
  EXPECT_EQ(Raised(), (Events{{"Teleport_To_Bank", {}}}));
  // Sign-ups are recorded in a list of their own, which is why the events above show only the
  // teleport.
  EXPECT_EQ(device::Services::Headless().analytics.sign_ups(), std::vector<std::string>{"newcomer"});

  // Not every editor is a development platform: the Linux one passes the check like Android does.
  for (auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::LinuxEditor}) {
    engine::Application::set_platform(platform);
    EXPECT_TRUE(analytics.CheckPlatform());
  }
  // The same call was made earlier on the blocked platform. It raises its event now because that
  // call left no marker behind.
  analytics.SendStartGame();
  // Looks at the last entry because the teleport event is still in the sink.
  EXPECT_EQ(Raised().back(), (device::HeadlessAnalyticsSink::Entry{"Count_Click_Start_Uniq", {}}));
}

}  // namespace
}  // namespace zarvo::vrell::GameManager
