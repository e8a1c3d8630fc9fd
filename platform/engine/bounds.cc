/*
 * Answers box queries by comparing lowest and highest corners axis by axis, and grows a box by
 * recomputing its centre and half size from new corners. Comparisons are strict, so boxes that
 * merely touch count as intersecting.
 */
#include "platform/engine/bounds.h"

#include <utility>

#include "platform/engine/mathf.h"

namespace engine {

bool Bounds::Contains(const Vector3& point) const {
  const Vector3 lo = min();
  const Vector3 hi = max();
  for (auto m : Vector3::Components()) {
    if (point.*m < lo.*m || point.*m > hi.*m) return false;
  }
  return true;
}

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 lo = min();
  const Vector3 hi = max();
  const Vector3 otherLo = other.min();
  const Vector3 otherHi = other.max();
  for (auto m : Vector3::Components()) {
    if (lo.*m > otherHi.*m || hi.*m < otherLo.*m) return false;
  }
  return true;
}

void Bounds::Encapsulate(const Vector3& point) {
  SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  Encapsulate(other.min());
  Encapsulate(other.max());
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slabs: intersect the ray's parameter ranges inside each pair of faces.
  float enter = -Mathf::Infinity;
  float exit = Mathf::Infinity;
  const Vector3 lo = min();
  const Vector3 hi = max();
  for (auto m : Vector3::Components()) {
    const float origin = ray.origin().*m;
    const float direction = ray.direction().*m;
    // A ray parallel to these faces never crosses them, so it misses unless it starts between
    // them; this also avoids dividing by zero.
    if (direction == 0.0f) {
      if (origin < lo.*m || origin > hi.*m) return false;
      continue;
    }
    float t0 = (lo.*m - origin) / direction;
    float t1 = (hi.*m - origin) / direction;
    // A negative direction meets the high face first: from 5 towards a box spanning 1 to 3, 4 and
    // 2 become 2 and 4.
    if (t0 > t1) std::swap(t0, t1);
    enter = Mathf::Max(enter, t0);
    exit = Mathf::Min(exit, t1);
    // Either the axis ranges share no point, or the box lies wholly behind the origin.
    if (enter > exit || exit < 0.0f) return false;
  }
  distance = enter;
  return true;
}

bool Bounds::IntersectRay(const Ray& ray) const {
  float distance = 0.0f;
  return IntersectRay(ray, distance);
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
  return Vector3::Min(Vector3::Max(point, min()), max());
}

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
  // The centre is derived from the new extents, so this order matters: corners 2 and 6 give 2,
  // then 4.
  extents = (max - min) * 0.5f;
  center = min + extents;
}

}  // namespace engine
