#pragma once

#include <array>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"

namespace engine {

// A 4x4 transform acting on column vectors (M * v), as the engine's; the
// projections follow the engine's (OpenGL) clip-space convention: camera
// space looks down -z and depth maps to [-1, 1].
class Matrix4x4 {
 public:
  // Default-constructed matrices are the identity rather than the engine's
  // all-zero value.
  constexpr Matrix4x4() : Matrix4x4(identity()) {}

  static constexpr Matrix4x4 zero() { return Matrix4x4(std::array<float, 16>{}); }
  static constexpr Matrix4x4 identity() {
    return Matrix4x4(std::array<float, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
  }

  static Matrix4x4 Translate(const Vector3& vector);
  static Matrix4x4 Rotate(const Quaternion& q);
  static Matrix4x4 Scale(const Vector3& vector);
  // Translation * rotation * scale.
  static Matrix4x4 TRS(const Vector3& pos, const Quaternion& q, const Vector3& s);
  // fov is the vertical field of view in degrees.
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // The transform of an object at from facing to, its up as near up as it can
  // be (a camera's placement, not its view matrix).
  static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

  // A singular matrix gives zero(), as in the engine.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;

  constexpr float operator()(int row, int column) const { return m_[column * 4 + row]; }
  constexpr float& operator()(int row, int column) { return m_[column * 4 + row]; }

  friend Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
  friend Vector4 operator*(const Matrix4x4& lhs, const Vector4& vector);

  // Transforms a point with the perspective divide.
  Vector3 MultiplyPoint(const Vector3& point) const;
  // Transforms a point by an affine matrix (no divide).
  Vector3 MultiplyPoint3x4(const Vector3& point) const;
  // Transforms a direction (no translation).
  Vector3 MultiplyVector(const Vector3& vector) const;

 private:
  explicit constexpr Matrix4x4(const std::array<float, 16>& columnMajor) : m_(columnMajor) {}

  std::array<float, 16> m_;  // column-major, as the engine stores it
};

}  // namespace engine
