#pragma once

#include "platform/engine/mathf.h"
#include "platform/engine/ray.h"
#include "platform/engine/vector3.h"

namespace engine {

// The points p with Dot(normal, p) + distance == 0.
struct Plane {
  Vector3 normal;
  float distance = 0.0f;

  Plane(const Vector3& inNormal, const Vector3& inPoint)
      : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
  Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

  // Signed: positive on the side the normal points to.
  float GetDistanceToPoint(const Vector3& point) const {
    return Vector3::Dot(normal, point) + distance;
  }
  bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }

  // enter is the distance along the ray to the plane: 0 when the ray is
  // parallel to it, negative (and false returned) when the plane is behind.
  bool Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction(), normal);
    if (Mathf::Approximately(along, 0.0f)) {
      enter = 0.0f;
      return false;
    }
    enter = -GetDistanceToPoint(ray.origin()) / along;
    return enter > 0.0f;
  }
};

}  // namespace engine
