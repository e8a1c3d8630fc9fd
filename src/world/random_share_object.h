#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <utility>

namespace Shared {

// A pseudo-random source that several objects can draw from as one sequence:
// objects built around the same generator share it. The same seed gives the
// same sequence.
class RandomShareObject {
 public:
  using Generator = std::mt19937;

  explicit RandomShareObject(std::int32_t seed)
      : _rand(std::make_shared<Generator>(static_cast<Generator::result_type>(seed))) {}
  explicit RandomShareObject(std::shared_ptr<Generator> rand) : _rand(std::move(rand)) {}

  // In [0, 2^31 - 1).
  std::int32_t Next() { return Next(0, INT32_MAX); }
  // In [0, max_value); 0 when max_value is not above 0.
  std::int32_t Next(std::int32_t max_value) { return Next(0, max_value); }
  // In [min_value, max_value); min_value when the range is empty.
  std::int32_t Next(std::int32_t min_value, std::int32_t max_value) {
    if (max_value <= min_value) return min_value;
    return std::uniform_int_distribution<std::int32_t>(min_value, max_value - 1)(*_rand);
  }
  // In [0, 1).
  double NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(*_rand); }

 private:
  std::shared_ptr<Generator> _rand;
};

}  // namespace Shared
