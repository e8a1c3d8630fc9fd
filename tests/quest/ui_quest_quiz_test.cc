// The quiz screen: the answers in the servers' order, the labels of the
// next button, the reward panel and the closing at the UTC day's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/quest_answers.h"
#include "src/quest/quest_man_manager.h"
#include "tests/quest/quest_fixture.h"

namespace zarvo::vrell {
namespace {

using devserver::DevQuests;
using GameManager::QuestManManager;

// Opens the quiz through QuestManManager, as the game data would, and reads the texts and buttons
// of the screen directly. The clock is part of the setup, because the day of the month decides the
// answer order and midnight closes the screen.
class UIQuestQuizTest : public testing::QuestTest {
 protected:
  UIQuestQuizTest() {
    SetText("Quest_Quiz_Popup_Quiztitle", "Today's quiz");
    SetText("Quest_Quiz_Popup_Button_Next", "Next");
    SetText("Quest_Quiz_Popup_Complete_Rewardconfirm", "Claim");
    // UTC day 1: question 1 draws with seed 2.
    engine.clock().SetUtcNow(engine::DateTime(2027, 1, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    // Start of the same UTC day as the clock. Noon leaves twelve hours to midnight, so only a test
    // that moves the clock sees the screen close by itself.
    Player::PlayerData::Instance().daily_init_date = engine::DateTime(2027, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
  }
  // FindQuiz is dereferenced unchecked, so the question must exist in kQuizGroup; the tests use 1
  // to 3.
  void Open(std::int16_t question) {
    QuestManManager::Instance().StartQuiz(*QuestManManager::FindQuiz(DevQuests::kQuizGroup, question),
                                          Shared::QuestMan_Data(DevQuests::kQuizMan, DevQuests::kQuizGroup, question,
                                                                std::nullopt, 0, Shared::eQuestManState::Ongoing, 1),
                                          QuestManManager::QuizCount(DevQuests::kQuizGroup));
  }
  // Returns the answers in the order shown on screen, not in table order.
  std::vector<std::string> Answers() const {
    std::vector<std::string> shown;
    for (const auto& text : Quiz()->txts_Example) shown.push_back(text->text());
    return shown;
  }
};

TEST_F(UIQuestQuizTest, TheFirstQuestionOfDayOneShowsAnswersThreeTwoOneFourWithTheRightOneThird) {
  Open(1);
  ASSERT_TRUE(QuizShown());
  EXPECT_EQ(Quiz()->txt_Today->text(), "Today's quiz 1/3");
  EXPECT_EQ(Quiz()->txt_Question->text(), "Quiz_10_1_Q");
  EXPECT_EQ(Answers(), (std::vector<std::string>{"Quiz_10_1_A3", "Quiz_10_1_A2", "Quiz_10_1_A1", "Quiz_10_1_A4"}));
  // Seed 2 gives the order 3, 2, 1, 4. Answer 1 is the right one and stands third, which is index
  // 2 counted from zero.
  EXPECT_EQ(Quiz()->current_Answer, 2);
  EXPECT_FALSE(Quiz()->btn_Next->gameObject().activeSelf());
  EXPECT_EQ(root->uiState(), Ui::UiState_Quest);
  for (const auto& button : Quiz()->buttons_Num) EXPECT_TRUE(button->interactable());
}

TEST_F(UIQuestQuizTest, TheThirdQuestionsNextButtonClaimsAndAWrongAnswerShowsNoReward) {
  Open(1);
  Quiz()->SetNextButton();
  EXPECT_EQ(Quiz()->txt_Next_Button->text(), "Next");
  // Swaps the question inside the open screen. Question 3 is the last of three, so the same
  // SetNextButton call now gives the claim label.
  Quiz()->ChangeQuizData(*QuestManManager::FindQuiz(DevQuests::kQuizGroup, 3), DevQuests::kQuizMan);
  EXPECT_FALSE(Quiz()->obj_Reward_Group->activeSelf()) << "a new question hides the reward panel";
  Quiz()->SetNextButton();
  EXPECT_EQ(Quiz()->txt_Next_Button->text(), "Claim");

  // A leftover reward text shows that a wrong answer writes the zeros itself and does not rely on
  // an empty field.
  Quiz()->txt_Reward_Qls->set_text("+ 10");
  Quiz()->SetRewardText(false);
  EXPECT_EQ(Quiz()->txt_Reward_Qls->text(), "0");
  EXPECT_EQ(Quiz()->txt_Reward_Exp->text(), "0");
  EXPECT_TRUE(Quiz()->obj_Incorrect->activeSelf());
  EXPECT_FALSE(Quiz()->obj_Correct->activeSelf());
  // The two checks at 1.4 s and 1.6 s enclose the 1.5 s for which the panel shows.
  Run(1.4f);
  EXPECT_TRUE(Quiz()->obj_Reward_Group->activeSelf());
  Run(0.2f);
  EXPECT_FALSE(Quiz()->obj_Reward_Group->activeSelf()) << "the panel shows for 1.5 s";
}

TEST_F(UIQuestQuizTest, TheQuizOpenAcrossUtcMidnightClosesItselfWithinASecond) {
  // Midnight is 0.5 s away. After 0.4 s the day has not changed; after 1.6 s in all, midnight is
  // 1.1 s past, which leaves room for a check that runs once a second.
  engine.clock().SetUtcNow(engine::DateTime(2027, 1, 1, 23, 59, 59, 500, engine::DateTimeKind::Utc));
  Open(2);
  ASSERT_TRUE(QuizShown());
  Run(0.4f);
  EXPECT_TRUE(QuizShown());
  Run(1.2f);
  EXPECT_FALSE(QuizShown());
  EXPECT_EQ(root->uiState(), Ui::UiState_HUD);
}

}  // namespace
}  // namespace zarvo::vrell
