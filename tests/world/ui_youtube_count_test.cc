// The panel over a full-screen video: a counted video's button stays locked
// while the seconds count down; a guide video's is free at once.
#include "src/world/ui_youtube_count.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/ui/ui_templates.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell {
namespace {

class UIYoutubeCountTest : public testing::UiTest {
 protected:
  // The screen is registered under its type first, since UiOpen asks for it by that type.
  UIYoutubeCountTest() : UiTest({"UI_YoutubeCount"}) {
    Ui::UiTemplates::RegisterUiScreen(Common::Ui_Type::Ui_YoutubeCount, &Ui::UIYoutubeCount::Build);
    count = root->UiOpen<Ui::UIYoutubeCount>(Common::Ui_Type::Ui_YoutubeCount);
  }
  bool Free() const { return count->_btn_Reward->interactable(); }
  std::string Label() const { return count->_txt_Button->text(); }

  Ui::UIYoutubeCount* count = nullptr;
  // Counts how often the end action has run; the lambdas given to the panel raise it.
  int ends = 0;
};

TEST_F(UIYoutubeCountTest, ACountOfThreeShowsThreeToZeroASecondApartAndFreesTheButtonAtFourSeconds) {
  ASSERT_NE(count, nullptr);
  // A count of n shows n at once and 0 after n seconds, and the button comes free a second after
  // that: here at 3 + 1 = 4 s.
  count->SetCount(3, [&] { ++ends; });
  std::vector<std::string> labels{Label()};
  for (int second = 1; second <= 3; ++second) {
    Run(1.0f);
    labels.push_back(Label());
    EXPECT_FALSE(Free()) << "still counting after " << second << " s";
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"3", "2", "1", "0"}));
  EXPECT_TRUE(count->_obj_Disable->activeSelf());
  // Neither the button nor the back key ends a locked video.
  count->OnClickReward();
  count->BackEvent();
  EXPECT_EQ(ends, 0);
  Run(1.0f);
  EXPECT_TRUE(Free());
  EXPECT_TRUE(count->_obj_Enable->activeSelf());
  EXPECT_FALSE(count->_obj_Disable->activeSelf());
  count->OnClickReward();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(count->gameObject().activeSelf()) << "the panel closes after the end action";
}

TEST_F(UIYoutubeCountTest, ACountOfZeroFreesAfterASecondAndASecondCountStartsAgain) {
  count->SetCount(0, [&] { ++ends; });
  EXPECT_EQ(Label(), "0");
  EXPECT_FALSE(Free());
  Run(1.0f);
  EXPECT_TRUE(Free());

  // Setting a count on a panel that is already free starts a new one without opening the panel
  // again.
  count->SetCount(2, [&] { ++ends; });
  Run(1.0f);
  EXPECT_EQ(Label(), "1");
  count->SetCount(5, [&] { ++ends; });
  EXPECT_EQ(Label(), "5") << "the count restarts from the new value";
  // Three of the five seconds leave 2. The button is due at 5 + 1 = 6 s after the restart, which
  // the second run of three seconds reaches.
  Run(3.0f);
  EXPECT_EQ(Label(), "2");
  EXPECT_FALSE(Free());
  Run(3.0f);
  EXPECT_TRUE(Free());
  // Running out of time only frees the button; the end action waits for a click or the back key.
  EXPECT_EQ(ends, 0);
}

TEST_F(UIYoutubeCountTest, AGuideVideosBackKeyEndsItAtOnceAndAClosedPanelIsLeftFree) {
  // There is no label to wait for here: the button is free with no time passed, so the back key is
  // accepted straight away.
  count->SetGiude([&] { ++ends; });
  EXPECT_TRUE(Free());
  EXPECT_TRUE(count->_obj_Guide->activeSelf());
  count->BackEvent();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(count->gameObject().activeSelf());

  // The back key closed the panel, so it is opened again and the pointer taken anew.
  count = root->UiOpen<Ui::UIYoutubeCount>(Common::Ui_Type::Ui_YoutubeCount);
  count->SetCount(10, nullptr);
  count->CloseLayer();
  EXPECT_TRUE(Free()) << "closing always frees the button";
  Run(2.0f);
  // A count still running would show 8 after these two seconds.
  EXPECT_EQ(Label(), "10") << "and stops the count";
}

}  // namespace
}  // namespace zarvo::vrell
