#pragma once

#include <cmath>
#include <limits>

// Scalar helpers with the game engine's exact rules: angles in degrees,
// Clamp01 inside Lerp, halves rounded to even, Sign(0) == 1.
namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;
// The smallest positive float, as the engine defines it.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
constexpr int Abs(int value) { return value < 0 ? -value : value; }
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr int Max(int a, int b) { return a > b ? a : b; }
constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

constexpr float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
constexpr int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

constexpr float MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

constexpr bool Approximately(float a, float b) {
  return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

inline float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

// Shortest signed difference from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

namespace detail {
// Out-of-range and NaN values give INT_MIN, as the engine's conversion does on
// its platforms, instead of undefined behaviour.
inline int ToInt(float f) {
  return f >= -2147483648.0f && f < 2147483648.0f ? static_cast<int>(f)
                                                  : std::numeric_limits<int>::min();
}

// The decay factor of the critically damped spring: a cheap approximation of
// exp(-x) that the engine's SmoothDamp uses, kept so motion matches it.
constexpr float SmoothDampDecay(float x) {
  return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace detail

// The default rounding mode rounds halves to even, as the engine does.
inline int RoundToInt(float f) { return detail::ToInt(std::nearbyint(f)); }
inline int FloorToInt(float f) { return detail::ToInt(std::floor(f)); }
inline int CeilToInt(float f) { return detail::ToInt(std::ceil(f)); }

// Critically damped approach of target within about smoothTime seconds, never
// faster than maxSpeed and never past the target. currentVelocity is the
// caller's state between calls.
constexpr float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                           float maxSpeed, float deltaTime) {
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float decay = detail::SmoothDampDecay(omega * deltaTime);
  const float originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    // Overshot: stop on the target.
    output = originalTo;
    currentVelocity = 0.0f;
  }
  return output;
}

}  // namespace engine::Mathf
