// An open dropdown lays its options out as rows a finger can touch one by
// one, under the dropdown or, where the screen ends, over it, and above what
// its screen draws after it.
#include "platform/ui/dropdown.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/touch_screen.h"
#include "tests/platform/ui/ui_test_scene.h"

namespace engine::ui {
namespace {

Rect ScreenRect(GameObject& object) {
  const auto corners = RectOf(object).GetWorldCorners();
  return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

using DropdownTest = UiTest;

TEST_F(DropdownTest, EachOptionIsARowOfItsOwnThatATouchChooses) {
  struct Case {
    const char* name;
    Rect at;     // the dropdown on the 1000 x 800 screen
    bool above;  // the list opens over it
  };
  const Case cases[] = {
      {"room below", {100, 500, 300, 60}, false},
      {"at the bottom edge", {100, 20, 300, 60}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& screen = Box(std::string("Screen ") + c.name, canvas_object, {0, 0, 1000, 800});
    GameObject& object = Target("Sort", screen, c.at);
    auto& drop = object.AddComponent<Dropdown>();
    drop.AddOptions({"Newest", "Grade", "Price"});
    int chosen = -1;
    drop.onValueChanged.Add([&chosen](int value) { chosen = value; });
    // Drawn after the dropdown: lists of cells under and over it.
    Target("CellsBelow", screen, {0, 0, 1000, c.at.y});
    Target("CellsAbove", screen, {0, c.at.yMax(), 1000, 800 - c.at.yMax()});

    for (int option : {2, 1}) {
      SCOPED_TRACE(option);
      ASSERT_TRUE(TouchScreen::Tap(object).reaches());
      ASSERT_TRUE(drop.IsExpanded());
      for (int i = 0; i < 3; ++i) {
        const Rect item = ScreenRect(object.transform().Find("Dropdown List/Item " + std::to_string(i))->gameObject());
        const float top = c.above ? c.at.yMax() + (3 - i) * c.at.height : c.at.y - i * c.at.height;
        EXPECT_EQ(item, Rect(c.at.x, top - c.at.height, c.at.width, c.at.height)) << "item " << i;
      }
      GameObject& item = object.transform().Find("Dropdown List/Item " + std::to_string(option))->gameObject();
      const TouchProbe probe = TouchScreen::Tap(item);
      EXPECT_TRUE(probe.reaches()) << probe.miss;
      engine.Tick(0.02f);
      EXPECT_EQ(chosen, option);
      EXPECT_FALSE(drop.IsExpanded());
    }
    screen.SetActive(false);
  }
}

}  // namespace
}  // namespace engine::ui
