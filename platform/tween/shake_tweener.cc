/*
 * Builds a shake as a list of random offsets fixed at construction, then plays it back. The
 * constructor draws the points, Startup reads the rest value, and Show places the value between
 * two neighbouring points around it. Since the randomness is spent up front, playing backwards
 * retraces the same path.
 */
#include "platform/tween/shake_tweener.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tween_node.h"

namespace engine::tween {
namespace {

// `direction` turned by a random angle of up to `maxAngle` degrees about a
// random axis square to it.
Vector3 Deviate(const Vector3& direction, float maxAngle, RandomGenerator& random) {
  Vector3 axis = Vector3::Cross(direction, random.onUnitSphere()).normalized();
  // A random vector parallel to `direction` gives no axis. Up is tried next, and right serves when
  // `direction` is itself vertical.
  if (axis == Vector3::zero()) axis = Vector3::Cross(direction, Vector3::up()).normalized();
  if (axis == Vector3::zero()) axis = Vector3::right();
  return Quaternion::AngleAxis(random.Range(-maxAngle, maxAngle), axis) * direction;
}

class ShakeTweener final : public detail::Tweener {
 public:
  ShakeTweener(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, float strength,
               int vibrato, float randomness, bool snapping, bool fadeOut, RandomGenerator& random)
      : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), snapping_(snapping) {
    const int moves = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    const float maxAngle = Mathf::Clamp(randomness, 0.0f, 180.0f);
    Vector3 direction = random.onUnitSphere();
    for (int i = 0; i + 1 < moves; ++i) {
      // With 10 moves the fade runs from 1 at i = 0 to 1/9 at i = 8, and the closing zero is the
      // tenth point. Having at least two moves keeps the divisor above zero.
      const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(moves - 1) : 1.0f;
      points_.push_back(direction * (strength * fade));
      // With `maxAngle` 0 the points simply alternate between two opposite sides.
      direction = Deviate(-direction, maxAngle, random);
    }
    points_.push_back(Vector3::zero());
  }

 protected:
  void Startup() override { rest_ = getter_(); }

  void Show(float eased, int /*loop*/) override {
    // Equal time for each move, from the rest value through the points.
    const auto moves = static_cast<float>(points_.size());
    const float along = Mathf::Clamp01(eased) * moves;
    // With 10 points, an eased 0.25 gives 2.5: halfway from point 1 to point 2. At 1 the index is
    // held at 9 and the fraction becomes 1, which lands on the final zero.
    const auto index = static_cast<std::size_t>(std::min(along, moves - 1.0f));
    const Vector3 from = index == 0 ? Vector3::zero() : points_[index - 1];
    Vector3 value = rest_ + Vector3::LerpUnclamped(from, points_[index], along - static_cast<float>(index));
    if (snapping_) value = {std::round(value.x), std::round(value.y), std::round(value.z)};
    setter_(value);
  }

 private:
  std::function<Vector3()> getter_;
  std::function<void(Vector3)> setter_;
  bool snapping_;
  std::vector<Vector3> points_;  // offsets from the rest value; the last is zero
  Vector3 rest_;
};

}  // namespace

Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, float strength,
            int vibrato, float randomness, bool snapping, bool fadeOut) {
  TweenManager& manager = TweenManager::Current();
  auto node = std::make_shared<ShakeTweener>(std::move(getter), std::move(setter), duration, strength, vibrato,
                                             randomness, snapping, fadeOut, manager.random());
  manager.Add(node);
  return Tween(node);
}

}  // namespace engine::tween
