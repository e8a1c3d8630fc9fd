// The banner queues and their view: order of service, the crossing of each
// banner, hiding and showing, and the replay of the player's own wish.
#include "src/ui/broadcast_manager.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "src/data/player_data.h"
#include "src/ui/ui_broadcast.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using Ui::Common::BroadcastManager;

// The order given to AddMessage picks one of two queues. The tests use kSystemOrder for the one
// served first and 0 for the other.
constexpr std::int32_t kSystem = BroadcastManager::kSystemOrder;
constexpr std::int32_t kNormal = 0;

class BroadcastTest : public UiTest {
 protected:
  static BroadcastManager& Banners() { return BroadcastManager::Instance(); }
  static UIBroadcast& View() { return *Banners().ui_Broadcast(); }
  static bool Showing() { return View().gameObject().activeSelf(); }
  // The text on show; empty when the view is hidden.
  static std::string OnShow() {
    // A shown banner with an empty text also reads as empty here, so a test on such a banner has
    // to ask Showing().
    return Showing() && View().curMessage() ? View().curMessage()->message : std::string();
  }
  // The frames until the banner on show changes or the view closes; the
  // seconds they took.
  float UntilChange() {
    // Steps of 0.02 seconds make the result exact to about one frame, hence the tolerance of 0.05
    // in the tests. After 60 seconds it gives up, so a banner that never ends fails the test
    // rather than hanging it. Two banners in a row with the same text would count as one.
    const std::string now = OnShow();
    float seconds = 0;
    while (OnShow() == now && seconds < 60) {
      engine.Tick(0.02f);
      seconds += 0.02f;
    }
    return seconds;
  }
};

TEST_F(BroadcastTest, TheViewIsMadeHiddenUnderTheTopLayerFillingIt) {
  UIBroadcast* view = Banners().ui_Broadcast();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->transform().parent(), root->GetParent(zarvo::vrell::Common::E_Ui_Root_Top));
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_FALSE(Banners().ActivationBroadcastUI());
  // Once made, the same view serves.
  EXPECT_EQ(Banners().ui_Broadcast(), view);
}

TEST_F(BroadcastTest, QueuedNoticesRunAfterTheRunningOneInArrivalOrderEachCrossingInSevenSeconds) {
  Banners().AddMessage("first", kSystem);
  EXPECT_TRUE(Banners().ActivationBroadcastUI());
  EXPECT_EQ(OnShow(), "first");
  Banners().AddMessage("second", kSystem);
  Banners().AddMessage("third", kSystem);
  EXPECT_EQ(OnShow(), "first") << "queuing never cuts the running banner";

  engine.Tick(0.02f);  // the frame whose layout sizes the box
  const float width = View().messageBox()->rect().width;
  const auto* title = View().messageBox()->Find("txt_Title")->gameObject().GetComponent<engine::ui::Text>();
  EXPECT_FLOAT_EQ(width, title->preferredWidth()) << "the box follows its text";
  EXPECT_GT(width, 0);
  // The box has to travel its own width and 475 more: a width of 200 ends at -675.
  EXPECT_FLOAT_EQ(View().endPosition().x, -(width + 475.0f));
  Run(3.5f);
  EXPECT_NEAR(View().messageBox()->anchoredPosition().x, View().endPosition().x / 2, 0.5f)
      << "the box moves at constant speed";

  // Part of the first crossing has already run, so its time is not checked; the next two are
  // measured from their start.
  UntilChange();
  EXPECT_EQ(OnShow(), "second");
  EXPECT_FLOAT_EQ(View().messageBox()->anchoredPosition().x, 0) << "each banner starts at the start";
  EXPECT_NEAR(UntilChange(), 7.0f, 0.05f);
  EXPECT_EQ(OnShow(), "third");
  EXPECT_NEAR(UntilChange(), 7.0f, 0.05f);
  EXPECT_FALSE(Showing()) << "the view closes when both queues are empty";
  EXPECT_FALSE(View().IsPlayBroadcast());
}

TEST_F(BroadcastTest, ASystemNoticeIsServedBeforeAWaitingOtherBanner) {
  Banners().AddMessage("running", kNormal);
  Banners().AddMessage("other", kNormal);
  // Arrives last but runs second: it passes the waiting banner, yet does not cut the running one.
  Banners().AddMessage("notice", kSystem);
  EXPECT_EQ(OnShow(), "running");
  UntilChange();
  EXPECT_EQ(OnShow(), "notice");
  UntilChange();
  EXPECT_EQ(OnShow(), "other");
}

TEST_F(BroadcastTest, AHideStopsTheRunningBannerForGoodAndWhatCameMeanwhileRunsOnShow) {
  Banners().AddMessage("cut", kSystem);
  Run(1);
  Banners().HideBroadcastUI();
  EXPECT_FALSE(Showing());
  EXPECT_TRUE(Banners().Force_Disable);
  EXPECT_FLOAT_EQ(View().messageBox()->anchoredPosition().x, 0);

  Banners().AddMessage("waited", kSystem);
  // Eight seconds outlast a whole crossing. Had the banner run unseen in that time, it would be
  // used up and missing from the show below.
  Run(8);
  EXPECT_FALSE(Showing()) << "no banner starts while hidden";

  Banners().ShowBroadcastUI();
  EXPECT_FALSE(Banners().Force_Disable);
  EXPECT_EQ(OnShow(), "waited");
  UntilChange();
  EXPECT_FALSE(Showing()) << "the cut banner does not come back";
}

TEST_F(BroadcastTest, AShowWithNothingQueuedLeavesTheViewHiddenAndCutsARunningBanner) {
  Banners().ShowBroadcastUI();
  EXPECT_FALSE(Showing());

  Banners().AddMessage("running", kSystem);
  Banners().AddMessage("next", kSystem);
  Run(1);
  // A show starts the next banner at once, over the running one.
  Banners().ShowBroadcastUI();
  EXPECT_EQ(OnShow(), "next");
  // Both queues are empty now, so this show has nothing to start and closes the view over the
  // banner that was still running.
  Banners().ShowBroadcastUI();
  EXPECT_FALSE(Showing());
}

TEST_F(BroadcastTest, AnEmptyTextStillCrossesItsOwnWidthAndTheRestInSevenSeconds) {
  Banners().AddMessage("", kSystem);
  EXPECT_TRUE(Showing());
  engine.Tick(0.02f);
  EXPECT_FLOAT_EQ(View().messageBox()->rect().width, 0);
  EXPECT_FLOAT_EQ(View().endPosition().x, -475.0f);
  // With the frame above this makes 6.92 seconds, just short of the seven; the 0.2 below goes past
  // them.
  Run(6.9f);
  EXPECT_TRUE(Showing());
  Run(0.2f);
  EXPECT_FALSE(Showing());
}

TEST_F(BroadcastTest, ForcedOffClosesTheViewAndKeepsLaterBannersWaiting) {
  Banners().AddMessage("on show", kSystem);
  Banners().ForceDisableBroadcastUI();
  EXPECT_FALSE(Showing());
  Banners().AddMessage("later", kSystem);
  EXPECT_FALSE(Showing());
  // A show also lifts the forced-off state and starts what waited.
  Banners().ShowBroadcastUI();
  EXPECT_EQ(OnShow(), "later");
}

// Hidden for long (a player in the bank), each queue keeps its latest banners.
TEST_F(BroadcastTest, EachQueueKeepsItsLatestBannersWhileHidden) {
  Banners().HideBroadcastUI();
  // Five more than a queue holds, so numbers 0 to 4 are dropped from each and the oldest one kept
  // is 5.
  constexpr std::size_t kExtra = 5;
  std::ostringstream log;
  // The log is caught in a local stream. The old buffer has to be back before that stream goes out
  // of scope, so no ASSERT, which could return early, stands in between.
  std::streambuf* const clog = std::clog.rdbuf(log.rdbuf());
  for (std::size_t i = 0; i < BroadcastManager::kMaxQueued + kExtra; ++i) {
    Banners().AddMessage("notice " + std::to_string(i), kSystem);
    Banners().AddMessage("other " + std::to_string(i), kNormal);
  }
  std::clog.rdbuf(clog);
  EXPECT_NE(log.str().find("the oldest goes"), std::string::npos);
  // GetMessage empties the system queue before it turns to the other, so the names are in that
  // order. Both come out full, which shows that each has a limit of its own.
  for (const char* queue : {"notice ", "other "}) {
    for (std::size_t i = kExtra; i < BroadcastManager::kMaxQueued + kExtra; ++i) {
      const auto next = Banners().GetMessage();
      ASSERT_TRUE(next.has_value()) << queue << i;
      EXPECT_EQ(next->message, queue + std::to_string(i));
    }
  }
  EXPECT_FALSE(Banners().GetMessage().has_value());
}

TEST_F(BroadcastTest, TheOwnWishIsQueuedOnceMoreWithTheNickAndForgotten) {
  SetText("bless_broadcast_result", "{0} wishes: {1}");
  Player::PlayerData::Instance().nick = "Mina";
  Banners().AddMyBlessMgs("<b>rain</b>");
  // Adding the wish only stores it; this call fills in the nick, queues the banner and clears the
  // stored text.
  Banners().StartMyMsgAgain();
  // Player text shows as typed, never as tags.
  EXPECT_EQ(OnShow(), "Mina wishes: <\u200Bb>rain<\u200B/b>");
  EXPECT_TRUE(Banners().myBlessMsg.empty());
  UntilChange();
  Banners().StartMyMsgAgain();
  EXPECT_FALSE(Showing()) << "a forgotten wish is not replayed twice";
}

TEST_F(BroadcastTest, ABlankWishQueuesNothing) {
  SetText("bless_broadcast_result", "{0} wishes: {1}");
  // The last entry holds an ideographic and a no-break space, which a check for ASCII blanks alone
  // would let through as a wish.
  for (const char* blank : {"", "   ", "\t\n", "\u3000 \u00A0"}) {
    Banners().AddMyBlessMgs(blank);
    Banners().StartMyMsgAgain();
    EXPECT_FALSE(Showing()) << "'" << blank << "'";
  }
}

}  // namespace
}  // namespace zarvo::vrell::testing
