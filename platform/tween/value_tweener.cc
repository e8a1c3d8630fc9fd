/*
 * Tweens a value through a getter and a setter. To builds the node, gives it to the current
 * manager and returns a handle. The start value is read once, either by From at the call or by
 * Startup when the tween first runs; after that Show writes an interpolated value through the
 * setter at each step.
 */
#include "platform/tween/value_tweener.h"

#include <memory>
#include <utility>

#include "platform/tween/tween_manager.h"
#include "platform/tween/tween_node.h"

namespace engine::tween {
namespace {

// Values that can be added and scaled take relative ends and incremental loops.
template <typename T>
concept Additive = requires(T a, T b, float f) {
  { a + b } -> std::convertible_to<T>;
  { a - b } -> std::convertible_to<T>;
  { a * f } -> std::convertible_to<T>;
};

// The fraction is not clamped: from 10 to 20, a fraction of 1.1 gives 21.
template <TweenValue T>
T Interpolate(const T& from, const T& to, float t) {
  if constexpr (std::same_as<T, Quaternion>) {
    return Quaternion::SlerpUnclamped(from, to, t);
  } else {
    return from + (to - from) * t;
  }
}

// `value` moved on by `offset`: an added vector, or a rotation applied after.
template <TweenValue T>
T Offset(const T& value, const T& offset) {
  if constexpr (std::same_as<T, Quaternion>) {
    // Quaternion products depend on the order, so the operands cannot be swapped.
    return value * offset;
  } else {
    return value + offset;
  }
}

template <TweenValue T>
class ValueTweener final : public detail::Tweener {
 public:
  ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
      : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  void From(bool fromRelative) override {
    const T current = getter_();
    // With a current value of 5 and a given value of 2, a relative From runs from 7 to 5, a plain
    // one from 2 to 5.
    start_ = fromRelative ? Offset(current, end_) : end_;
    end_ = current;
    start_read_ = true;
    setter_(start_);
  }

 protected:
  void Startup() override {
    // From has fixed both ends already. Going on would add the offset again for a relative tween.
    if (start_read_) return;
    start_ = getter_();
    start_read_ = true;
    // Turns the offset into an absolute end, once: a start of 3 and an offset of 2 give 5. A
    // restart does not come back here, so the end does not drift.
    if (relative) end_ = Offset(start_, end_);
  }

  void Show(float eased, int loop) override {
    T value = Interpolate(start_, end_, eased);
    if constexpr (Additive<T>) {
      // From 0 to 10, halfway through loop 2, this gives 5 + 20 = 25.
      if (loopType == LoopType::Incremental) value = value + (end_ - start_) * static_cast<float>(loop);
    }
    setter_(value);
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
  bool start_read_ = false;
};

}  // namespace

// type_identity_t keeps the getter and setter out of deduction, so T comes from endValue and
// lambdas can be passed.
template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         T endValue, float duration) {
  auto node = std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), endValue, duration);
  // The handle is weak, so without the manager's share the node would die on return.
  TweenManager::Current().Add(node);
  return Tween(node);
}

// The template's body is in this source file, so a new TweenValue type needs its own instantiation
// here.
template Tween To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween To<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>, Quaternion, float);

}  // namespace engine::tween
