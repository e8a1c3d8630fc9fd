/*
 * Checks the easing curves as pure functions of progress, without an engine or a tween. One test
 * compares single points with constants worked out by hand; the other walks the whole enum and
 * checks the ends that the curves share, so a curve missing from the table still gets some cover.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

namespace engine::tween {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// Values of the standard formulas, computed apart from this code.
TEST(EaseTest, StandardCurvesAtKnownPoints) {
  // The points are picked so that the formulas give short results: OutExpo at 0.2 is 1 - 2^-2 =
  // 0.75, and InOutBounce at 0.6 is (1 + 7.5625 * 0.2^2) / 2 = 0.65125.
  const EaseCase cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::InCirc, 0.6f, 0.2f},
      {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.25f, 0.3826834f},
      {Ease::InOutSine, 0.75f, 0.8535534f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuint, 0.75f, 0.984375f},
      {Ease::OutExpo, 0.2f, 0.75f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::OutCirc, 0.4f, 0.8f},
      {Ease::InOutCirc, 0.75f, 0.9330127f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InOutBack, 0.8f, 1.0925557f},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.3f, 0.875f},
      {Ease::InOutElastic, 0.25f, 0.0119694f},
      {Ease::InOutElastic, 0.7f, 0.9760611f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.9f, 0.988125f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::InOutBounce, 0.6f, 0.65125f},
  };
  for (const EaseCase& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 2e-6f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Relies on the order of the enum: Linear is 0, then come groups of In, Out and InOut, with
  // InOutBounce last. A curve added out of that pattern would break the i % 3 test below, and one
  // added after InOutBounce would not be visited.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << "ease " << i;
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << "ease " << i;
    // The InOut halves meet in the middle.
    if (i % 3 == 0 && i > 0) {
      EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-6f) << "ease " << i;
    }
  }
}

}  // namespace
}  // namespace engine::tween
