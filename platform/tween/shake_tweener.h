#pragma once

#include <functional>

#include "platform/engine/vector3.h"
#include "platform/tween/tween.h"

namespace engine::tween {

// Shakes the value behind `getter` and `setter` around the value it has when
// the shake starts, and ends on it. The shake makes vibrato × duration moves
// (at least two) through points `strength` away from the rest value: each
// heads back across it, turned off the straight way by up to `randomness`
// degrees (0 to 180). With `fadeOut` the moves shrink to nothing; with
// `snapping` the values are rounded to whole numbers. The moves are drawn
// from the tween manager's random stream when the shake is made.
Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, float strength,
            int vibrato = 10, float randomness = 90, bool snapping = false, bool fadeOut = true);

}  // namespace engine::tween
