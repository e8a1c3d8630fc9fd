#pragma once

namespace engine::tween {

// The easing curves, in families of three (In, Out, InOut) after Linear.
// The formulas are the standard ones; the Back family overshoots by 1.70158.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The ease of a tween that is not given one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction of progress t in [0, 1]: 0 at 0 and 1 at 1; Back and
// Elastic leave [0, 1] in between.
float Evaluate(Ease ease, float t);

}  // namespace engine::tween
