/*
 * Checks the engine's colour, rectangle, box, ray and plane types against values worked out by
 * hand. The tests share no state, so they can run in any order. Comparisons differ in strictness:
 * EXPECT_EQ on an engine type uses that type's own operator, Near with a tolerance of 0 demands
 * exact components, and Near with its default tolerance allows for rounding. The edge rules differ
 * on purpose between types: a Rect leaves out its maximum edges, while a Bounds owns its faces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/bounds.h"
#include "platform/engine/color.h"
#include "platform/engine/plane.h"
#include "platform/engine/ray.h"
#include "platform/engine/rect.h"
#include "tests/platform/engine/math_test_helpers.h"

namespace engine {
namespace {

using math_test::Near;

TEST(ColorTest, ParsesHtmlColours) {
  struct Case {
    std::string text;
    Color32 expected;
  };
  // Short forms double each digit, so "#f80" reads as ff, 88, 00 and gives 255, 136, 0. Forms
  // without alpha digits get alpha 255. Names match in any case, and "Yellow" is pure 255, 255, 0,
  // unlike Color::yellow() below.
  const Case cases[] = {
      {"#FF0000", {255, 0, 0, 255}},    {"#1A4461", {26, 68, 97, 255}},
      {"#00ff6080", {0, 255, 96, 128}}, {"#f80", {255, 136, 0, 255}},
      {"#F008", {255, 0, 0, 136}},      {"teal", {0, 128, 128, 255}},
      {"Yellow", {255, 255, 0, 255}},   {"grey", {128, 128, 128, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Color color;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color));
    EXPECT_EQ(Color32(color), c.expected);
  }
}

TEST(ColorTest, RejectsMalformedHtmlColoursAndKeepsTheOutput) {
  // Digit counts other than 3, 4, 6 or 8 fail, as do a non-hex digit, a missing '#', an unknown
  // name and a leading space.
  for (const std::string text : {"", "#", "#12", "#12345", "#1234567", "#123456789", "#GG0000",
                                 "FF0000", "notacolour", " red"}) {
    SCOPED_TRACE(text);
    // Starts from a colour no case spells, so a failing parse that still wrote to its output would
    // show.
    Color color = Color::magenta();
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color));
    EXPECT_EQ(color, Color::magenta());
  }
}

TEST(ColorTest, WritesHtmlStringsThroughRoundedBytes) {
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB({1.0f, 0.5f, 0.0f}), "FF8000");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::clear()), "00000000");
  // Components are clamped before scaling: 2 becomes FF, -1 becomes 00, and 0.2 * 255 = 51 is hex
  // 33.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({2.0f, -1.0f, 0.2f, 1.0f}), "FF0033FF");

  Color parsed;
  // The writer leaves out the '#' that the parser insists on, so the caller has to add it.
  ASSERT_TRUE(ColorUtility::TryParseHtmlString(
      "#" + ColorUtility::ToHtmlStringRGBA(Color::yellow()), parsed));
  EXPECT_EQ(parsed, Color::yellow());
}

TEST(ColorTest, ConversionsNamedColoursAndArithmetic) {
  // Halves round to even: 0.5 * 255 = 127.5 becomes 128.
  EXPECT_EQ(Color32(Color(1.5f, -1.0f, 0.5f, 1.0f)), Color32(255, 0, 128, 255));
  EXPECT_TRUE(Near(Color(Color32(255, 51, 0, 102)), {1.0f, 0.2f, 0.0f, 0.4f}));
  EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
  // The named yellow is slightly orange, 255, 235, 4, and not the HTML colour of that name.
  EXPECT_EQ(Color32(Color::yellow()), Color32(255, 235, 4, 255));
  EXPECT_EQ(Color::gray(), Color::grey());
  EXPECT_EQ(Color::clear().a, 0.0f);

  EXPECT_TRUE(
      Near(Color::Lerp(Color::black(), Color::white(), 0.25f), {0.25f, 0.25f, 0.25f, 1.0f}));
  // The factor is clamped to 1, so 4 stops at white instead of going beyond it.
  EXPECT_TRUE(Near(Color::Lerp(Color::black(), Color::white(), 4.0f), Color::white()));
  EXPECT_TRUE(Near(Color(0.5f, 1.0f, 1.0f, 1.0f) * Color::red(), {0.5f, 0.0f, 0.0f, 1.0f}));
  // Scaling by a number scales alpha as well.
  EXPECT_TRUE(Near(Color::white() * 0.5f, {0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_NE(Color::red(), Color::magenta());
}

TEST(RectTest, MinimumEdgesAreInsideMaximumEdgesOutside) {
  // The arguments are position then size, so the maximum corner is (10 + 30, 20 + 40) = (40, 60).
  // MinMaxRect below takes the two corners instead.
  const Rect r{10, 20, 30, 40};
  EXPECT_EQ(r.xMax(), 40.0f);
  EXPECT_EQ(r.yMax(), 60.0f);
  EXPECT_TRUE(Near(r.center(), {25, 40}, 0.0f));
  EXPECT_TRUE(Near(r.size(), {30, 40}, 0.0f));
  EXPECT_TRUE(Near(r.min(), r.position(), 0.0f));
  EXPECT_TRUE(Near(r.max(), {40, 60}, 0.0f));
  EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);
  EXPECT_EQ(Rect(Vector2(10, 20), Vector2(30, 40)), r);

  // Both axes are half-open, so a point on an edge shared by two adjoining rects belongs to only
  // one of them.
  EXPECT_TRUE(r.Contains({10, 20}));
  EXPECT_TRUE(r.Contains({39.9f, 59.9f}));
  EXPECT_FALSE(r.Contains({40, 30}));
  EXPECT_FALSE(r.Contains({20, 60}));
  EXPECT_FALSE(r.Contains({9.9f, 30}));

  EXPECT_TRUE(r.Overlaps({39, 59, 5, 5}));
  EXPECT_TRUE(r.Overlaps({0, 0, 100, 100}));
  // Sharing the right, left, bottom or top edge.
  EXPECT_FALSE(r.Overlaps({40, 20, 5, 5}));
  // This one spans x from 5 to 10 and so only touches the left edge.
  EXPECT_FALSE(r.Overlaps({5, 30, 5, 5}));
  EXPECT_FALSE(r.Overlaps({10, 0, 5, 20}));
  EXPECT_FALSE(r.Overlaps({10, 60, 5, 5}));
}

TEST(BoundsTest, FacesBelongToTheBox) {
  // The second argument is the full size, while the stored extents are half of it.
  Bounds b{{1, 2, 3}, {2, 4, 6}};
  EXPECT_TRUE(Near(b.extents, {1, 2, 3}, 0.0f));
  EXPECT_TRUE(Near(b.size(), {2, 4, 6}, 0.0f));
  EXPECT_TRUE(Near(b.min(), {0, 0, 0}, 0.0f));
  EXPECT_TRUE(Near(b.max(), {2, 4, 6}, 0.0f));

  EXPECT_TRUE(b.Contains({2, 4, 6}));
  EXPECT_TRUE(b.Contains({1, 0, 3}));
  EXPECT_FALSE(b.Contains({1, 4.01f, 3}));
  // The second box starts at x = 3 - 1 = 2, just on this box's face, and touching counts. At 3.1
  // it starts at 2.1 and misses.
  EXPECT_TRUE(b.Intersects(Bounds({3, 2, 3}, {2, 2, 2})));
  EXPECT_FALSE(b.Intersects(Bounds({3.1f, 2, 3}, {2, 2, 2})));

  EXPECT_TRUE(Near(b.ClosestPoint({1, 1, 1}), {1, 1, 1}, 0.0f));
  // Each axis is clamped on its own: -5 to 0, 10 to 4, and 3 stays.
  EXPECT_TRUE(Near(b.ClosestPoint({-5, 10, 3}), {0, 4, 3}, 0.0f));

  b.Encapsulate(Vector3(-2, 1, 1));
  EXPECT_TRUE(Near(b.min(), {-2, 0, 0}));
  EXPECT_TRUE(Near(b.max(), {2, 4, 6}));
  // The added box spans y up to 10.5 and z down to -0.5, and only those two sides move. The x
  // minimum of -2 remains from the call before.
  b.Encapsulate(Bounds({0, 10, 0}, {1, 1, 1}));
  EXPECT_TRUE(Near(b.min(), {-2, 0, -0.5f}));
  EXPECT_TRUE(Near(b.max(), {2, 10.5f, 6}));
}

TEST(BoundsTest, IntersectRay) {
  const Bounds box{Vector3::zero(), {2, 2, 2}};
  float distance = 0.0f;
  // The direction has length 3, yet the distance is in world units: from z = -5 to the face at -1
  // is 4.
  EXPECT_TRUE(box.IntersectRay(Ray({0, 0, -5}, {0, 0, 3}), distance));
  EXPECT_FLOAT_EQ(distance, 4.0f);
  EXPECT_TRUE(box.IntersectRay(Ray({-3, -3, 0}, {1, 1, 0}), distance));
  EXPECT_NEAR(distance, 2.0f * std::sqrt(2.0f), 1e-5f);
  // From inside the entry lies behind the origin.
  EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 0.5f}, Vector3::forward()), distance));
  // The near face is at z = -1 and the ray starts at 0.5, hence -1.5. Callers must not take a true
  // result to mean a distance of zero or more.
  EXPECT_FLOAT_EQ(distance, -1.5f);

  EXPECT_FALSE(box.IntersectRay(Ray({0, 0, -5}, Vector3::back())));
  EXPECT_FALSE(box.IntersectRay(Ray({0, 2, -5}, Vector3::forward())));
  // The ray leaves the x range after moving 1 sideways but needs to move 4 forward to reach the
  // box, so the two intervals do not meet.
  EXPECT_FALSE(box.IntersectRay(Ray({0, 0, -5}, {1, 0, 1})));
}

TEST(RayTest, KeepsItsDirectionNormalised) {
  const Ray ray({1, 2, 3}, {0, 0, 10});
  EXPECT_TRUE(Near(ray.direction(), Vector3::forward(), 0.0f));
  // With the direction left at length 10 the point would be at z = 28 instead of 5.5.
  EXPECT_TRUE(Near(ray.GetPoint(2.5f), {1, 2, 5.5f}, 0.0f));
}

TEST(PlaneTest, DistanceSideAndRaycast) {
  const Plane ground(Vector3::up() * 3.0f, Vector3(0, 2, 0));
  EXPECT_TRUE(Near(ground.normal, Vector3::up(), 0.0f));
  // The stored distance is minus the dot product of the unit normal and the point, so a plane at
  // height 2 holds -2 and a point's distance is its height minus 2.
  EXPECT_FLOAT_EQ(ground.distance, -2.0f);
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 7, 1}), 5.0f);
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, -1, 1}), -3.0f);
  EXPECT_TRUE(ground.GetSide({0, 3, 0}));
  EXPECT_FALSE(ground.GetSide({0, 1, 0}));
  EXPECT_FLOAT_EQ(Plane(Vector3::up(), 4.0f).GetDistanceToPoint(Vector3::zero()), 4.0f);

  float enter = -1.0f;
  EXPECT_TRUE(ground.Raycast(Ray({0, 10, 0}, {0, -1, 1}), enter));
  // The ray has to fall 8 along a direction tilted 45 degrees, so it travels 8 times the square
  // root of 2.
  EXPECT_NEAR(enter, 8.0f * std::sqrt(2.0f), 1e-5f);
  EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, Vector3::right()), enter));
  // A parallel ray writes 0 over the earlier value. A plane behind the ray also returns false, but
  // its negative distance is still written, so the return value has to be checked first.
  EXPECT_EQ(enter, 0.0f);
  EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, Vector3::up()), enter));
  EXPECT_FLOAT_EQ(enter, -8.0f);
}

}  // namespace
}  // namespace engine
