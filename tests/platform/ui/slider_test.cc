/*
 * Checks how a slider turns set values and pointer positions into its value. Values are clamped to
 * the range, then rounded if whole numbers are asked for, and a change is reported only when the
 * result differs. The pointer's x counts as a fraction of the track, which spans 100 to 300 on the
 * screen.
 */
#include "platform/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui_test_scene.h"

namespace engine::ui {
namespace {

class SliderTest : public UiTest {
 protected:
  SliderTest() : slider(Target("Zoom", canvas_object, {100, 0, 200, 20}).AddComponent<Slider>()) {
    slider.onValueChanged.Add([this](float value) { changes.push_back(value); });
  }

  Slider& slider;
  std::vector<float> changes;
};

TEST_F(SliderTest, KeepsTheValueInRangeAndWholeWhenAsked) {
  slider.set_maxValue(10);
  slider.set_value(12.5f);
  EXPECT_FLOAT_EQ(slider.value(), 10);
  slider.set_value(-1);
  EXPECT_FLOAT_EQ(slider.value(), 0);
  slider.set_value(2.5f);
  slider.set_wholeNumbers(true);
  EXPECT_FLOAT_EQ(slider.value(), 2);  // halves round to even
  slider.set_value(3.5f);
  EXPECT_FLOAT_EQ(slider.value(), 4);
  slider.set_value(4.2f);  // rounds to the same value: no change
  EXPECT_EQ(changes, (std::vector<float>{10, 0, 2.5f, 2, 4}));

  // 0.75 of 0 to 10 is 7.5, which rounds to 8, so the normalized value reads back as 0.8.
  slider.set_normalizedValue(0.75f);
  EXPECT_FLOAT_EQ(slider.value(), 8);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.8f);
  // The silent 1 lies below the new minimum, so the 5 reported next comes from the clamp alone.
  slider.SetValueWithoutNotify(1);
  slider.set_minValue(5);  // re-clamps, and reports it
  EXPECT_FLOAT_EQ(slider.value(), 5);
  EXPECT_EQ(changes.back(), 5);
}

TEST_F(SliderTest, FollowsThePointerAlongItsRect) {
  // (150 - 100) / 200 = 0.25 on the default range of 0 to 1.
  events().PointerDown({150, 10});
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
  events().PointerMove({152, 10});  // no threshold for a slider
  EXPECT_FLOAT_EQ(slider.value(), 0.26f);
  events().PointerMove({900, 10});
  EXPECT_FLOAT_EQ(slider.value(), 1);
  events().PointerUp({900, 10});

  slider.set_direction(Slider::Direction::RightToLeft);
  slider.set_interactable(false);
  events().Click(Vector2{150, 10});
  EXPECT_FLOAT_EQ(slider.value(), 1);
  slider.set_interactable(true);
  // Counted from the right end, the same point gives 1 - 0.25 = 0.75.
  events().Click(Vector2{150, 10});
  EXPECT_FLOAT_EQ(slider.value(), 0.75f);
}

}  // namespace
}  // namespace engine::ui
