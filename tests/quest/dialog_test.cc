// The dialogue box: pages joined by "&", a tap for each, the end step after
// the last one only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/quest/dialog_manager.h"
#include "tests/quest/quest_fixture.h"

namespace zarvo::vrell {
namespace {

using GameManager::DialogManager;
using Ui::Common::Temp_D_Cursor_Type;

// Counts how often the end step runs, so that a test can tell a finished dialogue from one that
// was closed.
class DialogTest : public testing::QuestTest {
 protected:
  void Start(const std::string& key) {
    DialogManager::Instance().StartDialog(key, Temp_D_Cursor_Type::Right, 1.0f, [this] { ++ends; });
  }
  // The page on show, typed out in full.
  std::string Page() {
    // A little longer than the 1.0 that Start passes, so the typing is over when the text is read.
    Run(1.1f);
    return Dialog()->text_Contens->text();
  }
  int ends = 0;
};

TEST_F(DialogTest, PagesShowInOrderAndOnlyTheTapOnTheLastRunsTheEndStep) {
  struct Case {
    std::string key;
    std::vector<std::string> pages;
  };
  for (const Case& c : {Case{"a&b&c", {"a", "b", "c"}}, Case{"one", {"one"}}, Case{"a&", {"a", ""}},
                        Case{"", {""}}}) {
    // The cases share one fixture, so the count starts again for each.
    ends = 0;
    Start(c.key);
    std::vector<std::string> pages;
    // The longest case has three pages. The limit of five ends the loop if the box does not close,
    // and the page comparison then fails.
    while (DialogShown() && pages.size() < 5) {
      pages.push_back(Page());
      EXPECT_EQ(ends, 0) << c.key;
      Dialog()->OnClickDialog();
    }
    EXPECT_EQ(pages, c.pages) << "a missing id shows as itself: " << c.key;
    EXPECT_EQ(ends, 1) << c.key;
  }
}

TEST_F(DialogTest, ATapMovesOnWhileThePageIsStillTypedAndTheMarkBobsOnTheSpeakersSide) {
  // Only the first page gets a text. The second has none and shows its id.
  Common::LocalizationMgr::Instance().SetDialogText({"long", "a page that takes a while to type", {}});
  Start("long&next");
  Run(0.3f);
  EXPECT_NE(Dialog()->text_Contens->text(), "a page that takes a while to type") << "still typing";
  EXPECT_TRUE(Dialog()->trans_Right_Cursor->gameObject().activeSelf());
  EXPECT_FALSE(Dialog()->trans_Left_Cursor->gameObject().activeSelf());
  EXPECT_NE(Dialog()->trans_Right_Cursor->localPosition(), Dialog()->vector3_Right_Reset) << "bobbing";
  // A tap during typing goes straight to the next page instead of filling in the current one. The
  // mark is back at its rest position before any more time runs.
  Dialog()->OnClickDialog();
  EXPECT_EQ(Dialog()->trans_Right_Cursor->localPosition(), Dialog()->vector3_Right_Reset);
  EXPECT_EQ(Page(), "next");
}

TEST_F(DialogTest, AClosedBoxRunsNoEndStepAndTheNextDialogueStartsAtItsOwnFirstPage) {
  Start("a&b&c");
  // Moves to "b", so two pages are still to come when the box is closed.
  Dialog()->OnClickDialog();
  // The back key, or every screen closing.
  Dialog()->CloseLayer();
  EXPECT_FALSE(DialogShown());
  EXPECT_EQ(ends, 0);
  Start("x&y");
  EXPECT_EQ(Page(), "x");
  EXPECT_EQ(TapThroughDialog(), 2) << "no page of the closed dialogue is left";
  // The one run belongs to the second dialogue: the closed one's end step does not come late.
  EXPECT_EQ(ends, 1);
}

TEST_F(DialogTest, ADialogueWithoutAnEndStepJustCloses) {
  // This overload takes the pages as a list, so nothing is split at "&".
  DialogManager::Instance().StartDialog(std::vector<std::string>{"p", "q"}, Temp_D_Cursor_Type::Right, nullptr, 2.0f);
  EXPECT_EQ(TapThroughDialog(), 2);
  EXPECT_FALSE(DialogShown());
  DialogManager::Instance().StartDialog(std::vector<std::string>{}, Temp_D_Cursor_Type::Right, [&] { ++ends; }, 2.0f);
  EXPECT_FALSE(DialogShown()) << "a list without pages opens nothing";
}

}  // namespace
}  // namespace zarvo::vrell
