/*
 * Fixes by example the conventions of the rotation and matrix maths: axis directions, the order of
 * Euler turns, angle ranges, clip space signs and the results for degenerate input. Tables of
 * cases run in loops, where SCOPED_TRACE names the case at hand in a failure. The matrix tests
 * build on quaternions to make and check transforms, and NearMatrix() gives them an elementwise
 * comparison. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/engine/mathf.h"
#include "platform/engine/matrix4x4.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"
#include "tests/platform/engine/math_test_helpers.h"

namespace engine {
namespace {

using math_test::Near;
using math_test::SameRotation;

TEST(QuaternionTest, EulerTurnsAxesTheEngineWay) {
  struct Case {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
  };
  // Cases with two angles show the order of the turns. For (90, 90, 0), forward is pitched to down
  // first, and the yaw about the vertical axis then leaves it there. For (30, 0, 90), up is rolled
  // to left, which lies on the pitch axis, so the 30 degrees change nothing.
  const Case cases[] = {
      // Positive yaw turns forward to the right, positive pitch looks down.
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},
      {{0, -90, 0}, Vector3::forward(), Vector3::left()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},
      {{0, 0, 90}, Vector3::right(), Vector3::up()},
      {{0, 0, 90}, Vector3::up(), Vector3::left()},
      // Z first, then X, then Y: the pitch happens before the yaw ...
      {{90, 90, 0}, Vector3::forward(), Vector3::down()},
      // ... and the roll before the yaw.
      {{0, 90, 90}, Vector3::up(), Vector3::forward()},
      {{30, 0, 90}, Vector3::up(), Vector3::left()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(math_test::Text(c.euler));
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
  }
  // In a product the right-hand rotation acts first, so roll stands last, pitch in the middle and
  // yaw in front.
  EXPECT_TRUE(SameRotation(
      Quaternion::Euler(20, 30, 40),
      Quaternion::Euler(0, 30, 0) * Quaternion::Euler(20, 0, 0) * Quaternion::Euler(0, 0, 40)));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
  struct Case {
    Vector3 euler;
    Vector3 expected;
  };
  // Angles come back wrapped into 0 to 360: -30 reads as 330, and 400 as 40. A pitch of 120
  // becomes 180 - 120 = 60 with yaw and roll turned by 180. At a pitch of 90 the roll is
  // subtracted from the yaw, 0 - 45 = 315 after wrapping; at -90 it is added, 10 + 20 = 30.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-30, 45, 60}, {330, 45, 60}},
      {{45, 270, 350}, {45, 270, 350}},
      {{89, 10, 20}, {89, 10, 20}},
      {{-89, 200, -100}, {271, 200, 260}},
      {{400, -20, 720}, {40, 340, 0}},
      // Beyond 90 degrees of pitch the same rotation is spelled another way.
      {{120, 0, 0}, {60, 180, 180}},
      // Straight down or up the roll folds into the yaw.
      {{90, 30, 0}, {90, 30, 0}},
      {{90, 0, 45}, {90, 315, 0}},
      {{-90, 10, 20}, {270, 30, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(math_test::Text(c.euler));
    const Quaternion q = Quaternion::Euler(c.euler);
    const Vector3 angles = q.eulerAngles();
    // Components() yields pointers to members, so one loop body covers x, y and z.
    for (auto m : Vector3::Components()) {
      EXPECT_GE(angles.*m, 0.0f);
      EXPECT_LT(angles.*m, 360.0f);
      // Compares around the circle, so 359.999 passes for an expected 0 where a plain difference
      // would fail.
      EXPECT_NEAR(Mathf::DeltaAngle(angles.*m, c.expected.*m), 0.0f, 0.01f)
          << math_test::Text(angles);
    }
    // The angles may be spelled differently from the input but have to rebuild the same rotation.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q));
  }
}

TEST(QuaternionTest, LookRotation) {
  EXPECT_TRUE(
      SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
  // The direction points 45 degrees below the horizon, and looking down is positive pitch.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0, -1, 1}), Quaternion::Euler(45, 0, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward(), Vector3::right()),
                           Quaternion::Euler(0, 0, -90)));
  // A zero direction gives no way to look, so the result is the identity.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));

  // A forward along the up vector still looks along it.
  const Quaternion up = Quaternion::LookRotation(Vector3::up());
  EXPECT_TRUE(Near(up * Vector3::forward(), Vector3::up()));
  EXPECT_TRUE(Near(up.eulerAngles(), {270, 0, 0}, 1e-3f));

  // Forward lands on the direction; up stays in the plane of forward and upwards.
  const Vector3 direction{1, 2, -3};
  const Vector3 upwards{0.3f, 1, 0.2f};
  // The factor 5 shows that the length of the direction does not matter.
  const Quaternion look = Quaternion::LookRotation(direction * 5.0f, upwards);
  EXPECT_TRUE(Near(look * Vector3::forward(), direction.normalized()));
  // The cross product is the normal of the plane through both vectors, so a zero dot product puts
  // the rotated up in that plane. The next check rules out the upside-down solution, which lies in
  // it too.
  EXPECT_NEAR(Vector3::Dot(look * Vector3::up(), Vector3::Cross(direction, upwards)), 0.0f, 1e-5f);
  EXPECT_GT(Vector3::Dot(look * Vector3::up(), upwards), 0.0f);
}

TEST(QuaternionTest, FromToRotationMapsOneDirectionOntoTheOther) {
  struct Case {
    Vector3 from;
    Vector3 to;
  };
  // For opposite directions the cross product vanishes and many axes would do, so the loop checks
  // where the vector lands and how far it turns, not the axis.
  const Case cases[] = {
      {Vector3::up(), Vector3::forward()},
      {{1, 2, 3}, {-2, 0.5f, 1}},
      {Vector3::forward(), Vector3::forward() * 3.0f},
      // Opposite directions take half a turn.
      {Vector3::up(), Vector3::down()},
      {{1, 1, 0}, {-2, -2, 0}},
      {Vector3::right(), Vector3::left()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(math_test::Text(c.from) + " -> " + math_test::Text(c.to));
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized()));
    // The turn may be no larger than the angle between the vectors, which rules out an added twist
    // about the target.
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::identity()), Vector3::Angle(c.from, c.to), 0.01f);
  }
  EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()),
                           Quaternion::identity()));
}

TEST(QuaternionTest, AngleAxis) {
  // An axis of length 4 works like a unit axis, and a zero axis gives the identity.
  EXPECT_TRUE(
      SameRotation(Quaternion::AngleAxis(90, Vector3::up() * 4.0f), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30, Vector3::zero()), Quaternion::identity()));

  const Vector3 axis = Vector3(1, 2, 3).normalized();
  float angle = 0.0f;
  Vector3 readAxis;
  // An angle above 180 has to come back as 250 about the same axis, not as 110 about the opposite
  // one.
  Quaternion::AngleAxis(250, axis).ToAngleAxis(angle, readAxis);
  EXPECT_NEAR(angle, 250.0f, 1e-3f);
  EXPECT_TRUE(Near(readAxis, axis));

  // The identity has no axis of its own, so right is the agreed answer, together with an angle of
  // exactly 0.
  Quaternion::identity().ToAngleAxis(angle, readAxis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_TRUE(Near(readAxis, Vector3::right(), 0.0f));
}

TEST(QuaternionTest, InterpolationTakesTheShorterArc) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  // Negating all four parts gives the same rotation but a negative dot product with a. Without a
  // sign flip, halfway to it would be a yaw of -135 instead of 45.
  const Quaternion negatedB{-b.x, -b.y, -b.z, -b.w};
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negatedB, 0.5f), Quaternion::Euler(0, 45, 0)));
  // Slerp() clamps the fraction to 1 and stops at b, while the unclamped form goes on to 2 * 90 =
  // 180 degrees.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3.0f), b));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
  // Equal ends have no angle between them, the case in which the usual division by its sine breaks
  // down.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(b, b, 0.3f), b));

  const Quaternion lerped = Quaternion::Lerp(a, negatedB, 0.5f);
  EXPECT_TRUE(SameRotation(lerped, Quaternion::Euler(0, 45, 0)));
  // A straight blend of two unit quaternions is shorter than 1, so Lerp() has to normalise its
  // result.
  EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.0f, 1e-6f);
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -1.0f), a));
}

TEST(QuaternionTest, AnglesInverseAndRotateTowards) {
  const Quaternion q = Quaternion::Euler(10, 70, -20);
  const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
  // Both spell one rotation, so the sign of the dot product must not count. The result has to be
  // exactly 0, though an arc cosine just below 1 would give a small angle.
  EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
  EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), {1, 2, 3}, 1e-5f));

  const Quaternion target = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 30),
                           Quaternion::Euler(0, 30, 0)));
  // A limit of 200 exceeds the 90 degrees left, so the turn stops at the target instead of passing
  // it.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 200), target));
}

TEST(QuaternionTest, EqualityNormaliseAndDefault) {
  const Quaternion q = Quaternion::Euler(0, 40, 0);
  // The dot product is the cosine of half the angle between the two: about 1 - 4e-7 for 0.1
  // degrees, which counts as equal, and about 1 - 4e-5 for one degree, which does not.
  EXPECT_EQ(q, Quaternion::Euler(0, 40.1f, 0));
  EXPECT_NE(q, Quaternion::Euler(0, 41, 0));
  // The same rotation negated is not equal: the engine compares the dot product.
  EXPECT_NE(q, Quaternion(-q.x, -q.y, -q.z, -q.w));

  // A zero quaternion has no length to divide by and becomes the identity.
  EXPECT_TRUE(SameRotation(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity()));
  Quaternion scaled{q.x * 3, q.y * 3, q.z * 3, q.w * 3};
  scaled.Normalize();
  EXPECT_NEAR(Quaternion::Dot(scaled, scaled), 1.0f, 1e-6f);
  EXPECT_EQ(scaled, q);
  EXPECT_EQ(Quaternion(), Quaternion::identity());
}

::testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected,
                                      float tolerance = 1e-5f) {
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // Written as a negated <= so that a NaN, for which comparisons are false, fails the check.
      if (!(Mathf::Abs(actual(row, column) - expected(row, column)) <= tolerance)) {
        return ::testing::AssertionFailure()
               << "element (" << row << ", " << column << ") is " << actual(row, column)
               << ", expected " << expected(row, column);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(Matrix4x4Test, TrsComposesAndInverts) {
  const Vector3 position{1, -2, 3};
  const Quaternion rotation = Quaternion::Euler(30, 45, 60);
  const Vector3 scale{2, 0.5f, 3};
  const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
  const Vector3 p{0.5f, 4, -1};

  // The point is scaled first, then rotated, then moved. MultiplyVector() below leaves out the
  // move.
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), position + rotation * Vector3::Scale(scale, p), 1e-5f));
  // MultiplyPoint() divides by w, which is 1 for a matrix without perspective, so both calls
  // agree.
  EXPECT_TRUE(Near(m.MultiplyPoint(p), m.MultiplyPoint3x4(p), 1e-5f));
  EXPECT_TRUE(Near(m.MultiplyVector(p), rotation * Vector3::Scale(scale, p), 1e-5f));
  EXPECT_TRUE(NearMatrix(
      m, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale)));

  const Matrix4x4 inverse = m.inverse();
  EXPECT_TRUE(NearMatrix(m * inverse, Matrix4x4::identity()));
  EXPECT_TRUE(NearMatrix(inverse * m, Matrix4x4::identity()));
  EXPECT_TRUE(Near(inverse.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-5f));

  // A dense matrix leaves no zero terms to hide a wrong cofactor.
  const float rows[4][4] = {{2, -1, 0.5f, 3}, {1, 4, -2, 0.5f}, {-1, 3, 5, -1}, {1.5f, -2, 1, 2}};
  Matrix4x4 dense;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) dense(row, column) = rows[row][column];
  }
  EXPECT_TRUE(NearMatrix(dense * dense.inverse(), Matrix4x4::identity(), 1e-5f));

  // A scale of 0 on y cannot be undone; the inverse is then the zero matrix, not infinities or
  // NaNs.
  EXPECT_TRUE(NearMatrix(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero(), 0.0f));
}

TEST(Matrix4x4Test, ElementAccessTransposeAndVectorProduct) {
  Matrix4x4 m = Matrix4x4::Translate({5, 6, 7});
  // The translation sits in the last column, and indices are given as row, then column.
  EXPECT_EQ(m(0, 3), 5.0f);
  EXPECT_EQ(m(2, 3), 7.0f);
  EXPECT_EQ(m(3, 0), 0.0f);
  m(3, 1) = 9.0f;
  const Matrix4x4 t = m.transpose();
  EXPECT_EQ(t(3, 0), 5.0f);
  EXPECT_EQ(t(1, 3), 9.0f);
  // The 9 put into the bottom row goes into w: 9 * 1 + 1 * 1 = 10. The other rows add the
  // translation to 1.
  EXPECT_TRUE(Near(m * Vector4(1, 1, 1, 1), {6, 7, 8, 10}, 0.0f));
  EXPECT_TRUE(NearMatrix(Matrix4x4(), Matrix4x4::identity(), 0.0f));
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumOntoTheClipCube) {
  const float zNear = 0.3f;
  const float zFar = 1000.0f;
  const float aspect = 16.0f / 9.0f;
  const Matrix4x4 p = Matrix4x4::Perspective(60, aspect, zNear, zFar);
  // Camera space looks down -z.
  EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -zNear}), {0, 0, -1}, 1e-5f));
  EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -zFar}), {0, 0, 1}, 1e-4f));
  // 60 is the full vertical angle, so half the height at the near plane is 0.3 * tan(30), about
  // 0.173. Times the aspect that gives about 0.308 for the half width, and this corner must land
  // on (1, 1, -1).
  const float halfHeight = zNear * std::tan(30.0f * Mathf::Deg2Rad);
  EXPECT_TRUE(Near(p.MultiplyPoint({halfHeight * aspect, halfHeight, -zNear}), {1, 1, -1}, 1e-5f));
}

TEST(Matrix4x4Test, OrthoMapsTheBoxOntoTheClipCube) {
  const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0.5f, 10);
  EXPECT_TRUE(Near(o.MultiplyPoint({-4, -3, -0.5f}), {-1, -1, -1}));
  EXPECT_TRUE(Near(o.MultiplyPoint({4, 3, -10}), {1, 1, 1}));
  // Depth is linear here: 5.25 lies midway between 0.5 and 10 and maps to 0.
  EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, -5.25f}), {0, 0, 0}));
}

// This matrix places an object in the world: the origin goes to from, and forward turns towards
// to, here along +x. A camera's view matrix would do the reverse and take from to the origin.
TEST(Matrix4x4Test, LookAtPlacesAnObjectFacingItsTarget) {
  const Vector3 from{1, 2, 3};
  const Vector3 to{4, 2, 3};
  const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up());
  EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::zero()), from));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), Vector3::right()));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::up()), Vector3::up()));
}

}  // namespace
}  // namespace engine
