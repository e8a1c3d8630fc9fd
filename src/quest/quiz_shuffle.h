#pragma once

#include <array>
#include <cstdint>

namespace zarvo::vrell::Util {

// Knuth's subtractive generator in the form the servers use: the quiz
// request carries only the shown position of the answer, so the client must
// lay the answers out exactly as the server expects them.
class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(std::int32_t seed);
  std::int32_t Next();

 private:
  static constexpr std::int32_t kM = 2147483647;
  std::array<std::int32_t, 56> t_{};
  int a_ = 0;
  int b_ = 21;
};

// The shown order of a question's four answers: answer numbers 1 to 4 by
// shown position, from the UTC day of the month and the question number.
std::array<int, 4> QuizAnswerOrder(int utc_day, std::int16_t continue_num);

}  // namespace zarvo::vrell::Util
