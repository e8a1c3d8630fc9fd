/*
 * Checks how anchors, pivot, size delta and anchored position resolve to a rect, and how these
 * values change when the parent, the local position or the screen changes. Most tests place a
 * child on a panel of known size and compare its rect in local space, relative to the pivot, or in
 * screen pixels. No test ticks the engine, so the rects must be up to date as soon as a value is
 * set.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/ui/canvas.h"
#include "ui_test_scene.h"

namespace engine::ui {
namespace {

using RectTransformTest = UiTest;

// Compares field by field with a tolerance for rounding, so a failure also names the side that is
// off.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// The rect's bottom-left and top-right corners in screen pixels.
Rect ScreenRect(RectTransform& rect) {
  // Two opposite corners describe the rect as long as it is not rotated.
  const auto corners = rect.GetWorldCorners();
  return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

// The local rect starts at (-500, -400) because the canvas is pivoted at its centre, while the
// same rect on the screen starts at (0, 0).
TEST_F(RectTransformTest, RootCanvasFillsTheScreenInScreenPixels) {
  RectTransform& canvas = RectOf(canvas_object);
  ExpectRect(canvas.rect(), {-500, -400, 1000, 800});
  ExpectRect(ScreenRect(canvas), {0, 0, 1000, 800});

  Screen::SetResolution(1280, 720, true);
  ExpectRect(ScreenRect(canvas), {0, 0, 1280, 720});
}

// One set of inputs with the rect expected in both spaces, so a wrong size can be told from a
// wrong place.
struct Placement {
  const char* name;
  Vector2 anchor_min, anchor_max, pivot, size_delta, anchored_position;
  Rect local_rect;   // relative to the pivot
  Rect screen_rect;  // on the 1000 x 800 screen
};

// Shows the case's name in failure messages in place of the raw bytes of the struct.
void PrintTo(const Placement& value, std::ostream* out) { *out << value.name; }

class RectPlacementTest : public UiTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(RectPlacementTest, ResolvesAgainstTheParentRect) {
  const Placement& p = GetParam();
  // A 400 x 200 panel whose bottom-left is at (100, 50) on the screen.
  GameObject& panel = Box("Panel", canvas_object, {100, 50, 400, 200});
  RectTransform& rect = RectOf(CreateUiObject("Child", &panel.transform()));
  rect.set_anchorMin(p.anchor_min);
  rect.set_anchorMax(p.anchor_max);
  rect.set_pivot(p.pivot);
  rect.set_sizeDelta(p.size_delta);
  rect.set_anchoredPosition(p.anchored_position);
  ExpectRect(rect.rect(), p.local_rect);
  ExpectRect(ScreenRect(rect), p.screen_rect);
}

// The size is the anchors' span plus the size delta, and the pivot sits at the anchored position
// from its reference point between the anchors. For CentredFixed that point is the panel's centre,
// (300, 150); adding (10, -5) puts the pivot at (310, 145), and half the size less gives (260,
// 125). For StretchedWithOffsets the size is 400 - 20 = 380 by 200 - 40 = 160.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectPlacementTest,
    ::testing::Values(
        Placement{"CentredFixed",
                  {0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {0.5f, 0.5f},
                  {100, 40},
                  {10, -5},
                  {-50, -20, 100, 40},
                  {260, 125, 100, 40}},
        Placement{"TopRightPivotCorner",
                  {1, 1},
                  {1, 1},
                  {1, 1},
                  {100, 40},
                  {-10, -10},
                  {-100, -40, 100, 40},
                  {390, 200, 100, 40}},
        Placement{"StretchedWithOffsets",
                  {0, 0},
                  {1, 1},
                  {0.5f, 0.5f},
                  {-20, -40},
                  {0, 0},
                  {-190, -80, 380, 160},
                  {110, 70, 380, 160}},
        Placement{"StretchedAcrossTopStrip",
                  {0, 1},
                  {1, 1},
                  {0.5f, 1},
                  {0, 30},
                  {0, 0},
                  {-200, -30, 400, 30},
                  {100, 220, 400, 30}},
        Placement{
            "StretchedPivotLeft", {0, 0}, {1, 0}, {0, 0}, {-100, 20}, {50, 10}, {0, 0, 300, 20}, {150, 60, 300, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransformTest, OffsetsSetTheCornersRelativeToTheAnchors) {
  GameObject& panel = Box("Panel", canvas_object, {0, 0, 400, 200});
  RectTransform& rect = RectOf(CreateUiObject("Child", &panel.transform()));
  rect.set_anchorMin({0, 0});
  rect.set_anchorMax({1, 1});
  // With anchors on the panel's corners, the offsets are insets from them: the rect runs from (10,
  // 20) to (400 - 30, 200 - 40), which is 360 by 140.
  rect.set_offsetMin({10, 20});
  rect.set_offsetMax({-30, -40});
  ExpectRect(ScreenRect(rect), {10, 20, 360, 140});
  EXPECT_EQ(rect.offsetMin(), Vector2(10, 20));
  EXPECT_EQ(rect.offsetMax(), Vector2(-30, -40));

  // The anchors span 200 vertically, so a height of 50 is stored as a size delta of 50 - 200 =
  // -150.
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
  EXPECT_FLOAT_EQ(rect.rect().height, 50);
  EXPECT_FLOAT_EQ(rect.sizeDelta().y, -150);
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPlaceWhenTheParentResizes) {
  GameObject& panel = Box("Panel", canvas_object, {100, 100, 400, 200});
  RectTransform& corner = RectOf(CreateUiObject("Corner", &panel.transform()));
  corner.set_anchorMin({1, 1});
  corner.set_anchorMax({1, 1});
  corner.set_pivot({1, 1});
  corner.set_sizeDelta({20, 20});
  GameObject& grandchild = CreateUiObject("Dot", &corner.transform());

  // The panel's upper-right corner moves to (700, 400). The child hangs there by its own
  // upper-right corner, so it starts at (680, 380).
  RectOf(panel).set_sizeDelta({600, 300});
  ExpectRect(ScreenRect(corner), {680, 380, 20, 20});
  EXPECT_EQ(corner.anchoredPosition(), Vector2(0, 0));
  // The plain transform of a nested element follows too.
  EXPECT_EQ(Vector2(grandchild.transform().position()), Vector2(690, 390));
}

TEST_F(RectTransformTest, MovingTheLocalPositionMovesTheAnchoredPosition) {
  GameObject& panel = Box("Panel", canvas_object, {0, 0, 400, 200});
  RectTransform& rect = RectOf(CreateUiObject("Child", &panel.transform()));
  // Centred anchors on a panel pivoted at its corner: the reference point is
  // the panel's centre, (200, 100) from its pivot.
  EXPECT_EQ(Vector2(rect.localPosition()), Vector2(200, 100));
  // The anchored position is the local position less the reference point: (250 - 200, 90 - 100).
  rect.set_localPosition({250, 90, 0});
  EXPECT_EQ(rect.anchoredPosition(), Vector2(50, -10));

  // Reparenting keeps the world place by default, and the anchored position
  // follows; without it the anchored state is kept.
  GameObject& other = Box("Other", canvas_object, {500, 500, 100, 100});
  // The pivot stays at (250, 90) on the screen while the new reference point is the other panel's
  // centre, (550, 550), hence (-300, -460).
  rect.SetParent(&other.transform());
  EXPECT_EQ(rect.anchoredPosition(), Vector2(-300, -460));
  EXPECT_EQ(Vector2(rect.GetWorldCorners()[0]), Vector2(200, 40));
  // With false the anchored position is carried over unchanged, so the child moves on the screen
  // instead.
  rect.SetParent(&panel.transform(), false);
  EXPECT_EQ(rect.anchoredPosition(), Vector2(-300, -460));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoRotatedAndScaledRects) {
  GameObject& panel = Box("Panel", canvas_object, {400, 300, 200, 100});
  RectTransform& rect = RectOf(panel);
  // Moving the pivot to the centre would shift the panel, so the next line sets the position to
  // its old centre, (500, 350). Rotation and scale then act around that point.
  rect.set_pivot({0.5f, 0.5f});
  rect.set_anchoredPosition({500, 350});
  rect.set_localEulerAngles({0, 0, 90});
  rect.set_localScale({2, 1, 1});
  Vector2 local;
  // The point is 40 above the pivot. Undoing the quarter turn makes that 40 along the local x
  // axis, and undoing the scale of 2 leaves 20.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {500, 390}, local));
  EXPECT_NEAR(local.x, 20, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);
  // Turned a quarter, the 400 x 100 rect stands 100 wide and 400 high.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {500, 540}));
  // This point is 100 to the right of the centre, outside the turned rect's half width of 50,
  // though the rect would contain it without the turn.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {600, 350}));
}

}  // namespace
}  // namespace engine::ui
