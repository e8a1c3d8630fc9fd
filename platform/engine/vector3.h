#pragma once

#include <array>

#include "platform/engine/mathf.h"
#include "platform/engine/vector2.h"

namespace engine {

// Left-handed, y up, z forward.
struct Vector3 : detail::FloatVector<Vector3> {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  static constexpr auto Components() { return std::array{&Vector3::x, &Vector3::y, &Vector3::z}; }

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
  constexpr operator Vector2() const { return {x, y}; }
  constexpr operator Vector4() const;

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }

  // The unsigned angle, positive when turning from onto to is a positive
  // rotation about axis (the way AngleAxis turns).
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
  }

  static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    const float sqrLength = Dot(planeNormal, planeNormal);
    if (sqrLength < Mathf::Epsilon) return vector;
    return vector - planeNormal * Dot(vector, planeNormal) / sqrLength;
  }
};

constexpr Vector2::operator Vector3() const { return {x, y, 0.0f}; }

// Divides by the length with no zero guard, as the servers' numeric library
// does: a zero vector gives NaN components, which the shared records test for.
inline Vector3 NumericNormalize(const Vector3& v) { return v / v.magnitude(); }

}  // namespace engine
