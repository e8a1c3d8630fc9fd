// A scaled canvas lays out in reference pixels and maps them to the screen:
// the factor per match mode, rects, hits, drags and the cut-out rule.
#include "platform/ui/canvas_scaler.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/touch_screen.h"
#include "tests/platform/ui/ui_test_scene.h"

namespace engine::ui {
namespace {

struct FactorCase {
  const char* name;
  CanvasScaler::ScreenMatchMode mode;
  float match;
  Vector2 screen;
  float factor;
};

TEST(CanvasScalerFactorTest, EachModeWeighsTheScreensTwoRatios) {
  const FactorCase cases[] = {
      {"the reference itself", CanvasScaler::ScreenMatchMode::Expand, 0, {1920, 1080}, 1.0f},
      {"a smaller phone", CanvasScaler::ScreenMatchMode::Expand, 0, {1200, 540}, 0.5f},
      {"a wide phone keeps the height", CanvasScaler::ScreenMatchMode::Expand, 0, {2400, 1080}, 1.0f},
      {"a 4:3 tablet keeps the width", CanvasScaler::ScreenMatchMode::Expand, 0, {2048, 1536}, 2048.0f / 1920},
      {"shrink takes the larger", CanvasScaler::ScreenMatchMode::Shrink, 0, {2048, 1536}, 1536.0f / 1080},
      {"match the width", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {3840, 1080}, 2.0f},
      {"match the height", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, {3840, 1080}, 1.0f},
      {"an even match blends in log space", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, {3840, 540},
       1.0f},
      {"portrait turns the reference", CanvasScaler::ScreenMatchMode::Expand, 0, {540, 1200}, 0.5f},
  };
  Engine engine;
  GameObject& object = CreateUiObject("Canvas");
  auto& scaler = object.AddComponent<CanvasScaler>();
  scaler.set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.set_referenceResolution({1920, 1080});
  scaler.set_turnsWithScreen(true);
  for (const FactorCase& c : cases) {
    scaler.set_screenMatchMode(c.mode);
    scaler.set_matchWidthOrHeight(c.match);
    EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.factor, 1e-4f) << c.name;
  }
  scaler.set_turnsWithScreen(false);
  scaler.set_screenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  EXPECT_NEAR(scaler.ScaleFactorFor({540, 1200}), 540.0f / 1920, 1e-4f) << "a reference that does not turn";
  scaler.set_uiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
  scaler.set_scaleFactor(1.5f);
  EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({540, 1200}), 1.5f);
}

// A screen of 1200 x 540 under a canvas written for 1920 x 1080: half the
// reference in every direction.
class CanvasScalerTest : public UiTest {
 protected:
  CanvasScalerTest() {
    Screen::SetResolution(1200, 540, true);
    auto& scaler = canvas_object.AddComponent<CanvasScaler>();
    scaler.set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.set_referenceResolution({1920, 1080});
    scaler.set_screenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    scaler.set_turnsWithScreen(true);
  }
  ~CanvasScalerTest() override { CanvasScaler::SetSafeAreaSource(nullptr); }

  // A 200 x 100 rect anchored and pivoted at `anchor` of `parent`, `offset` in.
  static RectTransform& Pinned(std::string name, GameObject& parent, Vector2 anchor, Vector2 offset) {
    GameObject& object = CreateUiObject(std::move(name), &parent.transform());
    object.AddComponent<Image>();
    RectTransform& rect = RectOf(object);
    rect.set_anchorMin(anchor);
    rect.set_anchorMax(anchor);
    rect.set_pivot(anchor);
    rect.set_sizeDelta({200, 100});
    rect.set_anchoredPosition(offset);
    return rect;
  }

  static Rect OnScreen(RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  }
};

TEST_F(CanvasScalerTest, TheCanvasIsTheScreenInReferencePixelsAndItsRectsLandScaled) {
  EXPECT_EQ(RectOf(canvas_object).rect().size(), Vector2(2400, 1080));
  RectTransform& corner = Pinned("corner", canvas_object, {1, 0}, {-40, 20});
  EXPECT_EQ(OnScreen(corner), Rect(1200 - 20 - 100, 10, 100, 50));

  // Turned to portrait, the reference turns with it.
  Screen::SetResolution(540, 1200, true);
  EXPECT_EQ(RectOf(canvas_object).rect().size(), Vector2(1080, 2400));
  EXPECT_EQ(OnScreen(corner), Rect(540 - 20 - 100, 10, 100, 50));

  // Without its scaler the canvas is back in screen pixels.
  canvas_object.GetComponent<CanvasScaler>()->set_enabled(false);
  EXPECT_EQ(RectOf(canvas_object).rect().size(), Vector2(540, 1200));
  EXPECT_EQ(OnScreen(corner), Rect(540 - 40 - 200, 20, 200, 100));
}

TEST_F(CanvasScalerTest, ATouchMeetsWhatShowsUnderItAndADragScrollsInReferencePixels) {
  RectTransform& button = Pinned("button", canvas_object, {0, 0}, {400, 200});
  int clicks = 0;
  button.gameObject().AddComponent<Button>().onClick.Add([&] { ++clicks; });
  // Drawn at (200, 100)-(300, 150) on the screen.
  TouchScreen::Tap(Vector2(290, 140));
  TouchScreen::Tap(Vector2(390, 140));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(TouchScreen::Tap(button.gameObject()).reaches());
  EXPECT_EQ(clicks, 2);

  // A view of 1000 x 500 reference pixels with a content twice as tall: a
  // finger moved 100 screen pixels moves the content 200 of its own.
  GameObject& view = Target("view", canvas_object, Rect(1000, 200, 1000, 500));
  auto& scroll = view.AddComponent<ScrollRect>();
  GameObject& content = CreateUiObject("content", &view.transform());
  RectTransform& rect = RectOf(content);
  rect.set_anchorMin({0, 1});
  rect.set_anchorMax({1, 1});
  rect.set_pivot({0.5f, 1});
  rect.set_sizeDelta({0, 1000});
  scroll.set_content(&rect);
  scroll.set_horizontal(false);
  scroll.set_inertia(false);
  engine.Tick(0.02f);
  TouchScreen::Down(0, {750, 200});
  TouchScreen::Move(0, {750, 250});
  TouchScreen::Move(0, {750, 300});
  TouchScreen::Up(0, {750, 300});
  EXPECT_NEAR(rect.anchoredPosition().y, 200.0f, 0.5f);
}

TEST_F(CanvasScalerTest, ARectAnchoredToASideKeepsOutOfTheCutOutOnThatSide) {
  // 55 screen pixels (110 reference pixels) cut out on the right.
  CanvasScaler::SetSafeAreaSource([] { return Rect(0, 0, 1200 - 55, 540); });
  RectTransform& right = Pinned("right", canvas_object, {1, 0.5f}, {-40, 0});
  RectTransform& left = Pinned("left", canvas_object, {0, 0.5f}, {40, 0});
  RectTransform& clear = Pinned("clear", canvas_object, {1, 1}, {-300, 0});
  EXPECT_FLOAT_EQ(OnScreen(right).xMax(), 1200 - 55);
  EXPECT_FLOAT_EQ(OnScreen(left).xMin(), 20);
  EXPECT_FLOAT_EQ(OnScreen(clear).xMax(), 1200 - 150) << "a rect clear of the cut-out stays";

  // The cut-out moves to the left as the phone is turned the other way up.
  CanvasScaler::SetSafeAreaSource([] { return Rect(55, 0, 1200 - 55, 540); });
  EXPECT_FLOAT_EQ(OnScreen(right).xMax(), 1200 - 20);
  EXPECT_FLOAT_EQ(OnScreen(left).xMin(), 55);

  // A rect on the side of a parent that does not reach the screen's side,
  // and one stretched along it, are left where they are.
  GameObject& panel = Box("panel", canvas_object, Rect(200, 0, 1000, 1080));
  RectTransform& inner = Pinned("inner", panel, {0, 0.5f}, {0, 0});
  EXPECT_FLOAT_EQ(OnScreen(inner).xMin(), 100);
  GameObject& bar = CreateUiObject("bar", &canvas_object.transform());
  RectTransform& barRect = RectOf(bar);
  barRect.set_anchorMin({0, 1});
  barRect.set_anchorMax({1, 1});
  barRect.set_sizeDelta({0, 100});
  EXPECT_FLOAT_EQ(OnScreen(barRect).xMin(), 0);

  // Without a scaler nothing keeps out of the cut-out.
  canvas_object.GetComponent<CanvasScaler>()->set_enabled(false);
  EXPECT_FLOAT_EQ(OnScreen(left).xMin(), 40);
}

}  // namespace
}  // namespace engine::ui
