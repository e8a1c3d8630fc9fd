/*
 * Pairs a start point with a unit-length direction, so the distance given to GetPoint is a true
 * length along the ray.
 */
#pragma once

#include "platform/engine/vector3.h"

namespace engine {

// A half-line; the direction is kept normalised.
class Ray {
 public:
  Ray(const Vector3& origin, const Vector3& direction)
      : origin_(origin), direction_(direction.normalized()) {}

  const Vector3& origin() const { return origin_; }
  const Vector3& direction() const { return direction_; }
  // Direction (0, 0, 2) is stored as (0, 0, 1), so distance 3 gives origin + (0, 0, 3).
  Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

 private:
  Vector3 origin_;
  Vector3 direction_;
};

}  // namespace engine
