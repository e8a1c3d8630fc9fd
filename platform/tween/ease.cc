#include "platform/tween/ease.h"

#include <array>
#include <cmath>

#include "platform/engine/mathf.h"

namespace engine::tween {
namespace {

using Curve = float (*)(float);

constexpr float kBackOvershoot = 1.70158f;
// The InOut form of Back overshoots more, as the standard formula has it.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

float InSineCurve(float t) { return 1.0f - std::cos(t * Mathf::PI / 2.0f); }
float InQuadCurve(float t) { return t * t; }
float InCubicCurve(float t) { return t * t * t; }
float InQuartCurve(float t) { return t * t * t * t; }
float InQuintCurve(float t) { return t * t * t * t * t; }
float InExpoCurve(float t) { return t == 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f); }
float InCircCurve(float t) { return 1.0f - std::sqrt(Mathf::Max(0.0f, 1.0f - t * t)); }

float Back(float t, float overshoot) { return (overshoot + 1.0f) * t * t * t - overshoot * t * t; }
float InBackCurve(float t) { return Back(t, kBackOvershoot); }
float InOutBackHalf(float t) { return Back(t, kBackInOutOvershoot); }

// In-elastic with a period and a phase; the InOut form has its own pair, so
// that its halves meet as in the standard formula.
float Elastic(float t, float period, float phase) {
  if (t == 0.0f || t == 1.0f) return t;
  return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - phase) * 2.0f * Mathf::PI / period);
}
float InElasticCurve(float t) { return Elastic(t, 3.0f, 10.75f); }
float InOutElasticHalf(float t) { return Elastic(t, 4.5f, 11.125f); }

float OutBounceCurve(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounceCurve(float t) { return 1.0f - OutBounceCurve(1.0f - t); }

// Each family's In curve, and the one its InOut form is built from.
struct Family {
  Curve in;
  Curve inForInOut;
};

constexpr std::array<Family, 10> kFamilies{{
    {InSineCurve, InSineCurve},
    {InQuadCurve, InQuadCurve},
    {InCubicCurve, InCubicCurve},
    {InQuartCurve, InQuartCurve},
    {InQuintCurve, InQuintCurve},
    {InExpoCurve, InExpoCurve},
    {InCircCurve, InCircCurve},
    {InBackCurve, InOutBackHalf},
    {InElasticCurve, InOutElasticHalf},
    {InBounceCurve, InBounceCurve},
}};

}  // namespace

float Evaluate(Ease ease, float t) {
  if (ease == Ease::Linear) return t;
  const int index = static_cast<int>(ease) - 1;
  const Family& family = kFamilies[static_cast<std::size_t>(index / 3)];
  switch (index % 3) {
    case 0:
      return family.in(t);
    case 1:
      return 1.0f - family.in(1.0f - t);
    default:
      return t < 0.5f ? family.inForInOut(2.0f * t) / 2.0f
                      : 1.0f - family.inForInOut(2.0f - 2.0f * t) / 2.0f;
  }
}

}  // namespace engine::tween
