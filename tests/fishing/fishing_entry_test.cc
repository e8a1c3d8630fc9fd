// The seat at a fishing spot: the rules checked before the enter request,
// in order, each with its own message, and the player-data operations they
// and the fishing hole screen read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/date_time.h"
#include "platform/engine/engine.h"
#include "src/core/singleton.h"
#include "src/data/client_table.h"
#include "src/data/config_data.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/world_system_fishing_spot.h"
#include "src/net/messages/session_messages.h"

namespace zarvo::vrell::World {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using Player::PlayerData;

// Noon leaves room on both sides: two hours earlier is still the same day, while AddDays(-1) is
// clearly the day before.
const DateTime kNow(2026, 1, 10, 12, 0, 0, 0, DateTimeKind::Utc);

// Sets up the smallest state the entry rules read: a fixed clock, a daily limit of 10 games, one
// fish that takes 2 units of storage, and a bag of 10. Each test then adds its own contest, closed
// season and player records through the helpers or directly on PlayerData.
class FishingEntryTest : public ::testing::Test {
 protected:
  FishingEntryTest() {
    engine.clock().SetUtcNow(kNow);
    auto& registry = *Table::TableMgr::Instance().game_table_mgr;
    Shared::ConfigTableInfo config;
    config.spec.emplace().fishing_max_cnt = 10;
    registry.AddTable_ForClient(std::make_shared<Table::ConfigTable>(std::move(config)));
    Shared::ItemTableInfo items;
    items.rows = std::vector<Shared::item_spec>{{20001, "", "", Shared::eItemType::Fish, 0, 2}};
    registry.AddTable_ForClient(std::make_shared<Table::ItemTable>(std::move(items)));
    // ClosedSeason() writes into this object, so it has to exist before a test calls it.
    Table::TableMgr::Instance().configData = std::make_shared<Data::ConfigData>();
    PlayerData::Instance().inventory_Size = 10;
  }
  // The destructor body runs before the members are destroyed, so the singletons are released
  // while the engine still exists. It also means the next test starts with fresh player data and
  // tables.
  ~FishingEntryTest() override { Util::SingletonRegistry::ReleaseAll(); }

  // A contest row (id 7) running from `start` to `end`.
  static void Contest(DateTime start, DateTime end) {
    Shared::EventInfoTableInfo events;
    Shared::event_info_spec row;
    row.id = 7;
    // These are the buildings that belong to the contest: 27 and 31. The tests use 22, 23 and 28
    // as buildings outside it.
    row.value = std::vector<std::int32_t>{27, 31};
    row.event_type = Shared::eEventType::FishingContest;
    row.start_at = start;
    row.end_at = end;
    events.rows = std::vector{row};
    // Adding the table again takes the place of the earlier one, so a test can call Contest()
    // repeatedly and only the last period counts.
    Table::TableMgr::Instance().game_table_mgr->AddTable_ForClient(
        std::make_shared<Table::Event_InfoTable>(std::move(events)));
  }
  static void ClosedSeason(DateTime start, DateTime end) {
    // The dates are changed in place on the shared config and stay until the next call, so each
    // case has to set them anew.
    Table::TableMgr::Instance().configData->timeWinterFishingBlockStart = start;
    Table::TableMgr::Instance().configData->timeWinterFishingBlockEnd = end;
  }

  engine::Engine engine;
};

TEST_F(FishingEntryTest, TheRulesInOrderTheFirstFailingOneWins) {
  const DateTime before = kNow.AddDays(-1);
  const DateTime after = kNow.AddDays(1);
  struct Case {
    const char* name;
    std::uint32_t building;
    bool contest;             // the contest runs now
    bool ticket;
    DateTime season_end;      // the closed season runs from before to this
    std::uint16_t today_22;   // games today at hole 22
    std::uint16_t today_23;
    std::int64_t fish_held;   // storage 2 each, against a bag of 10
    // Which rules pass: tournament, count, bag.
    bool tournament, count, bag;
  };
  // The expected values follow from the fixture's numbers. Games of 4 + 6 reach the limit of 10
  // and fail, while 4 + 5 = 9 pass. Five fish at 2 units fill the bag of 10 and fail. The closed
  // season includes its last instant, so an end at kNow still closes and an end one tick earlier
  // does not. Holes 22 and 23 are no contest buildings, so neither the contest nor the season
  // touches them.
  const Case cases[] = {
      {"east hole in the closed season", 22, false, false, after, 0, 0, 0, true, true, true},
      {"west hole during the contest without ticket", 23, true, false, after, 0, 0, 0, true, true, true},
      {"cat hole, contest, no ticket", 27, true, false, before, 0, 0, 0, false, true, true},
      {"ice hole, contest, ticket, closed season ignored", 31, true, true, after, 0, 0, 0, true, true, true},
      {"cat hole in the closed season", 27, false, false, after, 0, 0, 0, false, true, true},
      {"closed season ending now still closes", 31, false, false, kNow, 0, 0, 0, false, true, true},
      {"a tick after the closed season", 31, false, false, kNow.AddTicks(-1), 0, 0, 0, true, true, true},
      {"4 + 6 today against 10", 22, false, false, before, 4, 6, 0, true, false, true},
      {"4 + 5 today", 22, false, false, before, 4, 5, 0, true, true, true},
      {"a full bag", 22, false, false, before, 0, 0, 5, true, true, false},
      {"ticket missing and bag full: only the ticket", 27, true, false, before, 0, 0, 5, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case without a contest still has a row, but one that starts tomorrow. The rule must
    // therefore judge by the dates and not by whether a row exists.
    Contest(c.contest ? before : after, c.contest ? after : after.AddDays(1));
    ClosedSeason(before, c.season_end);
    PlayerData& player = PlayerData::Instance();
    // The player data lives on from case to case, so a ticket from an earlier one has to be
    // removed before this case decides.
    player.event_state.clear();
    // The ticket is stored under 7, the id of the contest row, which ties it to that contest.
    if (c.ticket) player.event_state[7] = Shared::EventStateData(Shared::eEventStateType::FishingContestTicket, kNow, 31, 27);
    // Hole 24 matters in the "4 + 5 today" case: if yesterday's 9 games were added, the total
    // would be 18 instead of 9 and the count rule would fail.
    player.fishing_state = {{22, Shared::Fishing_StateData(1, c.today_22, kNow.AddHours(-2))},
                            {23, Shared::Fishing_StateData(2, c.today_23, kNow)},
                            {24, Shared::Fishing_StateData(3, 9, kNow.AddDays(-1))}};  // yesterday counts nothing
    player.items.clear();
    if (c.fish_held > 0) player.items.emplace(20001, Shared::ItemData(20001, c.fish_held));

    // Each rule is called on its own, so a case that breaks two of them shows false for both, as
    // the last one does.
    EXPECT_EQ(WorldSystem_FishingSpot::CheckFishTournament(c.building), c.tournament);
    EXPECT_EQ(WorldSystem_FishingSpot::CheckMaximumCount(), c.count);
    EXPECT_EQ(WorldSystem_FishingSpot::CheckAvailabilityInventory(), c.bag);
    // Without a hub connection nothing goes out, whatever the rules say; a
    // failing rule stops before the send.
    EXPECT_FALSE(WorldSystem_FishingSpot().SendFishEnter(2201, c.building));
  }
}

TEST_F(FishingEntryTest, TheContestPeriodIncludesItsEndAndNotATickBeforeItsStart) {
  PlayerData& player = PlayerData::Instance();
  // The contest ends at exactly the current time and still counts as running; its id is then the
  // row's 7.
  Contest(kNow.AddDays(-2), kNow);
  EXPECT_TRUE(player.GetEventPeriod(Shared::eEventType::FishingContest));
  EXPECT_EQ(player.GetFishingContestID(), 7u);
  Contest(kNow.AddTicks(1), kNow.AddDays(1));
  EXPECT_FALSE(player.GetEventPeriod(Shared::eEventType::FishingContest));
  // An id of 0 stands for no running contest.
  EXPECT_EQ(player.GetFishingContestID(), 0u);

  // Two running rows: the first in table order, whatever the ids.
  Shared::EventInfoTableInfo events;
  // The larger id comes first, so choosing the smallest id would give 3 and fail; the expected 9
  // is simply the first matching row.
  std::vector<Shared::event_info_spec> rows(2);
  rows[0].id = 9;
  rows[1].id = 3;
  for (auto& row : rows) {
    row.event_type = Shared::eEventType::FishingContest;
    row.start_at = kNow.AddDays(-1);
    row.end_at = kNow.AddDays(1);
  }
  events.rows = rows;
  Table::TableMgr::Instance().game_table_mgr->AddTable_ForClient(
      std::make_shared<Table::Event_InfoTable>(std::move(events)));
  EXPECT_EQ(player.GetFishingContestID(), 9u);
}

// A contest building stays one after its contest: the dates play no part.
TEST_F(FishingEntryTest, ABuildingListedOnlyInAFinishedContestIsStillAContestBuilding) {
  const PlayerData& player = PlayerData::Instance();
  Contest(kNow.AddDays(-9), kNow.AddDays(-2));
  // Makes sure the contest is really over; otherwise the cases below would not show that the dates
  // are ignored.
  ASSERT_FALSE(player.GetEventPeriod(Shared::eEventType::FishingContest));
  struct Case {
    Shared::eEventType type;
    std::int32_t building;
    bool listed;
  };
  // Both the event type and the building have to match. Building 31 is in the contest's list, yet
  // it is not found under another type, and 28 is in no list.
  for (const Case& c : {Case{Shared::eEventType::FishingContest, 31, true},
                        Case{Shared::eEventType::FishingContest, 27, true},
                        Case{Shared::eEventType::FishingContest, 28, false},
                        Case{Shared::eEventType::WinterFishing, 31, false},
                        Case{Shared::eEventType::None, 31, false}}) {
    EXPECT_EQ(player.CheckEventBuilindID(c.type, c.building), c.listed)
        << static_cast<int>(c.type) << " " << c.building;
  }
}

TEST_F(FishingEntryTest, PlayerFishingRecords) {
  PlayerData& player = PlayerData::Instance();
  player.AddFishingCount(22, Shared::Fishing_StateData(5, 1, kNow));
  // A second record for the same hole replaces the first: the count becomes 2, not 1 + 2 = 3, and
  // the newer fishing id stays.
  player.AddFishingCount(22, Shared::Fishing_StateData(6, 2, kNow));
  ASSERT_EQ(player.fishing_state.size(), 1u);
  EXPECT_EQ(player.fishing_state.at(22).fishing_cnt, 2);
  EXPECT_EQ(player.fishing_state.at(22).fishing_id, 6u);

  player.UpdateItem_Remains(10009, 4);
  // The number given is what remains, not a change, so after 4 and then 1 the player holds 1.
  player.UpdateItem_Remains(10009, 1);
  EXPECT_EQ(player.items.at(10009).count, 1);

  // With no achievement set the answer is false, and a record with value 0 does not change that;
  // only the 1 below does.
  EXPECT_FALSE(player.GetFishGodAchievement());
  player.SetAchievementData(Shared::AchievementData{0, kNow});
  EXPECT_FALSE(player.GetFishGodAchievement());
  player.SetAchievementData(Shared::AchievementData{1, kNow});
  EXPECT_TRUE(player.GetFishGodAchievement());
}

TEST_F(FishingEntryTest, ASecondAccountStartsWithoutTheFirstOnesFishBookAndTickets) {
  PlayerData& player = PlayerData::Instance();
  Shared::Player_LoginAck first;
  first.fish_book = std::set<std::uint32_t>{20001};
  first.event_state = std::map<std::int32_t, Shared::EventStateData>{
      {7, Shared::EventStateData(Shared::eEventStateType::FishingContestTicket, kNow, 31, 27)}};
  // Two rewards go in and one is kept: the WinterFishing one. The FishingContest reward under 8
  // must not show up in the player's records.
  first.event_reward = std::map<std::int32_t, Shared::Event_RewardData>{
      {7, Shared::Event_RewardData(Shared::eEventRewardType::WinterFishing, 1, kNow)},
      {8, Shared::Event_RewardData(Shared::eEventRewardType::FishingContest, 1, kNow)}};
  player.SetPlayerData(first);
  EXPECT_EQ(player.fish_book.size(), 1u);
  EXPECT_TRUE(player.event_state.contains(7));
  // The free-hook record under the key the contest screen uses as well.
  ASSERT_EQ(player.event_reward.size(), 1u);
  EXPECT_TRUE(player.event_reward.contains(PlayerData::FreeHookKey()));

  // The second reply sets none of these fields. A missing field has to empty the record, since
  // keeping the old one would hand the first account's data to the second.
  player.SetPlayerData(Shared::Player_LoginAck());
  EXPECT_TRUE(player.fish_book.empty());
  EXPECT_TRUE(player.event_state.empty());
  EXPECT_TRUE(player.event_reward.empty());
}

}  // namespace
}  // namespace zarvo::vrell::World
