/*
 * Makes tweens that read and write one property of a transform. Moves, rotations and scales pass a
 * getter and a setter to one helper, which builds a value tween and ties it to the transform;
 * shakes do the same through Shake. The accessors keep a bare pointer to the transform, so each
 * tween must carry it as its target before it is handed out.
 */
#include "platform/tween/transform_tweens.h"

#include "platform/tween/shake_tweener.h"
#include "platform/tween/value_tweener.h"

namespace engine::tween {
namespace {

// The tween reads and writes `t` only while its target, `t`, is alive, so the
// accessors may hold it plainly.
template <TweenValue T, typename Get, typename Set>
Tween Bound(Transform& t, Get get, Set set, const T& endValue, float duration) {
  // `T` is deduced from `endValue`, so the same helper serves vectors, single floats and
  // quaternions.
  Transform* transform = &t;
  return To<T>([transform, get] { return get(*transform); },
               [transform, set](T value) { set(*transform, value); }, endValue, duration)
      .SetTarget(t);
}

}  // namespace

Tween Move(Transform& transform, const Vector3& endValue, float duration) {
  return Bound(
      transform, [](Transform& t) { return t.position(); }, [](Transform& t, Vector3 v) { t.set_position(v); },
      endValue, duration);
}

Tween LocalMove(Transform& transform, const Vector3& endValue, float duration) {
  return Bound(
      transform, [](Transform& t) { return t.localPosition(); },
      [](Transform& t, Vector3 v) { t.set_localPosition(v); }, endValue, duration);
}

Tween detail::MoveAxis(Transform& transform, bool local, float Vector3::*axis, float endValue, float duration) {
  const auto read = [local](Transform& t) { return local ? t.localPosition() : t.position(); };
  return Bound(
      transform, [read, axis](Transform& t) { return read(t).*axis; },
      [read, local, axis](Transform& t, float value) {
        // Reading the position afresh on each write lets tweens of different axes run together: at
        // (1, 2, 3), writing x = 5 gives (5, 2, 3), keeping whatever another tween has just put in
        // y.
        Vector3 position = read(t);
        position.*axis = value;
        local ? t.set_localPosition(position) : t.set_position(position);
      },
      endValue, duration);
}

Tween Rotate(Transform& transform, const Vector3& endValue, float duration, RotateMode mode) {
  if (mode == RotateMode::FastBeyond360) {
    // Tweens the three angles as plain numbers, so an end value beyond a full turn keeps its extra
    // turns.
    return Bound(
        transform, [](Transform& t) { return t.eulerAngles(); },
        [](Transform& t, Vector3 v) { t.set_eulerAngles(v); }, endValue, duration);
  }
  // The angles become a single rotation here, so whole turns vanish: (0, 0, 720) ends the same as
  // (0, 0, 0).
  return RotateQuaternion(transform, Quaternion::Euler(endValue), duration);
}

Tween LocalRotate(Transform& transform, const Vector3& endValue, float duration, RotateMode mode) {
  // The same split as in Rotate, but on the local rotation.
  if (mode == RotateMode::FastBeyond360) {
    return Bound(
        transform, [](Transform& t) { return t.localEulerAngles(); },
        [](Transform& t, Vector3 v) { t.set_localEulerAngles(v); }, endValue, duration);
  }
  return LocalRotateQuaternion(transform, Quaternion::Euler(endValue), duration);
}

Tween RotateQuaternion(Transform& transform, const Quaternion& endValue, float duration) {
  return Bound(
      transform, [](Transform& t) { return t.rotation(); }, [](Transform& t, Quaternion q) { t.set_rotation(q); },
      endValue, duration);
}

Tween LocalRotateQuaternion(Transform& transform, const Quaternion& endValue, float duration) {
  return Bound(
      transform, [](Transform& t) { return t.localRotation(); },
      [](Transform& t, Quaternion q) { t.set_localRotation(q); }, endValue, duration);
}

Tween Scale(Transform& transform, const Vector3& endValue, float duration) {
  return Bound(
      transform, [](Transform& t) { return t.localScale(); }, [](Transform& t, Vector3 v) { t.set_localScale(v); },
      endValue, duration);
}

Tween Scale(Transform& transform, float endValue, float duration) {
  // The explicit Vector3 selects the other overload; a bare float would call this one again.
  return Scale(transform, Vector3(endValue, endValue, endValue), duration);
}

Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
  Transform* t = &transform;
  // Bound is not used here, so the target has to be set on the result. Without it nothing would
  // stop the tween before `t` dangles.
  return Shake([t] { return t->localPosition(); }, [t](Vector3 v) { t->set_localPosition(v); }, duration, strength,
               vibrato, randomness, snapping, fadeOut)
      .SetTarget(transform);
}

Tween ShakeRotation(Transform& transform, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
  Transform* t = &transform;
  // The offsets are added straight to the Euler angles, as a vector whose length is the strength:
  // at 10 degrees, the first point could be (6, 0, 8). Snapping is fixed to false, so fractions of
  // a degree are kept.
  return Shake([t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->set_localEulerAngles(v); }, duration,
               strength, vibrato, randomness, false, fadeOut)
      .SetTarget(transform);
}

}  // namespace engine::tween
