#pragma once

#include "platform/engine/vector3.h"

namespace engine {

// A rotation with the engine's conventions: left-handed, angles in degrees,
// Euler angles applied Z first, then X, then Y.
struct Quaternion {
  // Default-constructed rotations are the identity rather than the engine's
  // all-zero value, which no code wants as a rotation.
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion identity() { return {}; }

  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  // Each angle in [0, 360). At ±90 degrees of pitch the roll is folded into
  // the yaw and reported as 0.
  Vector3 eulerAngles() const;

  // A zero axis gives the identity.
  static Quaternion AngleAxis(float angle, const Vector3& axis);
  // The identity gives angle 0 about the x axis.
  void ToAngleAxis(float& angle, Vector3& axis) const;

  // The rotation whose forward is along forward and whose up is as near
  // upwards as it can be. A zero forward gives the identity; an upwards along
  // forward gives the shortest turn from the z axis onto forward.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
  // The shortest rotation turning fromDirection onto toDirection; identity
  // when either is zero.
  static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);

  // The conjugate: the inverse of a unit rotation.
  static constexpr Quaternion Inverse(const Quaternion& rotation) {
    return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
  }
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // The angle in degrees of the rotation between a and b.
  static float Angle(const Quaternion& a, const Quaternion& b);

  // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalised linear interpolation along the shorter arc; t is clamped.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  // Turns from towards to by at most maxDegreesDelta.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                  float maxDegreesDelta);

  // A (nearly) zero quaternion normalises to the identity.
  static Quaternion Normalize(const Quaternion& q);
  void Normalize() { *this = Normalize(*this); }

  friend constexpr Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs) {
    return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
            lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
            lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
            lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
  }
  friend Quaternion& operator*=(Quaternion& lhs, const Quaternion& rhs) { return lhs = lhs * rhs; }
  friend constexpr Vector3 operator*(const Quaternion& rotation, const Vector3& point);

  // The engine's test: the rotations are within about 0.16 degrees. A
  // quaternion and its negation are the same rotation but do not compare equal.
  friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Dot(a, b) > 1.0f - 0.000001f;
  }
};

constexpr Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
  const float x2 = rotation.x * 2.0f;
  const float y2 = rotation.y * 2.0f;
  const float z2 = rotation.z * 2.0f;
  const float xx = rotation.x * x2;
  const float yy = rotation.y * y2;
  const float zz = rotation.z * z2;
  const float xy = rotation.x * y2;
  const float xz = rotation.x * z2;
  const float yz = rotation.y * z2;
  const float wx = rotation.w * x2;
  const float wy = rotation.w * y2;
  const float wz = rotation.w * z2;
  return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
          (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
          (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

}  // namespace engine
