// The quest book's tabs, rows and countdown, filled from the player data.
#include <gtest/gtest.h>

#include <string>

#include "src/data/player_data.h"
#include "src/quest/ui_quest_main.h"
#include "tests/quest/quest_screens_fixture.h"

namespace zarvo::vrell {
namespace {

using Player::PlayerData;
using Ui::Common::QuestMainScrollItem;
using Ui::Common::QuestTrailScrollItem;
using Ui::Common::UIQuestMain;

constexpr std::int32_t kDaily = devserver::DevQuests::kDailyGroup;  // a count of 5
constexpr std::int32_t kTrail = devserver::DevQuests::kTrailGroup;

// Each test puts quests or trails into the player data, opens the book and reads the rows that its
// lists show.
class QuestBookTest : public testing::QuestScreensTest {
 protected:
  // OpenUI fills the book from the player data, so the data has to be in place before the call.
  // Calling it again refreshes a book that is already open.
  UIQuestMain& Open() {
    auto* book = root->UiOpen<UIQuestMain>(Common::Ui_Type::Ui_QuestMain);
    book->OpenUI();
    return *book;
  }
  template <class TRow>
  static std::vector<TRow*> ShownRows(Ui::Common::CustomScrollRect& list) {
    std::vector<TRow*> rows;
    // The list can hold empty slots and hidden rows, and both are skipped. The rows come back in
    // the order of the list's items.
    for (const auto& item : list.items()) {
      if (item && item->activeSelf()) rows.push_back(item->GetComponent<TRow>());
    }
    return rows;
  }
};

// State 0 is in progress, 1 has a reward to take and 2 is complete. Only state 1 makes the button
// clickable and lights the tab's red dot.
TEST_F(QuestBookTest, ANormalRowShowsItsProgressAndButtonByState) {
  struct Case {
    std::uint8_t state;
    const char* progress;
    bool button;
    bool clickable;
    bool inProgressLabel;
  };
  const Case cases[] = {
      {0, "(2/5)", false, false, true},
      {1, "(2/5)", true, true, false},
      {2, "(5/5)", true, false, false},  // complete: the count twice, whatever the progress says
  };
  for (const Case& c : cases) {
    // One record per round: the progress stays at 2 of 5 and only the state changes.
    PlayerData::Instance()._quest_dic.clear();
    PlayerData::Instance()._quest_dic.insert_or_assign(kDaily, Record(kDaily, 1, 2, c.state));
    UIQuestMain& book = Open();
    const auto rows = ShownRows<QuestMainScrollItem>(*book._Scroll);
    // The state is an 8-bit type, which a stream would print as a character, hence the int.
    ASSERT_EQ(rows.size(), 1u) << int(c.state);
    EXPECT_EQ(rows[0]->_txt_Progress->text(), c.progress) << int(c.state);
    EXPECT_EQ(rows[0]->_button_Reward->gameObject().activeSelf(), c.button) << int(c.state);
    // In state 0 the button is hidden, so whether it could be clicked means nothing there.
    if (c.button) {
      EXPECT_EQ(rows[0]->_button_Reward->interactable(), c.clickable) << int(c.state);
    }
    EXPECT_EQ(rows[0]->_txt_quest->gameObject().activeSelf(), c.inProgressLabel) << int(c.state);
    EXPECT_EQ(book._reddot_Day->activeSelf(), c.state == 1) << int(c.state);
  }
}

TEST_F(QuestBookTest, TheBankTabShowsOnlyForAKoreanServer) {
  // The country is read when the book opens, so each change is followed by a new Open. Another
  // country hides the tab, and going back to KR does not bring it back.
  PlayerData::Instance().local_info_data.str_server_Local_Country = "KR";
  EXPECT_TRUE(Open()._toggle_VQQuest->gameObject().activeSelf());
  PlayerData::Instance().local_info_data.str_server_Local_Country = "JP";
  EXPECT_FALSE(Open()._toggle_VQQuest->gameObject().activeSelf());
  // It stays hidden for as long as the screen exists.
  PlayerData::Instance().local_info_data.str_server_Local_Country = "KR";
  EXPECT_FALSE(Open()._toggle_VQQuest->gameObject().activeSelf());
}

TEST_F(QuestBookTest, TheCountdownRunsToTheNextUtcMidnight) {
  // One second before midnight, so the countdown starts at 1 and the short run below crosses into
  // the next day.
  engine.clock().SetUtcNow(engine::DateTime(2030, 5, 10, 23, 59, 59, 0, engine::DateTimeKind::Utc));
  UIQuestMain& book = Open();
  EXPECT_EQ(book._txt_Remain_Time->text(), "00D  00:00:01");
  // 7.25 hours are 7 hours and 15 minutes, and each part is padded to two digits.
  EXPECT_EQ(UIQuestMain::FormatRemain(engine::TimeSpan::FromHours(7.25) + engine::TimeSpan::FromSeconds(2)),
            "00D  07:15:02");
  // Past midnight the quest day is over and the book closes itself.
  Run(1.5f);
  EXPECT_FALSE(book.gameObject().activeSelf());
}

TEST_F(QuestBookTest, ATrailWithoutItsQuestRowIsLeftOutAndTheOthersShowTheirState) {
  auto& trails = PlayerData::Instance()._trail_dic;
  trails.insert_or_assign(kTrail, Trail(kTrail, 1));
  // A trail is shown with data from its quest row, so one without a row cannot be drawn and must
  // not leave a blank item either.
  trails.insert_or_assign(999, Trail(999, 1));  // no row in the quest table
  UIQuestMain& book = Open();
  // The trail list belongs to a tab that is not open at first, so the tab is switched on before
  // its rows are read.
  book._toggle_Trail->set_isOn(true);
  const auto rows = ShownRows<QuestTrailScrollItem>(*book._trail_Scroll);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->_current_Trail_Data.group_id, kTrail);
  // State 1 means that the reward can be taken: the button replaces the label and the tab's red
  // dot is lit.
  EXPECT_TRUE(rows[0]->_btn_Get->gameObject().activeSelf());
  EXPECT_TRUE(rows[0]->_btn_Get->interactable());
  EXPECT_FALSE(rows[0]->_txt_trail->gameObject().activeSelf());
  EXPECT_TRUE(book._reddot_Trail->activeSelf());
  EXPECT_FALSE(book._Scroll->gameObject().activeSelf()) << "only the open tab's list shows";
}

TEST_F(QuestBookTest, ATrailRewardOfKindsThePlayerDataDoesNotListShowsNoPopup) {
  QuestTrailScrollItem* row = nullptr;
  PlayerData::Instance()._trail_dic.insert_or_assign(kTrail, Trail(kTrail, 1));
  UIQuestMain& book = Open();
  book._toggle_Trail->set_isOn(true);
  // If no row is shown, at throws and the test fails here instead of reading past the end.
  row = ShownRows<QuestTrailScrollItem>(*book._trail_Scroll).at(0);
  std::vector<std::unique_ptr<Shared::GiftResultBase>> results;
  // The result list is not empty, but its one entry is of a kind that adds nothing to the row's
  // reward items. The popup depends on those items, not on the number of results.
  results.push_back(std::make_unique<Shared::HouseObjectResult>());
  row->UpdateGiftResult(results);
  EXPECT_TRUE(row->_reward_Items.empty());
  EXPECT_FALSE(root->UiIsOpen(Common::Ui_Type::Ui_PopReward));
}

}  // namespace
}  // namespace zarvo::vrell
