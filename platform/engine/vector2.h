#pragma once

#include <array>
#include <cmath>
#include <type_traits>

#include "platform/engine/mathf.h"

namespace engine {

namespace detail {

// Vectors closer than this are equal, and shorter ones normalise to zero.
inline constexpr float kVectorEpsilon = 0.00001f;

// Component-wise arithmetic shared by the vector types and Color. V lists its
// components (member pointers of type T) in a static Components() function,
// defined before V's other members so their bodies can use it. The operators
// are hidden friends so they apply to V only.
template <class V, class T>
struct ComponentWise {
  friend constexpr V operator+(const V& a, const V& b) {
    return Zip(a, b, [](T p, T q) { return p + q; });
  }
  friend constexpr V operator-(const V& a, const V& b) {
    return Zip(a, b, [](T p, T q) { return p - q; });
  }
  friend constexpr V operator*(const V& a, const V& b) {
    return Zip(a, b, [](T p, T q) { return p * q; });
  }
  friend constexpr V operator/(const V& a, const V& b) {
    return Zip(a, b, [](T p, T q) { return p / q; });
  }
  friend constexpr V operator-(const V& a) {
    return Map(a, [](T p) { return -p; });
  }
  friend constexpr V operator*(const V& a, T s) {
    return Map(a, [s](T p) { return p * s; });
  }
  friend constexpr V operator*(T s, const V& a) { return a * s; }
  friend constexpr V operator/(const V& a, T s) {
    return Map(a, [s](T p) { return p / s; });
  }
  friend constexpr V& operator+=(V& a, const V& b) { return a = a + b; }
  friend constexpr V& operator-=(V& a, const V& b) { return a = a - b; }
  friend constexpr V& operator*=(V& a, T s) { return a = a * s; }
  friend constexpr V& operator/=(V& a, T s) { return a = a / s; }

  // Float values compare as the engine does: equal when the squared length
  // of the difference is below 1e-5 squared. Integer values compare exactly.
  friend constexpr bool operator==(const V& a, const V& b) {
    if constexpr (std::is_floating_point_v<T>) {
      T sum = 0;
      for (auto m : V::Components()) {
        const T d = a.*m - b.*m;
        sum += d * d;
      }
      return sum < kVectorEpsilon * kVectorEpsilon;
    } else {
      for (auto m : V::Components()) {
        if (a.*m != b.*m) return false;
      }
      return true;
    }
  }

  static constexpr V LerpUnclamped(const V& a, const V& b, float t)
    requires std::is_floating_point_v<T>
  {
    return a + (b - a) * t;
  }
  static constexpr V Lerp(const V& a, const V& b, float t)
    requires std::is_floating_point_v<T>
  {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }

 protected:
  template <class F>
  static constexpr V Map(const V& a, F f) {
    V r;
    for (auto m : V::Components()) r.*m = f(a.*m);
    return r;
  }
  template <class F>
  static constexpr V Zip(const V& a, const V& b, F f) {
    V r;
    for (auto m : V::Components()) r.*m = f(a.*m, b.*m);
    return r;
  }
};

// Length, dot product and per-component bounds, for float and int vectors.
template <class V, class T>
struct VectorBase : ComponentWise<V, T> {
  static constexpr T Dot(const V& a, const V& b) {
    T sum = 0;
    for (auto m : V::Components()) sum += a.*m * b.*m;
    return sum;
  }
  constexpr T sqrMagnitude() const { return Dot(self(), self()); }
  float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
  static float Distance(const V& a, const V& b) { return (a - b).magnitude(); }

  static constexpr V Scale(const V& a, const V& b) { return a * b; }
  static constexpr V Min(const V& a, const V& b) {
    return VectorBase::Zip(a, b, [](T p, T q) { return p < q ? p : q; });
  }
  static constexpr V Max(const V& a, const V& b) {
    return VectorBase::Zip(a, b, [](T p, T q) { return p > q ? p : q; });
  }

 protected:
  constexpr const V& self() const { return static_cast<const V&>(*this); }
};

// The geometry the engine offers on every float vector.
template <class V>
struct FloatVector : VectorBase<V, float> {
  // A vector shorter than 1e-5 normalises to zero (the engine's rule).
  V normalized() const {
    const float length = this->magnitude();
    return length > kVectorEpsilon ? this->self() / length : V();
  }
  void Normalize() { static_cast<V&>(*this) = normalized(); }

  static V ClampMagnitude(const V& vector, float maxLength) {
    const float sqrLength = vector.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return vector;
    return vector / std::sqrt(sqrLength) * maxLength;
  }

  static V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
  }

  // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
  static float Angle(const V& from, const V& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    const float cosine = Mathf::Clamp(FloatVector::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
  }

  static V Project(const V& vector, const V& onNormal) {
    const float sqrLength = FloatVector::Dot(onNormal, onNormal);
    if (sqrLength < Mathf::Epsilon) return V();
    return onNormal * FloatVector::Dot(vector, onNormal) / sqrLength;
  }

  static V Reflect(const V& inDirection, const V& inNormal) {
    return inNormal * (-2.0f * FloatVector::Dot(inNormal, inDirection)) + inDirection;
  }

  // The vector form of Mathf::SmoothDamp: the step is clamped by length and
  // the overshoot test is along the direction of travel, as in the engine.
  static V SmoothDamp(const V& current, V target, V& currentVelocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = Mathf::detail::SmoothDampDecay(omega * deltaTime);
    const V originalTo = target;
    const V change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const V temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;
    if (FloatVector::Dot(originalTo - current, output - originalTo) > 0.0f) {
      output = originalTo;
      currentVelocity = V();
    }
    return output;
  }
};

}  // namespace detail

struct Vector3;
struct Vector4;

struct Vector2 : detail::FloatVector<Vector2> {
  float x = 0.0f;
  float y = 0.0f;

  static constexpr auto Components() { return std::array{&Vector2::x, &Vector2::y}; }

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}
  // The engine converts freely between vector widths: narrower ones widen
  // with zeros, wider ones drop their last components. Conversions are all
  // operators (no converting constructors) so that no conversion is ambiguous.
  constexpr operator Vector3() const;
  constexpr operator Vector4() const;

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  // Positive when to lies counter-clockwise of from.
  static float SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }
};

}  // namespace engine
