/*
 * Builds transforms and projections for column vectors, and combines, inverts and applies them.
 * Translate, Rotate, Scale and LookAt all go through TRS, so the layout of an affine matrix is
 * settled in one place, while the projections fill in single elements. The point and direction
 * methods share the matrix-vector product and differ in the w they start from and in whether they
 * divide by the resulting one.
 */
#include "platform/engine/matrix4x4.h"

#include <cmath>

#include "platform/engine/mathf.h"

namespace engine {

Matrix4x4 Matrix4x4::Translate(const Vector3& vector) {
  return TRS(vector, Quaternion::identity(), Vector3::one());
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) { return TRS(Vector3::zero(), q, Vector3::one()); }

Matrix4x4 Matrix4x4::Scale(const Vector3& vector) {
  return TRS(Vector3::zero(), Quaternion::identity(), vector);
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
  // The rotated axes, scaled, are the first three columns.
  const Vector3 x = q * Vector3(s.x, 0.0f, 0.0f);
  const Vector3 y = q * Vector3(0.0f, s.y, 0.0f);
  const Vector3 z = q * Vector3(0.0f, 0.0f, s.z);
  // Listed column by column: three axes ending in 0, then the position ending in 1, so pos moves
  // points (w = 1) but not directions (w = 0).
  return Matrix4x4(std::array<float, 16>{x.x, x.y, x.z, 0.0f, y.x, y.y, y.z, 0.0f, z.x, z.y, z.z,
                                         0.0f, pos.x, pos.y, pos.z, 1.0f});
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
  // Takes half the angle, because fov spans the whole view from bottom to top; 90 degrees gives a
  // cotangent of 1.
  const float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
  const float depth = zNear - zFar;
  Matrix4x4 m = zero();
  m(0, 0) = cotangent / aspect;
  m(1, 1) = cotangent;
  // Depth is fitted to the later divide by w, which the -1 below sets to -z. With near 1 and far 3
  // the two elements are -2 and -3, so z = -1 gives -1 / 1 = -1 and z = -3 gives 3 / 3 = 1.
  m(2, 2) = (zFar + zNear) / depth;
  m(2, 3) = 2.0f * zFar * zNear / depth;
  m(3, 2) = -1.0f;
  return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  // Starting from the identity leaves the bottom row at 0, 0, 0, 1, so w stays 1 and distance does
  // not shrink anything.
  Matrix4x4 m;
  m(0, 0) = 2.0f / (right - left);
  m(1, 1) = 2.0f / (top - bottom);
  m(2, 2) = -2.0f / (zFar - zNear);
  // With left 0 and right 10 the scale is 0.2 and this offset -1, so x = 0 lands on -1 and x = 10
  // on 1.
  m(0, 3) = -(right + left) / (right - left);
  m(1, 3) = -(top + bottom) / (top - bottom);
  m(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return m;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::inverse() const {
  const Matrix4x4& a = *this;
  // 2x2 minors of the top two rows (s) and the bottom two rows (c).
  const float s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
  const float s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
  const float s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
  const float s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
  const float s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
  const float s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
  const float c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
  const float c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
  const float c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
  const float c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
  const float c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
  const float c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
  // Laplace expansion pairs each minor of the top rows with its complement from the bottom rows;
  // the adjugate elements below reuse the same minors.
  const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  // Only an exact zero counts as singular; a tiny determinant is still inverted and can give very
  // large elements.
  if (det == 0.0f) return zero();
  const float k = 1.0f / det;
  Matrix4x4 b;
  b(0, 0) = (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * k;
  b(0, 1) = (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * k;
  b(0, 2) = (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * k;
  b(0, 3) = (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * k;
  b(1, 0) = (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * k;
  b(1, 1) = (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * k;
  b(1, 2) = (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * k;
  b(1, 3) = (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * k;
  b(2, 0) = (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * k;
  b(2, 1) = (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * k;
  b(2, 2) = (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * k;
  b(2, 3) = (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * k;
  b(3, 0) = (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * k;
  b(3, 1) = (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * k;
  b(3, 2) = (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * k;
  b(3, 3) = (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * k;
  return b;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 t;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) t(column, row) = (*this)(row, column);
  }
  return t;
}

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
  // The sums accumulate into this, so it must start at zero; the default identity would add 1
  // along the diagonal.
  Matrix4x4 product = Matrix4x4::zero();
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      for (int k = 0; k < 4; ++k) product(row, column) += lhs(row, k) * rhs(k, column);
    }
  }
  return product;
}

Vector4 operator*(const Matrix4x4& lhs, const Vector4& vector) {
  Vector4 result;
  for (int row = 0; row < 4; ++row) {
    result.*Vector4::Components()[row] = lhs(row, 0) * vector.x + lhs(row, 1) * vector.y +
                                         lhs(row, 2) * vector.z + lhs(row, 3) * vector.w;
  }
  return result;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
  const Vector4 clip = *this * Vector4(point.x, point.y, point.z, 1.0f);
  // For an affine matrix w is 1 and the divide changes nothing; for Perspective it is the point's
  // -z.
  return Vector3(clip.x, clip.y, clip.z) / clip.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
  return *this * Vector4(point.x, point.y, point.z, 1.0f);
}

// The translation column drops out only as long as this conversion leaves w at zero.
Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const { return *this * Vector4(vector); }

}  // namespace engine
