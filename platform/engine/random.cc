#include "platform/engine/random.h"

#include <cmath>

#include "platform/engine/mathf.h"

namespace engine {

void RandomGenerator::InitState(int seed) {
  // Spreads the seed over the four words (the multiplier of the Mersenne
  // Twister's initialisation), so no seed gives the all-zero state.
  std::uint32_t word = static_cast<std::uint32_t>(seed);
  for (std::uint32_t& s : state_) {
    s = word;
    word = word * 1812433253u + 1u;
  }
}

std::uint32_t RandomGenerator::Next() {
  const std::uint32_t t = state_[0] ^ (state_[0] << 11);
  state_[0] = state_[1];
  state_[1] = state_[2];
  state_[2] = state_[3];
  state_[3] = state_[3] ^ (state_[3] >> 19) ^ t ^ (t >> 8);
  return state_[3];
}

float RandomGenerator::value() {
  constexpr std::uint32_t kMantissa = 0x7FFFFF;
  return static_cast<float>(Next() & kMantissa) / static_cast<float>(kMantissa);
}

int RandomGenerator::Range(int min, int max) {
  if (min == max) return min;
  // Unsigned arithmetic: the span of any two ints fits in 32 bits.
  const auto low = static_cast<std::uint32_t>(min);
  const auto high = static_cast<std::uint32_t>(max);
  if (min < max) return static_cast<int>(low + Next() % (high - low));
  return static_cast<int>(low - Next() % (low - high));
}

float RandomGenerator::Range(float min, float max) {
  return Mathf::LerpUnclamped(min, max, value());
}

Vector2 RandomGenerator::insideUnitCircle() {
  // The square root of the radius keeps the density uniform over the disc.
  const float radius = std::sqrt(value());
  const float angle = Range(0.0f, 2.0f * Mathf::PI);
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 RandomGenerator::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Vector3 RandomGenerator::onUnitSphere() {
  // Uniform height and longitude give a uniform point on the sphere.
  const float z = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2.0f * Mathf::PI);
  const float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
  return {ring * std::cos(angle), ring * std::sin(angle), z};
}

RandomGenerator& Random::Default() {
  static RandomGenerator generator;
  return generator;
}

}  // namespace engine
