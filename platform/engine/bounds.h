#pragma once

#include "platform/engine/ray.h"
#include "platform/engine/vector3.h"

namespace engine {

// An axis-aligned box. The faces belong to the box.
struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  constexpr Bounds() = default;
  // Takes the full size, as the engine's constructor does.
  constexpr Bounds(const Vector3& center, const Vector3& size)
      : center(center), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }

  bool Contains(const Vector3& point) const;
  bool Intersects(const Bounds& other) const;
  // Grows the box to hold point (or other).
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  // distance is where the ray enters the box; negative when the ray starts
  // inside.
  bool IntersectRay(const Ray& ray, float& distance) const;
  bool IntersectRay(const Ray& ray) const;
  // The point of the box nearest to point (point itself when inside).
  Vector3 ClosestPoint(const Vector3& point) const;

 private:
  void SetMinMax(const Vector3& min, const Vector3& max);
};

}  // namespace engine
