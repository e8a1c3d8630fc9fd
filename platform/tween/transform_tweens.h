#pragma once

#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/tween/tween.h"

// Tweens of a transform's placement. Each takes the transform as its target,
// so it can be killed or completed through it and stops when it is destroyed.
namespace engine::tween {

// How an Euler rotation goes: the short way to the end rotation, or through
// the angles as given, so (0, 0, -360) makes a full turn.
enum class RotateMode { Fast, FastBeyond360 };

Tween Move(Transform& transform, const Vector3& endValue, float duration);
Tween LocalMove(Transform& transform, const Vector3& endValue, float duration);

namespace detail {
// One coordinate of the position, the others left as they are meanwhile.
Tween MoveAxis(Transform& transform, bool local, float Vector3::*axis, float endValue, float duration);
}  // namespace detail

inline Tween MoveX(Transform& t, float endValue, float duration) {
  return detail::MoveAxis(t, false, &Vector3::x, endValue, duration);
}
inline Tween MoveY(Transform& t, float endValue, float duration) {
  return detail::MoveAxis(t, false, &Vector3::y, endValue, duration);
}
inline Tween MoveZ(Transform& t, float endValue, float duration) {
  return detail::MoveAxis(t, false, &Vector3::z, endValue, duration);
}
inline Tween LocalMoveX(Transform& t, float endValue, float duration) {
  return detail::MoveAxis(t, true, &Vector3::x, endValue, duration);
}
inline Tween LocalMoveY(Transform& t, float endValue, float duration) {
  return detail::MoveAxis(t, true, &Vector3::y, endValue, duration);
}
inline Tween LocalMoveZ(Transform& t, float endValue, float duration) {
  return detail::MoveAxis(t, true, &Vector3::z, endValue, duration);
}

// To Euler angles in degrees.
Tween Rotate(Transform& transform, const Vector3& endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, const Vector3& endValue, float duration,
                  RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform& transform, const Quaternion& endValue, float duration);
Tween LocalRotateQuaternion(Transform& transform, const Quaternion& endValue, float duration);

Tween Scale(Transform& transform, const Vector3& endValue, float duration);
Tween Scale(Transform& transform, float endValue, float duration);

// Shakes of the local position and the local rotation (strength in degrees),
// as Shake describes.
Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato = 10, float randomness = 90,
                    bool snapping = false, bool fadeOut = true);
Tween ShakeRotation(Transform& transform, float duration, float strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

}  // namespace engine::tween
