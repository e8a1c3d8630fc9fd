#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace engine {

// A deterministic xorshift128 stream: the same seed gives the same values.
class RandomGenerator {
 public:
  explicit RandomGenerator(int seed = 0) { InitState(seed); }

  void InitState(int seed);
  // Uniform in [0, 1], both ends included.
  float value();
  // Uniform in [min, max): max is never returned. With min > max the range is
  // (max, min]; with min == max the result is min.
  int Range(int min, int max);
  // Uniform in [min, max], both ends included.
  float Range(float min, float max);
  Vector2 insideUnitCircle();
  Vector3 insideUnitSphere();
  Vector3 onUnitSphere();

 private:
  std::uint32_t Next();

  std::array<std::uint32_t, 4> state_{};
};

// The process-wide generator, with the engine's static call shape
// (Random::Range(0, 3)). Like the rest of the engine it belongs to the main
// thread; it starts from seed 0 until InitState is called.
class Random {
 public:
  Random() = delete;

  static RandomGenerator& Default();

  static void InitState(int seed) { Default().InitState(seed); }
  static float value() { return Default().value(); }
  static int Range(int min, int max) { return Default().Range(min, max); }
  static float Range(float min, float max) { return Default().Range(min, max); }
  static Vector2 insideUnitCircle() { return Default().insideUnitCircle(); }
  static Vector3 insideUnitSphere() { return Default().insideUnitSphere(); }
  static Vector3 onUnitSphere() { return Default().onUnitSphere(); }
};

}  // namespace engine
