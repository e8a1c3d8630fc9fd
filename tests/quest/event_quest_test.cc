// The identity-card event quest's screens, filled from the stored steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/replies.h"
#include "src/data/player_data.h"
#include "src/net/net_protocol_mgr.h"
#include "src/quest/ui_quest_event.h"
#include "src/quest/ui_quest_event_list.h"
#include "tests/quest/quest_screens_fixture.h"

namespace zarvo::vrell {
namespace {

using Player::PlayerData;
using Ui::UiQuestEvent;

constexpr std::int16_t kMail = 14;
constexpr std::int16_t kPass = 15;
constexpr std::int16_t kCounted = 3;

// The quest table has three steps in group 7 that need 1, 5 and 1. A test stores the player's
// steps, opens the screen and looks at the rows built from them.
class EventQuestTest : public testing::QuestScreensTest {
 protected:
  EventQuestTest() {
    // The third argument is the count a step needs, and the last one its kind. The rows and the
    // group are set before a screen opens, because the screens look the steps up there.
    SetQuestRows({Row(7, 1, 1, "E_Mail", kMail), Row(7, 2, 5, "E_Count", kCounted), Row(7, 3, 1, "E_Pass", kPass)});
    PlayerData::Instance().SetEventQuestGroup(7);
  }
  // Each item is group, step, progress and state. The stored steps are cleared first, so only
  // those passed here remain. A screen that is already open shows them after OnRefreshUiData.
  static void Steps(std::vector<Shared::QuestEventItem_Data> steps) {
    PlayerData::Instance()._dic_quest_event_datas.clear();
    PlayerData::Instance().SetEventQuestData(steps);
  }
  UiQuestEvent& Open() { return *root->UiOpen<UiQuestEvent>(Common::Ui_Type::Ui_Event_Quest); }
  static bool CardButton(const UiQuestEvent& screen) { return screen._btnGet->gameObject().activeSelf(); }
};

// The two answers come from different places. The row's check follows the player's own mail state,
// while the card's button follows the stored step, whose state is still 0 here.
TEST_F(EventQuestTest, ACertifiedMailStepIsCheckedButTheCardWaitsForTheServer) {
  PlayerData::Instance().auth_mailState = Shared::eAuthState::Complete;
  Steps({{7, 1, 0, 0}, {7, 2, 5, 2}});
  UiQuestEvent& screen = Open();
  ASSERT_EQ(screen._listRaws.size(), 2u);
  const UiQuestEvent_RawN& mail = *screen._listRaws[0];
  EXPECT_TRUE(mail._btnComplete->gameObject().activeSelf());
  EXPECT_FALSE(mail._btnAction->gameObject().activeSelf());
  EXPECT_TRUE(mail._checkOn->activeSelf());
  EXPECT_FALSE(mail._txtValue->gameObject().activeSelf());
  EXPECT_FALSE(CardButton(screen));
  EXPECT_TRUE(screen._objGetNone->activeSelf());
}

// A row whose certification reports success has the screen ask the server
// for the steps again, also after the rows were set up anew; a failed one
// asks nothing. The world hub is busy here, so what is asked is kept for its
// turn.
TEST_F(EventQuestTest, ARowsCertifiedMailAsksForTheStepsAgain) {
  Steps({{7, 1, 0, 0}, {7, 2, 1, 0}});
  UiQuestEvent& screen = Open();
  auto& net = net::NetProtocolMgr::Instance();
  // Keeps requests waiting instead of sending them, so that they can be counted.
  net.Mute = true;
  UiQuestEvent_RawN& mail = *screen._listRaws[0];
  mail.CallBack(false);
  EXPECT_EQ(net.WaitingSends(), 0u);
  // Sets the rows up anew while the test holds on to the same row. Exactly one request afterwards
  // shows that the callback survives this and is not added twice.
  screen.OnRefreshUiData();
  mail.CallBack(true);
  EXPECT_EQ(net.WaitingSends(), 1u);
}

TEST_F(EventQuestTest, ACountedStepShowsItsProgressAndTheCardNeedsEveryStepComplete) {
  // The progress 3 comes from the stored step and the 5 from the quest table.
  Steps({{7, 1, 1, 2}, {7, 2, 3, 0}});
  UiQuestEvent& screen = Open();
  const UiQuestEvent_RawN& counted = *screen._listRaws[1];
  EXPECT_EQ(counted._txtValue->text(), "3/5");
  EXPECT_FALSE(counted._checkOn->activeSelf());
  EXPECT_FALSE(counted._btnAction->gameObject().activeSelf());
  EXPECT_FALSE(counted._btnComplete->gameObject().activeSelf());
  EXPECT_FALSE(CardButton(screen));

  // Both steps now have state 2, which is what brings up the card's button.
  Steps({{7, 1, 1, 2}, {7, 2, 5, 2}});
  screen.OnRefreshUiData();
  EXPECT_TRUE(CardButton(screen));
  // A group without any step has nothing finished to claim.
  PlayerData::Instance()._dic_quest_event_datas.clear();
  // A plain test that all steps are complete would hold for an empty list, so the empty group is a
  // case of its own.
  screen.OnRefreshUiData();
  EXPECT_FALSE(CardButton(screen));
}

TEST_F(EventQuestTest, MoreStepsThanRowsGetRowsAndFewerHideTheRest) {
  Steps({{7, 1, 0, 0}});
  UiQuestEvent& screen = Open();
  Steps({{7, 1, 0, 0}, {7, 2, 1, 0}, {7, 3, 0, 0}});
  screen.OnRefreshUiData();
  ASSERT_EQ(screen._listRaws.size(), 3u);
  EXPECT_EQ(screen._listRaws[2]->_txtTitle->text(), "E_Pass");
  // Rows are filled by position, not tied to a step: the first row changes from the mail step to
  // the count step, and the unused rows stay in the list but are hidden.
  Steps({{7, 2, 1, 0}});
  screen.OnRefreshUiData();
  EXPECT_EQ(screen._listRaws[0]->_txtTitle->text(), "E_Count");
  EXPECT_FALSE(screen._listRaws[1]->gameObject().activeSelf());
}

TEST_F(EventQuestTest, ThePeriodCountsDaysHoursAndMinutesToTheEndOnTheUtcClock) {
  using engine::TimeSpan;
  // Whole units only: the 59 seconds are dropped and do not round the minutes up.
  EXPECT_EQ(UiQuestEvent::PeriodArgs(TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(30) +
                                     TimeSpan::FromSeconds(59)),
            (std::vector<std::string>{"1", "2", "30"}));
  // Past the end, -90 minutes splits into -1 hour and -30 minutes, each part with its own sign.
  EXPECT_EQ(UiQuestEvent::PeriodArgs(-TimeSpan::FromMinutes(90)), (std::vector<std::string>{"0", "-1", "-30"}));
  // A bare format, so the label shows the three arguments in their order.
  SetText("domin_period_notice", "{0}/{1}/{2}");
  Steps({{7, 1, 0, 0}});
  // The devserver's period ends 30 days after its day began; at noon UTC of
  // that day, 29 days and 12 hours are left, whatever the device's zone.
  const engine::DateTime end = devserver::ServerNow().Date() + TimeSpan::FromDays(30);
  engine.clock().SetUtcNow(end - TimeSpan::FromDays(29) - TimeSpan::FromHours(12));
  EXPECT_EQ(Open()._txtQuestDay->text(), "29/12/0");
}

TEST_F(EventQuestTest, TheOlderListPutsTheLastStepOnTopAndCountsADonePassStep) {
  auto* list = root->UiOpen<Ui::UiQuest_Event>(Common::Ui_Type::Ui_Quest_Event);
  ASSERT_NE(list, nullptr);
  // Progress 1 of 1 makes this step complete although its state is 0. The count step below, at 4
  // of 5, is not.
  const Shared::QuestEventItem_Data pass{7, 3, 1, 0};
  EXPECT_TRUE(Ui::UiQuest_Event::IsCheckComplete(pass, UiQuestEvent::StepRow(7, 3)));
  EXPECT_FALSE(Ui::UiQuest_Event::IsCheckComplete({7, 2, 4, 0}, UiQuestEvent::StepRow(7, 2)));
  // Each new row goes in front of the earlier ones, so steps 1, 2 and 3 end up as children 2, 1
  // and 0.
  list->MakeRaw(true, {7, 1, 0, 0}, nullptr);
  list->MakeRaw(false, {7, 2, 4, 0}, nullptr);
  list->MakeRaw(true, pass, nullptr);
  engine::Transform& rows = list->_contentsView->transform();
  ASSERT_EQ(rows.childCount(), 3);
  const auto* top = rows.GetChild(0)->gameObject().GetComponent<Ui::UiQuest_Event_Raw>();
  EXPECT_EQ(top->_txtTitle->text(), "E_Pass");
  // A complete step shows this button in place of the action button.
  EXPECT_TRUE(top->_btnNonAction->gameObject().activeSelf());
  EXPECT_FALSE(top->_btnQuestAction->gameObject().activeSelf());
  EXPECT_EQ(rows.GetChild(1)->gameObject().GetComponent<Ui::UiQuest_Event_Raw>()->_txtValue->text(), "4 / 5");
  EXPECT_EQ(rows.GetChild(2)->gameObject().GetComponent<Ui::UiQuest_Event_Raw>()->_txtTitle->text(), "E_Mail");
}

}  // namespace
}  // namespace zarvo::vrell
