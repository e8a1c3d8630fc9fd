/*
 * Drives one vertical list through setters, pointer events and engine ticks, and checks where its
 * content ends up. The content is 600 high in a 200 high viewport, so it can travel 400: anchored
 * y 0 is the top, normalized 1, and y 400 is the bottom, normalized 0. Pointer events move the
 * content at once, while the glide after a release needs ticks.
 */
#include "platform/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/button.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

// A vertical list: a 200 x 200 viewport at (100, 100) on the screen, and a
// content 600 high pinned to the viewport's top.
class ScrollRectTest : public UiTest {
 protected:
  ScrollRectTest()
      : view(Target("Scroll", canvas_object, {100, 100, 200, 200})),
        content(RectOf(CreateUiObject("Content", &view.transform()))),
        scroll(view.AddComponent<ScrollRect>()) {
    content.set_anchorMin({0, 1});
    content.set_anchorMax({1, 1});
    content.set_pivot({0.5f, 1});
    content.set_sizeDelta({0, 600});
    scroll.set_horizontal(false);
    scroll.set_content(&content);
    scroll.onValueChanged.Add([this](Vector2 position) { reported.push_back(position.y); });
  }

  // Declared first because content and scroll are initialised from it, and members are built in
  // declaration order.
  GameObject& view;
  RectTransform& content;
  ScrollRect& scroll;
  std::vector<float> reported;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsToTheContentBothWays) {
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);    // the top
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0);  // as wide as the view

  scroll.set_verticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 400);
  scroll.set_verticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 200);
  scroll.set_normalizedPosition({0, 1.5f});  // kept within the ends
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0);

  // Moved past the setters: 1 - 100 / 400 = 0.75. The three positions set before this are not
  // reported, since the tick reports only where the content stands by then.
  content.set_anchoredPosition({0, 100});
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.75f);
  engine.Tick(0.02f);
  EXPECT_EQ(reported, (std::vector<float>{0.75f}));
  engine.Tick(0.02f);
  EXPECT_EQ(reported.size(), 1u);  // nothing moved
}

TEST_F(ScrollRectTest, DragMovesTheContentWithinTheViewport) {
  events().Drag({150, 150}, {180, 250}, 5);  // up and sideways: only up counts
  EXPECT_EQ(content.anchoredPosition(), Vector2(0, 100));
  // Two drags of 180 on top of the 100 would give 460, which is held at 400.
  events().Drag({150, 110}, {150, 290}, 5);
  events().Drag({150, 110}, {150, 290}, 5);
  EXPECT_EQ(content.anchoredPosition(), Vector2(0, 400));  // the bottom reached
  events().Drag({150, 290}, {150, -2000}, 5);
  EXPECT_EQ(content.anchoredPosition(), Vector2(0, 0));

  events().Scroll({150, 150}, {0, -30});  // wheel down shows what is below
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 30);
}

TEST_F(ScrollRectTest, ARowButtonDraggedMovesTheListAndDoesNotClick) {
  // Target pins to the bottom left, so the row is pinned again to the content's top left. It then
  // covers screen y 200 to 300.
  GameObject& row = Target("Row", content.gameObject(), {0, 0, 200, 100});
  RectOf(row).set_anchorMin({0, 1});
  RectOf(row).set_anchorMax({0, 1});
  RectOf(row).set_pivot({0, 1});
  RectOf(row).set_anchoredPosition({0, 0});
  int clicks = 0;
  row.AddComponent<Button>().onClick.Add([&] { ++clicks; });

  // The row moves up with the pointer to y 230 to 330, so the release at 280 is still over it.
  // Only the drag keeps this from being a click.
  events().Drag({150, 250}, {150, 280}, 3);
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 30);
  events().Click(Vector2{150, 270});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAfterADragUntilStopped) {
  events().PointerDown({150, 110});
  // A tick after each move gives the scroll rect a speed to measure: 20 pixels per 0.02 s.
  for (float y : {130.0f, 150.0f, 170.0f}) {
    events().PointerMove({150, y});
    engine.Tick(0.02f);
  }
  events().PointerUp({150, 170});
  const float released = content.anchoredPosition().y;
  EXPECT_FLOAT_EQ(released, 60);
  EXPECT_GT(scroll.velocity().y, 0);

  engine.Tick(0.02f);
  const float glided = content.anchoredPosition().y;
  EXPECT_GT(glided, released);
  scroll.StopMovement();
  engine.Tick(0.02f);
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, glided);
}

}  // namespace
}  // namespace engine::ui
