/*
 * Turns a day and a question number into a repeatable order of four answers: the seed fills a
 * 55-entry table, four draws come from it, and the answers are sorted by their draws.
 */
#include "src/quest/quiz_shuffle.h"

#include <algorithm>
#include <limits>

namespace zarvo::vrell::Util {

namespace {

// a - b wrapped to 32 bits, as the generator's rule has it: the largest
// seeds drive its table below zero, where a plain subtraction overflows.
std::int32_t WrappingMinus(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
  const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? kM : (seed < 0 ? -seed : seed);
  std::int32_t m = 161803398 - magnitude;
  t_[55] = m;
  std::int32_t k = 1;
  for (int i = 1; i < 55; ++i) {
    // Steps of 21 modulo 55 reach each slot from 1 to 54 once: 21, 42, 8 and so on; slot 0 stays
    // unused.
    const int j = (21 * i) % 55;
    t_[j] = k;
    k = WrappingMinus(m, k);
    if (k < 0) k += kM;
    m = t_[j];
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i < 56; ++i) {
      t_[i] = WrappingMinus(t_[i], t_[1 + (i + 30) % 55]);
      if (t_[i] < 0) t_[i] += kM;
    }
  }
}

std::int32_t SubtractiveRandom::Next() {
  if (++a_ >= 56) a_ = 1;
  if (++b_ >= 56) b_ = 1;
  std::int32_t r = WrappingMinus(t_[a_], t_[b_]);
  if (r == kM) r = kM - 1;
  if (r < 0) r += kM;
  t_[a_] = r;
  return r;
}

std::array<int, 4> QuizAnswerOrder(int utc_day, std::int16_t continue_num) {
  SubtractiveRandom random(utc_day + continue_num);
  std::array<std::int32_t, 4> values{};
  for (std::int32_t& value : values) value = random.Next();
  std::array<int, 4> order{1, 2, 3, 4};
  // Draws of 40, 10, 30, 20 give the order 2, 4, 3, 1; equal draws keep the lower answer number
  // first.
  std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return values[x - 1] < values[y - 1]; });
  return order;
}

}  // namespace zarvo::vrell::Util
