// The ring game of the fishing hole screen: one report per fish, none for a
// tap before the window, and a ring still running when the next fish comes
// ends as a run-out first. Reports the hub cannot take yet wait, in order.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"
#include "src/core/singleton.h"
#include "src/fishing/fishing_sender.h"
#include "src/fishing/ui_fishing_hole.h"
#include "src/net/network_info.h"
#include "src/net/signalr_client.h"

namespace zarvo::vrell::Ui::Common {
namespace {

class FishingRingTest : public ::testing::Test {
 protected:
  FishingRingTest() {
    engine::GameObject& root = engine::ui::CreateUiObject("UI_FishingHole_new");
    UIFishingHole::Build(root);
    hole = root.GetComponent<UIFishingHole>();
    hole->SetInit();
    Shared::Fishing_StartAck ack(1, 22, 0, 1, std::vector<std::uint8_t>{1, 0, 3}, std::vector<float>{5, 9, 20});
    hole->SetFishData(ack);
  }
  ~FishingRingTest() override { Util::SingletonRegistry::ReleaseAll(); }

  std::size_t Reports() const { return Fishing::FishingSender::Instance().waiting(); }
  void RunFor(float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) engine.Tick(0.02f);
  }

  engine::Engine engine;
  UIFishingHole* hole = nullptr;
};

TEST_F(FishingRingTest, TheLineShowsTheFishAtTheirPlaces) {
  EXPECT_TRUE(hole->_List_Fishs[0]->gameObject().activeSelf());
  EXPECT_FALSE(hole->_List_Fishs[1]->gameObject().activeSelf());
  EXPECT_TRUE(hole->_List_Fishs[2]->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(hole->_List_Fishs[0]->anchoredPosition().x, 100);
  EXPECT_FLOAT_EQ(hole->_List_Fishs[2]->anchoredPosition().x, 400);
}

TEST_F(FishingRingTest, AnEarlyTapReportsNothingAHitAndARunOutOnceEach) {
  hole->StartRingTween(0);
  ASSERT_TRUE(hole->RingRunning());
  EXPECT_FALSE(hole->RingInWindow());
  hole->OnClickRing();  // at scale 3: too early
  EXPECT_FALSE(hole->RingRunning());
  EXPECT_TRUE(hole->_List_Fail_Fishs[0]->activeSelf());
  RunFor(2);
  EXPECT_EQ(Reports(), 0u) << "the early tap is never reported";

  hole->StartRingTween(2);
  while (hole->RingRunning() && !hole->RingInWindow()) engine.Tick(0.02f);
  ASSERT_TRUE(hole->RingInWindow());
  hole->OnClickRing();
  EXPECT_EQ(hole->success_count(), 1);
  EXPECT_TRUE(hole->_List_Suc_Fishs[2]->activeSelf());
  EXPECT_EQ(Reports(), 1u);
  RunFor(2);
  EXPECT_EQ(Reports(), 1u);

  hole->StartRingTween(1);
  RunFor(1.5f);  // the slowest ring runs out within 1.2 s
  EXPECT_FALSE(hole->RingRunning());
  EXPECT_TRUE(hole->_List_Fail_Fishs[1]->activeSelf());
  EXPECT_EQ(Reports(), 2u);
}

TEST_F(FishingRingTest, ARingStillRunningEndsAsARunOutBeforeTheNext) {
  hole->StartRingTween(0);
  hole->StartRingTween(2);
  EXPECT_EQ(Reports(), 1u) << "the first fish ran out";
  EXPECT_TRUE(hole->_List_Fail_Fishs[0]->activeSelf());
  ASSERT_TRUE(hole->RingRunning());
  RunFor(1.5f);
  EXPECT_EQ(Reports(), 2u) << "the second ran out on its own";
  RunFor(1.5f);
  EXPECT_EQ(Reports(), 2u) << "no fish is reported twice";
}

// What waits for a connection that closed is not for the next one.
TEST_F(FishingRingTest, AClosedWorldHubDropsTheReportsThatWait) {
  hole->StartRingTween(0);
  hole->StartRingTween(2);
  ASSERT_EQ(Reports(), 1u);
  SignalrClient* const closed = Network::NetworkInfo::Instance().game_server.get();
  ASSERT_NE(closed, nullptr);
  closed->Event_OnClosed.Invoke();
  EXPECT_EQ(Reports(), 0u);
  RunFor(1.5f);
  EXPECT_EQ(Reports(), 1u) << "a report after the close waits for the new connection";
}

}  // namespace
}  // namespace zarvo::vrell::Ui::Common
