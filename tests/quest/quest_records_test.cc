// The player's quest records as the quest replies and pushes fill them, and
// the HUD's quest red dot they light.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/engine.h"
#include "src/core/singleton.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/session_messages.h"
#include "src/world/game_state_world.h"

namespace zarvo::vrell {
namespace {

using Player::PlayerData;

// Builds a record at step 1. In these tests state 0 is still open, 1 waits for its reward and
// lights the red dot, and 2 is already claimed.
Shared::Quest_Data Quest(std::int32_t group, std::uint8_t state, std::int32_t progress = 0) {
  Shared::Quest_Data quest;
  quest.group_id = group;
  quest.continue_num = 1;
  quest.progress_value = progress;
  quest.state = state;
  return quest;
}

Shared::Quest_TrailData Trail(std::int32_t group, std::uint8_t state) {
  Shared::Quest_TrailData trail;
  trail.group_id = group;
  trail.state = state;
  return trail;
}

// Runs the player's records with an engine but no UI scene: the red-dot callback, which the HUD
// would otherwise receive, writes into a field of the fixture.
class QuestRecordsTest : public ::testing::Test {
 protected:
  QuestRecordsTest() : player(PlayerData::Instance()) {
    player.setQuestReddot = [this](bool on) { dot = on; };
  }
  // This body runs before the members are destroyed, so the singletons are released while the
  // engine and the field behind the red-dot callback still exist.
  ~QuestRecordsTest() override { Util::SingletonRegistry::ReleaseAll(); }

  // Returns the groups in the container's own order, so a comparison checks the order as well as
  // the content.
  template <class TDic>
  static std::vector<std::int32_t> Groups(const TDic& dic) {
    std::vector<std::int32_t> groups;
    for (const auto& [group, record] : dic) groups.push_back(group);
    return groups;
  }

  engine::Engine engine;
  PlayerData& player;
  // Empty until the callback has run once, which keeps "not refreshed yet" apart from "refreshed
  // and off".
  std::optional<bool> dot;
};

TEST_F(QuestRecordsTest, AQuestReplyKeepsNormalGroupsUpTo100InItsOrderALaterRecordWinning) {
  Shared::Quest_InfoAck ack;
  // Group 101 is over the limit and dropped, while 100 is the last one kept. The second record of
  // group 5 replaces the first but keeps its place, so the order is 5, 100 and the progress 4.
  ack.data = std::vector{Quest(5, 0, 1), Quest(101, 0), Quest(100, 0), Quest(5, 0, 4)};
  ack.trail = std::vector{Trail(102, 0), Trail(7, 0)};
  // The bank's quests have a map of their own, to which the limit of 100 does not apply.
  ack.vqhalwynbank_daily = std::vector{Quest(300, 0)};
  ack.daily_init_date = engine::DateTime(2026, 12, 27, 0, 0, 0, 0, engine::DateTimeKind::Utc);
  player.UpdateAllQuest(&ack);
  EXPECT_EQ(Groups(player._quest_dic), (std::vector<std::int32_t>{5, 100}));
  EXPECT_EQ(player._quest_dic.at(5).progress_value, 4) << "the later record of group 5";
  EXPECT_EQ(Groups(player._trail_dic), (std::vector<std::int32_t>{102, 7})) << "trails have no group limit";
  EXPECT_EQ(Groups(player._VQ_quest_dic), (std::vector<std::int32_t>{300}));
  EXPECT_EQ(player.daily_init_date, ack.daily_init_date);

  // A reply is a replace: what it no longer lists is gone; no reply changes nothing.
  Shared::Quest_InfoAck next;
  next.data = std::vector{Quest(100, 1)};
  player.UpdateAllQuest(&next);
  // Comes after a real reply on purpose: if null were treated as an empty reply, group 100 would
  // be gone below.
  player.UpdateAllQuest(nullptr);
  EXPECT_EQ(Groups(player._quest_dic), (std::vector<std::int32_t>{100}));
  EXPECT_TRUE(player._trail_dic.empty()) << "an absent list counts as empty";
}

TEST_F(QuestRecordsTest, SingleRecordsReplaceHeldGroupsOnlyAndTheRedDotFollowsEveryKind) {
  Shared::Quest_InfoAck ack;
  ack.data = std::vector{Quest(5, 0)};
  ack.trail = std::vector{Trail(7, 0)};
  ack.vqhalwynbank_daily = std::vector{Quest(300, 2)};
  player.UpdateAllQuest(&ack);
  // Groups 6 and 8 are not held. Both carry state 1, so had they been added they would also have
  // lit the dot checked below.
  player.UpdateQuest(Quest(6, 1));
  player.UpdateTrail(Trail(8, 1));
  EXPECT_EQ(Groups(player._quest_dic), (std::vector<std::int32_t>{5})) << "an unknown group is not added";
  EXPECT_EQ(Groups(player._trail_dic), (std::vector<std::int32_t>{7}));
  player.UpdateQuestReddot();
  EXPECT_EQ(dot, false) << "nothing waits for its reward";

  // A trail alone lights the dot; with a normal quest too it stays on until both are claimed.
  player.UpdateTrail(Trail(7, 1));
  player.UpdateQuestReddot();
  EXPECT_EQ(dot, true);
  player.UpdateQuest(Quest(5, 1));
  player.UpdateTrail(Trail(7, 2));
  player.UpdateQuestReddot();
  EXPECT_EQ(dot, true) << "the normal quest still waits";
  player.UpdateQuest(Quest(5, 2));
  player.UpdateQuestReddot();
  EXPECT_EQ(dot, false);
  // The normal quest and the trail are both claimed by now, so only the bank's record can turn the
  // dot on again.
  player.UpdateVQQuest(Quest(300, 1));
  player.UpdateQuestReddot();
  EXPECT_EQ(dot, true) << "and so does the bank's daily quest";
}

TEST_F(QuestRecordsTest, TheEventStepsAreThoseOfTheCurrentGroupByStepAndAnEmptyListKeepsThem) {
  // The group comes first, because the steps that follow are filtered by the current group.
  player.SetEventQuestGroup(7);
  // Group 9 is dropped. Group 7 gives step 2 and then step 1 twice, where the later item with
  // state 2 wins, so two steps remain.
  player.SetEventQuestData(std::vector<Shared::QuestEventItem_Data>{{9, 1, 0, 0}, {7, 2, 0, 0}, {7, 1, 0, 0}, {7, 1, 1, 2}});
  ASSERT_EQ(player._dic_quest_event_datas.size(), 2u);
  EXPECT_EQ(player._dic_quest_event_datas.at(1).state, 2) << "the later item of step 1";
  EXPECT_EQ(player._dic_quest_event_datas.at(2).group_id, 7);
  player.SetEventQuestData(std::vector<Shared::QuestEventItem_Data>{});
  player.SetEventQuestData(std::nullopt);
  EXPECT_EQ(player._dic_quest_event_datas.size(), 2u);
}

TEST_F(QuestRecordsTest, AWorldLoginForgetsThePreviousAccountsQuestsAndQuestMen) {
  Shared::Quest_InfoAck ack;
  ack.data = std::vector{Quest(5, 1)};
  ack.trail = std::vector{Trail(7, 1)};
  ack.vqhalwynbank_daily = std::vector{Quest(300, 1)};
  ack.daily_init_date = engine::DateTime(2026, 12, 27, 0, 0, 0, 0, engine::DateTimeKind::Utc);
  player.UpdateAllQuest(&ack);
  player.SetEventQuestGroup(7);
  player.SetEventQuestData(std::vector<Shared::QuestEventItem_Data>{{7, 1, 0, 0}});
  // The quest-men are held in another singleton than the quests, so a login has to clear both.
  Data::GameDatas::Instance()._dic_QuestMan[1] = Shared::QuestMan_Data();

  // A default login reply carries no quest data, so whatever is left afterwards could only come
  // from the account before.
  player.SetPlayerData(Shared::Player_LoginAck());
  EXPECT_TRUE(player._quest_dic.empty());
  EXPECT_TRUE(player._trail_dic.empty());
  EXPECT_TRUE(player._VQ_quest_dic.empty()) << "the bank's quests are the previous account's too";
  EXPECT_TRUE(player._dic_quest_event_datas.empty());
  EXPECT_EQ(player._eventQuestGroup, 0);
  EXPECT_EQ(player.daily_init_date, engine::DateTime());
  EXPECT_TRUE(Data::GameDatas::Instance()._dic_QuestMan.empty());
  EXPECT_FALSE(player.HasQuestReward());
}

TEST_F(QuestRecordsTest, TheBankNotificationSetsAHeldBankQuestsStateAndAlwaysRefreshesTheRedDot) {
  // Put into the map directly, since the handler changes only groups that are already held.
  player._VQ_quest_dic.insert_or_assign(80, Quest(80, 0));
  Shared::VqHalwynBank_DailyQuest_Noti noti;
  noti.groupid = 80;
  noti.state = 1;
  GameManager::GameStateWorld::OnVqHalwynBank_DailyQuest_Noti(noti);
  EXPECT_EQ(player._VQ_quest_dic.at(80).state, 1);
  EXPECT_EQ(dot, true);
  noti.state = 2;
  GameManager::GameStateWorld::OnVqHalwynBank_DailyQuest_Noti(noti);
  EXPECT_EQ(player._VQ_quest_dic.at(80).state, 2);
  EXPECT_EQ(dot, false);
  // A group the player does not hold changes nothing but the dot.
  player._trail_dic.insert_or_assign(50, Trail(50, 1));
  noti.groupid = 81;
  GameManager::GameStateWorld::OnVqHalwynBank_DailyQuest_Noti(noti);
  EXPECT_FALSE(player._VQ_quest_dic.contains(81));
  EXPECT_EQ(dot, true);
}

}  // namespace
}  // namespace zarvo::vrell
