/*
 * Pins down the numeric behaviour of Mathf, the float and integer vectors and the random
 * generators. Expected values are chosen at the awkward points: exact halves, zero-length vectors,
 * equal or reversed ranges, values outside int. The SmoothDamp tests feed the returned position
 * and the velocity back into the next call, since the function keeps its progress only in what the
 * caller holds. The random tests use fixed seeds, so their outcome repeats from run to run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"
#include "platform/engine/vector_int.h"
#include "tests/platform/engine/math_test_helpers.h"

namespace engine {
namespace {

using math_test::Near;

TEST(MathfTest, RoundsHalvesToEvenAndConvertsOutOfRangeToIntMin) {
  struct Case {
    float value;
    int round, floor, ceil;
  };
  // Columns are value, round, floor, ceil. A half goes to the even neighbour, so 2.5 gives 2 but
  // 3.5 gives 4. The last two rows cannot be held in an int, and a plain C++ cast of them is
  // undefined, so all three functions have to return INT_MIN for them explicitly.
  const Case cases[] = {
      {2.5f, 2, 2, 3},
      {3.5f, 4, 3, 4},
      {-2.5f, -2, -3, -2},
      {0.5f, 0, 0, 1},
      {1.5f, 2, 1, 2},
      {2.49f, 2, 2, 3},
      {-0.6f, -1, -1, 0},
      {7.0f, 7, 7, 7},
      {3e9f, INT_MIN, INT_MIN, INT_MIN},
      {NAN, INT_MIN, INT_MIN, INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
    EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
    EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
  }
}

TEST(MathfTest, ClampLerpAndSign) {
  // Zero counts as positive, negative zero included, so the result can be used as a factor without
  // wiping out a value.
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
  EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
  // Unclamped carries on past the end: 10 + 10 * 1.5 = 25, where Lerp stops at 20.
  EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
  // Equal ends would mean dividing zero by zero. The answer is defined as 0 instead of NaN.
  EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
  // The third argument is the largest step, not a fraction. A step longer than the remaining way
  // lands on the target, and the direction follows the target's side.
  EXPECT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 0.25f), 1.25f);
  EXPECT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 5.0f), 2.0f);
  EXPECT_EQ(Mathf::MoveTowards(1.0f, -2.0f, 0.5f), 0.5f);
}

TEST(MathfTest, ApproximatelyIsRelative) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
  // A gap of 0.5 at a million is only 5e-7 of the value and passes, while 1e-5 next to 1 fails.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  // Close to zero a relative allowance shrinks to almost nothing, so this is no test for being
  // nearly zero.
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
}

TEST(MathfTest, RepeatingAndAngles) {
  // The result stays at or above zero for negative input, unlike std::fmod, which would give -1
  // here.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
  // The value climbs to 2 and comes back: 3 is one past the top, giving 1. At 4 it is back at 0,
  // so 5 gives 1 again.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
  // The shorter way round wins: 10 - 350 = -340, which is the same turn as +20.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  // A half turn comes out as +180 whichever way it was asked for, so -180 is not a result to
  // expect.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, -180.0f), 180.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
  // The engine does not wrap the result: 350 -> 10 passes through 360.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  // The factor is clamped to 1, so this is the full 20 degree turn added to 350, still not
  // wrapped.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // Once the target is within the step, the target comes back as it was given, 10 and not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 90.0f), 10.0f);
}

TEST(MathfTest, SmoothDampStepMatchesTheEngineFormula) {
  // omega = 2, x = 0.2, decay = 1 / (1 + x + 0.48x^2 + 0.235x^3).
  float velocity = 0.0f;
  // With decay = 0.81895 the distance from the target is -10 and the damping term (0 + 2 * -10) *
  // 0.1 = -2. The position is then 10 + (-10 - 2) * 0.81895 = 0.1726 and the new velocity (0 - 2 *
  // -2) * 0.81895 = 3.2758.
  const float next = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
  EXPECT_NEAR(next, 0.172636f, 1e-5f);
  EXPECT_NEAR(velocity, 3.275789f, 1e-5f);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
  float current = 0.0f;
  // In and out parameter: it has to survive from one step to the next, or the motion would restart
  // from rest in each step.
  float velocity = 0.0f;
  float peakVelocity = 0.0f;
  // 300 steps of 0.02 make 6 seconds, twenty times the smoothing time, which is ample for the
  // position to settle.
  for (int step = 0; step < 300; ++step) {
    const float next = Mathf::SmoothDamp(current, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
    ASSERT_GE(next, current) << "step " << step;
    ASSERT_LE(next, 10.0f) << "step " << step;
    current = next;
    peakVelocity = Mathf::Max(peakVelocity, velocity);
  }
  EXPECT_NEAR(current, 10.0f, 1e-3f);
  // Together with the slow finish below, this shows that the motion speeds up and then brakes, not
  // that it creeps in at a steady rate.
  EXPECT_GT(peakVelocity, 10.0f);
  EXPECT_LT(Mathf::Abs(velocity), 0.01f);
}

TEST(MathfTest, SmoothDampRespectsMaxSpeedAndSnapsOnOvershoot) {
  float current = 0.0f;
  float velocity = 0.0f;
  for (int step = 0; step < 100; ++step) {
    const float next = Mathf::SmoothDamp(current, 1000.0f, velocity, 0.5f, 2.0f, 0.02f);
    // At a top speed of 2 a step of 0.02 may cover at most 0.04, however far away the target is.
    ASSERT_LE(next - current, 2.0f * 0.02f) << "step " << step;
    current = next;
  }
  // The cap allows at most 4 units in 100 steps. Getting past 1 shows that the limit slows the
  // motion without stalling it.
  EXPECT_GT(current, 1.0f);

  // At speed 100 the formula would carry the position to about 8, well past the target at 1. The
  // result has to be the target itself and the velocity 0, or the next step would swing on.
  velocity = 100.0f;
  EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 1.0f, Mathf::Infinity, 0.1f), 1.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(VectorTest, SmoothDampMatchesTheScalarFormAndConverges) {
  Vector3 velocity;
  // Only x moves, so the numbers must equal those of the scalar test.
  const Vector3 first = Vector3::SmoothDamp(Vector3::zero(), {10.0f, 0.0f, 0.0f}, velocity, 1.0f,
                                            Mathf::Infinity, 0.1f);
  EXPECT_TRUE(Near(first, {0.172636f, 0.0f, 0.0f}));
  EXPECT_TRUE(Near(velocity, {3.275789f, 0.0f, 0.0f}));

  const Vector3 target{3.0f, -4.0f, 12.0f};
  Vector3 current;
  // Clears what the first half left behind, since a leftover velocity would bend the new path.
  velocity = Vector3::zero();
  float distance = Vector3::Distance(current, target);
  for (int step = 0; step < 300; ++step) {
    current = Vector3::SmoothDamp(current, target, velocity, 0.3f, 20.0f, 0.02f);
    const float nextDistance = Vector3::Distance(current, target);
    // The distance must not grow from one step to the next, which also rules out circling or
    // passing the target.
    ASSERT_LE(nextDistance, distance) << "step " << step;
    // The cap applies to the length of the velocity, not to its separate components.
    ASSERT_LE(velocity.magnitude(), 20.0f) << "step " << step;
    distance = nextDistance;
  }
  EXPECT_TRUE(Near(current, target, 1e-3f));
  EXPECT_LT(velocity.magnitude(), 0.01f);

  // A step that would pass the target stops on it.
  velocity = {0.0f, 100.0f, 0.0f};
  EXPECT_TRUE(Near(
      Vector3::SmoothDamp(Vector3::zero(), Vector3::up(), velocity, 1.0f, Mathf::Infinity, 0.1f),
      Vector3::up(), 0.0f));
  EXPECT_TRUE(Near(velocity, Vector3::zero(), 0.0f));
}

TEST(VectorTest, NormalisingZeroGivesZeroButNumericNormaliseGivesNaN) {
  EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
  // A length of 1e-6 is treated as zero. Scaling it up would turn rounding noise into a
  // full-length direction.
  EXPECT_TRUE(Near(Vector3(1e-6f, 0.0f, 0.0f).normalized(), Vector3::zero(), 0.0f));
  EXPECT_TRUE(Near(Vector3(3.0f, 4.0f, 0.0f).normalized(), {0.6f, 0.8f, 0.0f}));
  Vector2 v{0.0f, -5.0f};
  v.Normalize();
  EXPECT_TRUE(Near(v, Vector2::down()));
  EXPECT_TRUE(Near(Vector4(0.0f, 0.0f, 0.0f, 2.0f).normalized(), {0.0f, 0.0f, 0.0f, 1.0f}));

  // This variant has no guard for short vectors, so a caller that may pass zero has to test for it
  // or use normalized().
  const Vector3 nan = NumericNormalize(Vector3::zero());
  EXPECT_TRUE(std::isnan(nan.x) && std::isnan(nan.y) && std::isnan(nan.z));
  EXPECT_TRUE(Near(NumericNormalize({3.0f, 4.0f, 0.0f}), {0.6f, 0.8f, 0.0f}));
}

TEST(VectorTest, EqualityIsApproximateForFloatsAndExactForInts) {
  // Because operator== forgives small differences, EXPECT_EQ on float vectors does not prove exact
  // results. Tests that need this use Near with a tolerance of 0.
  EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.000001f));
  EXPECT_NE(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.0001f));
  EXPECT_EQ(Vector2(1.0f, 2.0f), Vector2(1.000001f, 2.0f));
  EXPECT_NE(Vector4(0.0f, 0.0f, 0.0f, 0.0f), Vector4(0.0f, 0.0f, 0.0f, 1e-4f));
  EXPECT_EQ(Vector2Int(1, 2), Vector2Int(1, 2));
  EXPECT_NE(Vector3Int(1, 2, 3), Vector3Int(1, 2, 4));
}

TEST(VectorTest, LeftHandedCrossAndSignedAngles) {
  // Right, up and forward are the x, y and z axes, and this order of arguments fixes the sign.
  // Swapping them would give back instead of forward.
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), {0.0f, 1.0f, 1.0f}), 45.0f);
  // A zero vector has no direction. The angle is 0 instead of NaN.
  EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
  // The sign is judged around the given axis, so turning the axis over flips it for the same two
  // vectors.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::down()),
                  -90.0f);
  // In 2D, counterclockwise is positive: from x to y is +90.
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
  EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right(), {-1.0f, 0.0f}), 180.0f);
}

TEST(VectorTest, ProjectionsReflectionAndClamping) {
  const Vector3 v{2.0f, 3.0f, 4.0f};
  // The length of the second vector cancels out: 3 * 5 / 25 * 5 = 3.
  EXPECT_TRUE(Near(Vector3::Project(v, {0.0f, 5.0f, 0.0f}), {0.0f, 3.0f, 0.0f}));
  EXPECT_TRUE(Near(Vector3::Project(v, Vector3::zero()), Vector3::zero(), 0.0f));
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, {0.0f, 2.0f, 0.0f}), {2.0f, 0.0f, 4.0f}));
  // With a zero normal there is no plane to project on and the vector comes back unchanged,
  // whereas Project gives zero for the same input.
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::zero()), v, 0.0f));
  EXPECT_TRUE(Near(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up()), {1.0f, 1.0f, 0.0f}));
  EXPECT_TRUE(Near(Vector2::Reflect({1.0f, -1.0f}, Vector2::up()), {1.0f, 1.0f}));
  // Length 10 cut to 5 halves each component and keeps the direction. The next case is shorter
  // than the limit and must come back exactly as it was.
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0.0f, 6.0f, 8.0f}, 5.0f), {0.0f, 3.0f, 4.0f}));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0.0f, 0.6f, 0.8f}, 5.0f), {0.0f, 0.6f, 0.8f}, 0.0f));
  EXPECT_TRUE(
      Near(Vector3::MoveTowards(Vector3::zero(), {0.0f, 0.0f, 10.0f}, 4.0f), {0.0f, 0.0f, 4.0f}));
  EXPECT_TRUE(
      Near(Vector3::MoveTowards(Vector3::zero(), {0.0f, 0.0f, 10.0f}, 40.0f), {0.0f, 0.0f, 10.0f}));
  EXPECT_TRUE(Near(Vector3::Lerp(Vector3::zero(), v, 2.0f), v));
  EXPECT_TRUE(Near(Vector3::LerpUnclamped(Vector3::zero(), v, 2.0f), v * 2.0f));
  EXPECT_TRUE(Near(Vector3::Scale(v, {2.0f, 0.5f, -1.0f}), {4.0f, 1.5f, -4.0f}));
  EXPECT_TRUE(Near(Vector3::Min(v, {3.0f, 1.0f, 4.0f}), {2.0f, 1.0f, 4.0f}));
  EXPECT_TRUE(Near(Vector3::Max(v, {3.0f, 1.0f, 4.0f}), {3.0f, 3.0f, 4.0f}));
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::zero(), {0.0f, 3.0f, 4.0f}), 5.0f);
  EXPECT_FLOAT_EQ(Vector3::Dot(v, Vector3::one()), 9.0f);
  EXPECT_FLOAT_EQ(v.sqrMagnitude(), 29.0f);
}

TEST(VectorTest, ArithmeticAndConversionsBetweenWidths) {
  Vector3 v{1.0f, 2.0f, 3.0f};
  v += {1.0f, 1.0f, 1.0f};
  v *= 2;
  // (1, 2, 3) plus one is (2, 3, 4), doubled (4, 6, 8). These values are exact in binary, which is
  // why a tolerance of 0 works.
  EXPECT_TRUE(Near(v, {4.0f, 6.0f, 8.0f}, 0.0f));
  EXPECT_TRUE(Near(-v / 2.0f, {-2.0f, -3.0f, -4.0f}, 0.0f));
  EXPECT_TRUE(Near(0.5f * v - Vector3::one(), {1.0f, 2.0f, 3.0f}, 0.0f));
  EXPECT_TRUE(Near(Vector2(2.0f, 3.0f) * Vector2(4.0f, 0.5f), {8.0f, 1.5f}, 0.0f));

  // Narrowing drops z without a cast, and widening fills the added components with 0, w included.
  const Vector2 flat = v;
  EXPECT_TRUE(Near(flat, {4.0f, 6.0f}, 0.0f));
  const Vector3 raised = Vector2(1.0f, 2.0f);
  EXPECT_TRUE(Near(raised, {1.0f, 2.0f, 0.0f}, 0.0f));
  const Vector4 wide = v;
  EXPECT_TRUE(Near(wide, {4.0f, 6.0f, 8.0f, 0.0f}, 0.0f));
  EXPECT_TRUE(Near(Vector3(Vector4(1.0f, 2.0f, 3.0f, 4.0f)), {1.0f, 2.0f, 3.0f}, 0.0f));
}

TEST(VectorIntTest, RoundingArithmeticAndConversion) {
  EXPECT_EQ(Vector2Int::FloorToInt({-1.5f, 2.5f}), Vector2Int(-2, 2));
  EXPECT_EQ(Vector2Int::CeilToInt({-1.5f, 2.5f}), Vector2Int(-1, 3));
  // Halves go to the even neighbour here too, so -1.5 becomes -2 and 2.5 becomes 2.
  EXPECT_EQ(Vector2Int::RoundToInt({-1.5f, 2.5f}), Vector2Int(-2, 2));
  EXPECT_EQ(Vector3Int::RoundToInt({0.4f, 3.5f, -0.6f}), Vector3Int(0, 4, -1));

  const Vector3Int a{1, -2, 3};
  EXPECT_EQ(a + Vector3Int::one(), Vector3Int(2, -1, 4));
  EXPECT_EQ(a * 3, Vector3Int(3, -6, 9));
  // Division cuts toward zero as C++ does for int: -7 / 2 is -3, not -4 as a floor would give.
  EXPECT_EQ(Vector3Int(7, -7, 8) / 2, Vector3Int(3, -3, 4));
  EXPECT_EQ(a.sqrMagnitude(), 14);
  EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
  EXPECT_EQ(Vector3Int::Max(a, Vector3Int::zero()), Vector3Int(1, 0, 3));

  const Vector3 widened = a;
  EXPECT_TRUE(Near(widened, {1.0f, -2.0f, 3.0f}, 0.0f));
  const Vector2 flat = Vector2Int::left();
  EXPECT_TRUE(Near(flat, Vector2::left(), 0.0f));
}

// Takes the generator by reference, so each call carries on where the last one stopped.
std::vector<float> Draw(RandomGenerator& generator, int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(generator.value());
  return values;
}

TEST(RandomTest, ASeedGivesTheSameSequence) {
  RandomGenerator a(42);
  RandomGenerator b(42);
  RandomGenerator other(43);
  const std::vector<float> first = Draw(a, 50);
  EXPECT_EQ(first, Draw(b, 50));
  EXPECT_NE(first, Draw(other, 50));
  // Seeding again rewinds to the start even though 50 values have been drawn.
  a.InitState(42);
  EXPECT_EQ(first, Draw(a, 50));

  // The static functions use the process-wide generator.
  Random::InitState(42);
  // The generator here is shared, so a draw from elsewhere between the seeding and this loop would
  // shift the sequence.
  for (const float expected : first) EXPECT_EQ(Random::value(), expected);
}

TEST(RandomTest, IntRangeExcludesMaxAndCoversTheRest) {
  RandomGenerator generator(7);
  std::set<int> seen;
  // 2000 draws for five possible values make it practically certain that each turns up.
  for (int i = 0; i < 2000; ++i) {
    const int value = generator.Range(-2, 3);
    ASSERT_GE(value, -2);
    ASSERT_LT(value, 3);
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));

  seen.clear();
  // With the bounds reversed the first is still included and the second left out, so 3 down to 0
  // gives 1, 2 or 3.
  for (int i = 0; i < 200; ++i) seen.insert(generator.Range(3, 0));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));

  EXPECT_EQ(generator.Range(5, 5), 5);
  // The width of this range is 2^32 - 1, too large for an int, so computing it by signed
  // subtraction would overflow.
  for (int i = 0; i < 200; ++i) ASSERT_LT(generator.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, FloatsAndPointsStayInTheirDomains) {
  RandomGenerator generator(11);
  // The extremes start at the opposite ends, so the first draws replace them.
  float low = 1.0f;
  float high = 0.0f;
  for (int i = 0; i < 2000; ++i) {
    const float value = generator.value();
    low = Mathf::Min(low, value);
    high = Mathf::Max(high, value);
    const float ranged = generator.Range(-3.0f, 5.0f);
    ASSERT_GE(ranged, -3.0f);
    // Float ranges may reach their upper bound, unlike the int ranges above.
    ASSERT_LE(ranged, 5.0f);
    ASSERT_LE(generator.insideUnitCircle().magnitude(), 1.0f + 1e-6f);
    ASSERT_LE(generator.insideUnitSphere().magnitude(), 1.0f + 1e-6f);
    ASSERT_NEAR(generator.onUnitSphere().magnitude(), 1.0f, 1e-5f);
  }
  EXPECT_GE(low, 0.0f);
  EXPECT_LE(high, 1.0f);
  // With 2000 draws about twenty should fall in each outer hundredth, so this catches values
  // bunched in the middle.
  EXPECT_LT(low, 0.01f);
  EXPECT_GT(high, 0.99f);
}

}  // namespace
}  // namespace engine
