/*
 * Builds, converts and interpolates rotations. Euler multiplies three AngleAxis turns, while
 * LookRotation goes through a basis matrix and falls back on FromToRotation when its up vector
 * gives no side. The interpolations flip the sign of b where needed before blending, because a
 * quaternion and its negation are the same rotation. RotateTowards turns an angle limit into a
 * SlerpUnclamped fraction.
 */
#include "platform/engine/quaternion.h"

#include <cmath>

#include "platform/engine/mathf.h"

namespace engine {

namespace {

// Directions shorter than this count as zero.
constexpr float kDirectionEpsilon = 0.00001f;

// The sum is not of unit length in general, so callers normalise it or choose weights that keep
// the length.
Quaternion Weighted(const Quaternion& a, float wa, const Quaternion& b, float wb) {
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// The rotation whose matrix has the orthonormal columns x, y, z.
Quaternion FromBasis(const Vector3& x, const Vector3& y, const Vector3& z) {
  // The trace equals 4w² - 1, so a positive one means w is above 0.5 and the divisor s = 4w is
  // above 2. Otherwise the largest of x, y and z is at least 0.5 in size, and the branches below
  // divide by four times that one instead.
  const float trace = x.x + y.y + z.z;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    return {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, 0.25f * s};
  }
  if (x.x > y.y && x.x > z.z) {
    const float s = std::sqrt(1.0f + x.x - y.y - z.z) * 2.0f;
    return {0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
  }
  if (y.y > z.z) {
    const float s = std::sqrt(1.0f + y.y - x.x - z.z) * 2.0f;
    return {(y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s};
  }
  const float s = std::sqrt(1.0f + z.z - x.x - y.y) * 2.0f;
  return {(z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s};
}

// Maps an angle in degrees onto [0, 360).
float WrapDegrees(float degrees) {
  const float wrapped = Mathf::Repeat(degrees, 360.0f);
  // A tiny negative angle rounds up to exactly 360.
  return wrapped < 360.0f ? wrapped : 0.0f;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  // The right factor acts on a point first, which is why the z turn stands last; eulerAngles reads
  // its matrix terms for this same order.
  return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) *
         AngleAxis(z, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
  const Quaternion q = Normalize(*this);
  // Terms of the rotation matrix R = Ry * Rx * Rz (row, column).
  const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
  const float m01 = 2.0f * (q.x * q.y - q.w * q.z);
  const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
  const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
  const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  const float m12 = 2.0f * (q.y * q.z - q.w * q.x);  // -sin(pitch)
  const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
  // m10 and m11 are cos(pitch) times the sine and cosine of the roll, so their length is the size
  // of cos(pitch). Pitch therefore comes out between -90 and 90 before wrapping: -30 is reported
  // as 330.
  const float cosPitch = std::hypot(m10, m11);
  if (cosPitch > 0.0001f) {
    return {WrapDegrees(std::atan2(-m12, cosPitch) * Mathf::Rad2Deg),
            WrapDegrees(std::atan2(m02, m22) * Mathf::Rad2Deg),
            WrapDegrees(std::atan2(m10, m11) * Mathf::Rad2Deg)};
  }
  // Looking straight down (or up) only yaw minus (or plus) roll is defined.
  const bool down = m12 < 0.0f;
  // At 90 degrees of pitch m01 and m00 are the sine and cosine of yaw minus roll, so yaw 50 with
  // roll 20 reads back as yaw 30, roll 0.
  return {down ? 90.0f : 270.0f, WrapDegrees(std::atan2(down ? m01 : -m01, m00) * Mathf::Rad2Deg),
          0.0f};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
  const float length = axis.magnitude();
  if (length < 0.000001f) return identity();
  const float half = angle * Mathf::Deg2Rad * 0.5f;
  // Dividing by the length normalises the axis in the same step, so it may have any length, as the
  // cross product from FromToRotation does.
  const Vector3 v = axis * (std::sin(half) / length);
  return {v.x, v.y, v.z, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const Quaternion q = Normalize(*this);
  const Vector3 v{q.x, q.y, q.z};
  const float sinHalf = v.magnitude();
  if (sinHalf < 0.000001f) {
    angle = 0.0f;
    axis = Vector3::right();
    return;
  }
  // sinHalf is positive, so the half angle lies between 0 and 180 degrees; a negative w reports a
  // turn of more than 180 rather than the shorter one about the opposite axis.
  angle = 2.0f * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
  axis = v / sinHalf;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
  const float length = forward.magnitude();
  if (length < kDirectionEpsilon) return identity();
  const Vector3 z = forward / length;
  // Only the part of upwards across z counts, so it need not be perpendicular to forward; Cross(z,
  // x) then rebuilds an up at right angles to both.
  const Vector3 side = Vector3::Cross(upwards, z);
  const float sideLength = side.magnitude();
  if (sideLength < kDirectionEpsilon) return FromToRotation(Vector3::forward(), z);
  const Vector3 x = side / sideLength;
  return FromBasis(x, Vector3::Cross(z, x), z);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
  const float fromLength = fromDirection.magnitude();
  const float toLength = toDirection.magnitude();
  if (fromLength < kDirectionEpsilon || toLength < kDirectionEpsilon) return identity();
  const Vector3 from = fromDirection / fromLength;
  const Vector3 to = toDirection / toLength;
  const float cosine = Vector3::Dot(from, to);
  // Near -1 both the cross product and 1 + cosine fade towards zero and no longer fix an axis.
  if (cosine < -1.0f + 0.000001f) {
    // Opposite directions: half a turn about an axis across from, taken
    // against the world axis that from is least aligned with.
    const Vector3 a{Mathf::Abs(from.x), Mathf::Abs(from.y), Mathf::Abs(from.z)};
    const Vector3 pick = a.x <= a.y && a.x <= a.z ? Vector3::right()
                         : a.y <= a.z             ? Vector3::up()
                                                  : Vector3::forward();
    return AngleAxis(180.0f, Vector3::Cross(from, pick));
  }
  // Half-way quaternion: (from x to, 1 + from . to), normalised.
  const Vector3 axis = Vector3::Cross(from, to);
  return Normalize({axis.x, axis.y, axis.z, 1.0f + cosine});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // Abs treats q and -q as one rotation, and Min keeps a dot product rounded above 1 from making
  // acos return NaN.
  const float cosine = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  return cosine > 1.0f - 0.000001f ? 0.0f : std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  float cosine = Dot(a, b);
  const float side = cosine < 0.0f ? -1.0f : 1.0f;
  cosine *= side;
  // For nearly equal rotations sinTheta approaches zero, so a plain blend replaces the division by
  // it.
  if (cosine > 1.0f - 0.000001f) return Normalize(Weighted(a, 1.0f - t, b, side * t));
  const float theta = std::acos(cosine);
  const float sinTheta = std::sin(theta);
  // With theta at 60 degrees and t = 0.5 both weights are 0.5 / 0.866, about 0.577.
  return Weighted(a, std::sin((1.0f - t) * theta) / sinTheta, b,
                  side * std::sin(t * theta) / sinTheta);
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  const float side = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  return Normalize(Weighted(a, 1.0f - t, b, side * t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Angle returns exactly 0 for nearly equal rotations, which keeps the division below from having
  // a zero divisor.
  if (angle == 0.0f) return to;
  // A limit of 30 on a 90 degree turn gives t = 1/3, and a limit of 120 is capped at 1. A negative
  // limit gives a negative t, which turns away from the target.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  const float length = std::sqrt(Dot(q, q));
  if (length < Mathf::Epsilon) return identity();
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

}  // namespace engine
