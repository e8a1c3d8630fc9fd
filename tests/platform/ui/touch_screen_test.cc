// A finger on the headless touch screen is also the UI's pointer: landing on
// a button and lifting there clicks it; a second finger never presses the UI.
#include "platform/ui/touch_screen.h"

#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "platform/ui/button.h"
#include "tests/platform/ui/ui_test_scene.h"

namespace engine::ui {
namespace {

class TouchScreenTest : public UiTest {
 protected:
  TouchScreenTest() {
    Target("ok", canvas_object, Rect(100, 100, 200, 100)).AddComponent<Button>().onClick.Add([this] { ++clicks; });
  }
  int clicks = 0;
};

TEST_F(TouchScreenTest, TheFirstFingerPressesWidgetsAndTheOthersDoNot) {
  TouchScreen::Down(0, Vector2(150, 150));
  EXPECT_TRUE(events().IsPointerOverGameObject());
  TouchScreen::Up(0, Vector2(150, 150));
  EXPECT_EQ(clicks, 1);
  engine.Tick(0.02f);
  EXPECT_EQ(Input::touchCount(), 1);

  // Pressed on the button, lifted off it: no click.
  TouchScreen::Down(0, Vector2(150, 150));
  TouchScreen::Move(0, Vector2(600, 600));
  TouchScreen::Up(0, Vector2(600, 600));
  EXPECT_EQ(clicks, 1);

  // A second finger on the button while the first is down elsewhere.
  TouchScreen::Down(0, Vector2(600, 600));
  TouchScreen::Down(1, Vector2(150, 150));
  TouchScreen::Up(1, Vector2(150, 150));
  TouchScreen::Up(0, Vector2(600, 600));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(events().IsPointerOverGameObject());
}

}  // namespace
}  // namespace engine::ui
