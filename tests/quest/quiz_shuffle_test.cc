// The quiz's answer order: the request carries only the shown position, so
// the order must be the servers' to the answer.
#include <gtest/gtest.h>

#include <array>

#include "src/quest/quiz_shuffle.h"

namespace zarvo::vrell {
namespace {

TEST(QuizShuffleTest, TheSeedGivesTheServersOrder) {
  struct Case {
    int day;
    std::int16_t question;
    std::array<int, 4> order;
  };
  // Seeds 2, 3 and 32: the day of the month plus the question number.
  for (const Case& c : {Case{1, 1, {3, 2, 1, 4}}, Case{2, 1, {4, 1, 2, 3}}, Case{1, 2, {4, 1, 2, 3}},
                        Case{31, 1, {3, 2, 4, 1}}}) {
    EXPECT_EQ(Util::QuizAnswerOrder(c.day, c.question), c.order) << "day " << c.day << " question " << c.question;
  }
}

TEST(QuizShuffleTest, TheGeneratorTakesEverySignedSeed) {
  // The smallest seed has no positive counterpart; it seeds as the largest.
  Util::SubtractiveRandom smallest(-2147483647 - 1);
  Util::SubtractiveRandom largest(2147483647);
  for (int i = 0; i < 8; ++i) {
    const std::int32_t value = smallest.Next();
    EXPECT_EQ(value, largest.Next());
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 2147483647);
  }
  Util::SubtractiveRandom negative(-5);
  Util::SubtractiveRandom positive(5);
  EXPECT_EQ(negative.Next(), positive.Next()) << "a seed counts by its magnitude";
}

}  // namespace
}  // namespace zarvo::vrell
