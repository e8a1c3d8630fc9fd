#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "platform/engine/color.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/tween/tween.h"

namespace engine::tween {

// The kinds of value a tween can carry. Rotations go the short way (slerp);
// the others are interpolated per component.
template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
                     std::same_as<T, Color> || std::same_as<T, Quaternion>;

// Tweens the value behind `getter` and `setter` from what the getter gives
// when the tween starts (after its delay) to `endValue`. The widgets and
// materials bind their own properties this way.
template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         T endValue, float duration);

}  // namespace engine::tween
