/*
 * Gives the engine's tests tolerant comparisons whose failures print the values involved. Near
 * works on types whose Components() yields member pointers, and SameRotation works on quaternions.
 * Both return a gtest AssertionResult, so they belong inside EXPECT_TRUE or ASSERT_TRUE, and both
 * describe their operands through Text.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "platform/engine/quaternion.h"

namespace engine::math_test {

template <class V>
std::string Text(const V& v) {
  std::ostringstream out;
  out << '(';
  const char* separator = "";
  for (auto m : V::Components()) {
    // The unary plus promotes small integer components, so a byte prints as a number and not as a
    // character.
    out << separator << +(v.*m);
    separator = ", ";
  }
  out << ')';
  return out.str();
}

inline std::string Text(const Quaternion& q) {
  std::ostringstream out;
  out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ") euler "
      << Text(q.eulerAngles());
  return out.str();
}

// Every component within tolerance; NaN never is.
template <class V>
::testing::AssertionResult Near(const V& actual, const V& expected, float tolerance = 1e-5f) {
  for (auto m : V::Components()) {
    // Written as a negated <= because a comparison with NaN is false. A plain > would let NaN
    // through.
    if (!(std::fabs(actual.*m - expected.*m) <= tolerance)) {
      return ::testing::AssertionFailure()
             << Text(actual) << " is not within " << tolerance << " of " << Text(expected);
    }
  }
  return ::testing::AssertionSuccess();
}

// The same rotation (q and -q included) within toleranceDegrees.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float toleranceDegrees = 0.01f) {
  // From the relative rotation, which stays precise for small angles.
  const Quaternion r = Quaternion::Inverse(expected) * actual;
  // The vector part and w are the sine and cosine of half the angle, hence the doubling, and the
  // last factor turns radians into degrees. Taking the absolute value of w makes q and -q agree.
  const float angle = 2.0f * std::atan2(std::hypot(r.x, r.y, r.z), std::fabs(r.w)) * 57.29578f;
  if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << Text(actual) << " is " << angle << " degrees from " << Text(expected);
}

}  // namespace engine::math_test
