/*
 * Four-component float vector that takes its arithmetic and geometry from the shared base and
 * completes the conversions from narrower vectors.
 */
#pragma once

#include <array>

#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace engine {

struct Vector4 : detail::FloatVector<Vector4> {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  static constexpr auto Components() {
    return std::array{&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
  }

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z = 0.0f, float w = 0.0f) : x(x), y(y), z(z), w(w) {}
  // Drops w without dividing by it.
  constexpr operator Vector3() const { return {x, y, z}; }
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
};

// Defined here because the bodies need Vector4 complete; code converting to Vector4 must include
// this header.
constexpr Vector2::operator Vector4() const { return {x, y, 0.0f, 0.0f}; }
constexpr Vector3::operator Vector4() const { return {x, y, z, 0.0f}; }

}  // namespace engine
