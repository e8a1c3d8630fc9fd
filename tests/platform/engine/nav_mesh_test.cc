/*
 * Lays small polygon floors and checks the paths, nearest points and area rules that NavMesh
 * derives from them. NavMesh is reached through static calls, so a test first adds its polygons
 * and then queries what they form together. Results come back in objects the caller passes in,
 * which are reused between calls and therefore have to be overwritten on failure as well. An area
 * is an index on a polygon but one bit in a query's mask.
 */
#include "platform/engine/nav_mesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "tests/platform/engine/math_test_helpers.h"

namespace engine {
namespace {

using math_test::Near;
using Corners = std::vector<Vector3>;

// The tests count on a fresh Engine starting with an empty mesh: several lay squares over the same
// ground, and one expects to find nothing near the origin before its first valid polygon.
class NavMeshTest : public ::testing::Test {
 protected:
  // A square of the ground from (x0, z0) to (x1, z1) at height y.
  static bool Square(float x0, float z0, float x1, float z1, int area = 0, float y = 0) {
    // The corners run round the outline. Passing z0 greater than z1 reverses the direction of the
    // round, which one test uses to show that either winding is accepted.
    const std::vector<Vector3> corners = {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
    return NavMesh::AddPolygon(corners, area);
  }

  static ::testing::AssertionResult SameCorners(const NavMeshPath& path, const Corners& expected) {
    const Corners& actual = path.corners();
    std::string text;
    // The text is built before comparing so that a failure of either kind, in count or in
    // position, can show the whole path.
    for (const Vector3& corner : actual) text += math_test::Text(corner) + " ";
    if (actual.size() != expected.size()) {
      return ::testing::AssertionFailure() << "corners " << text;
    }
    for (std::size_t i = 0; i < actual.size(); ++i) {
      if (!Near(actual[i], expected[i], 1e-4f)) return ::testing::AssertionFailure() << "corners " << text;
    }
    return ::testing::AssertionSuccess();
  }

  Engine engine;
  NavMeshPath path;
};

TEST_F(NavMeshTest, APathInsideOnePolygonIsTheStraightSegment) {
  ASSERT_TRUE(Square(0, 0, 10, 10));
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(1, 0.5f, 1), Vector3(9, 0, 7), NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  EXPECT_TRUE(SameCorners(path, {{1, 0, 1}, {9, 0, 7}}));  // the start snapped onto the ground

  // Two ends on the same spot give a single corner.
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(4, 0, 4), Vector3(4, 0, 4), NavMesh::AllAreas, path));
  EXPECT_TRUE(SameCorners(path, {{4, 0, 4}}));
}

TEST_F(NavMeshTest, APathAroundAnLTurnsAtTheInnerCorner) {
  ASSERT_TRUE(Square(0, 0, 10, 10));
  // The corners go (0, 20), (10, 20), (10, 10), (0, 10), opposite in winding to the other squares.
  // The shared edge at z = 10 still has to join.
  ASSERT_TRUE(Square(0, 20, 10, 10));  // given the other way round
  ASSERT_TRUE(Square(10, 0, 20, 10));

  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(5, 0, 18), Vector3(18, 0, 5), NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  // The straight line would be at z = 13 when x = 10, outside both arms, so the path bends at the
  // inner corner (10, 10) and nowhere else.
  EXPECT_TRUE(SameCorners(path, {{5, 0, 18}, {10, 0, 10}, {18, 0, 5}}));

  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(18, 0, 5), Vector3(5, 0, 18), NavMesh::AllAreas, path));
  EXPECT_TRUE(SameCorners(path, {{18, 0, 5}, {10, 0, 10}, {5, 0, 18}}));

  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(2, 0, 18), Vector3(18, 0, 8), NavMesh::AllAreas, path));
  EXPECT_TRUE(SameCorners(path, {{2, 0, 18}, {10, 0, 10}, {18, 0, 8}}));
  // Along one arm into the corner square, no turn is needed.
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(8, 0, 18), Vector3(8, 0, 2), NavMesh::AllAreas, path));
  EXPECT_TRUE(SameCorners(path, {{8, 0, 18}, {8, 0, 2}}));
}

TEST_F(NavMeshTest, PolygonsJoinWhereTheirEdgesOverlapInPart) {
  // The right edge of this polygon runs from z = 0 to 20 and meets two squares that each cover
  // half of it, so no neighbour shares the whole edge.
  ASSERT_TRUE(Square(0, 0, 10, 20));
  ASSERT_TRUE(Square(10, 0, 20, 10));
  ASSERT_TRUE(Square(10, 10, 20, 20));
  for (const float z : {2.0f, 16.0f}) {
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(2, 0, z), Vector3(18, 0, z + 4), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // From z = 2 the line crosses x = 10 at z = 4, into the lower square. From 16 it crosses at
    // 18, into the upper one. A split edge must not add a corner.
    EXPECT_TRUE(SameCorners(path, {{2, 0, z}, {18, 0, z + 4}}));
  }
}

TEST_F(NavMeshTest, AnAreaMaskLeftOutSendsThePathAroundOrStopsIt) {
  constexpr int kBlocked = 3;
  for (int x = 0; x < 3; ++x) {
    for (int z = 0; z < 3; ++z) {
      // Only the middle square of the three by three grid gets the special area.
      const int area = x == 1 && z == 1 ? kBlocked : 0;
      ASSERT_TRUE(Square(x * 10.0f, z * 10.0f, x * 10.0f + 10, z * 10.0f + 10, area));
    }
  }
  const Vector3 from(2, 0, 15);
  const Vector3 to(28, 0, 15);
  ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
  EXPECT_TRUE(SameCorners(path, {from, to}));

  // Clears one bit and leaves the rest set, so only polygons of that area are closed to the path.
  const int mask = ~(1 << kBlocked);
  ASSERT_TRUE(NavMesh::CalculatePath(from, to, mask, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  // Going round by z = 10 or by z = 20 is equally long, so either is accepted. A path without four
  // corners gives -1 and fails the next check instead of reading a missing corner.
  const float side = path.corners().size() == 4 ? path.corners()[1].z : -1;
  EXPECT_TRUE(side == 10 || side == 20) << side;
  EXPECT_TRUE(SameCorners(path, {from, {10, 0, side}, {20, 0, side}, to}));

  // With the way round cut too, the path ends as near as it gets.
  NavMesh::Clear();
  ASSERT_TRUE(Square(0, 0, 10, 10));
  ASSERT_TRUE(Square(10, 0, 20, 10, kBlocked));
  ASSERT_TRUE(Square(20, 0, 30, 10));
  ASSERT_TRUE(NavMesh::CalculatePath(Vector3(2, 0, 3), Vector3(25, 0, 5), mask, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
  // The goal (25, 5) lies beyond the closed square. The nearest reachable point is on the edge x =
  // 10 at z = 5, and a partial path still counts as success, so callers have to look at the
  // status.
  EXPECT_TRUE(SameCorners(path, {{2, 0, 3}, {10, 0, 5}}));

  // An end on no allowed area is off the mesh.
  ASSERT_TRUE(Square(100, 100, 110, 110, kBlocked));
  EXPECT_FALSE(NavMesh::CalculatePath(Vector3(2, 0, 3), Vector3(105, 0, 105), mask, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
  // The path object held two corners from the call before. A failure must clear them.
  EXPECT_TRUE(path.corners().empty());
  EXPECT_FALSE(NavMesh::CalculatePath(Vector3(50, 0, 50), Vector3(2, 0, 3), NavMesh::AllAreas, path));
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestPointWithinTheDistance) {
  constexpr int kJump = 2;
  ASSERT_TRUE(Square(0, 0, 10, 10, kJump, 1));
  NavMeshHit hit;

  ASSERT_TRUE(NavMesh::SamplePosition(Vector3(5, 3, 5), hit, 5, NavMesh::AllAreas));
  EXPECT_TRUE(hit.hit);
  EXPECT_TRUE(Near(hit.position, Vector3(5, 1, 5)));
  EXPECT_TRUE(Near(hit.normal, Vector3::up()));
  // The query point is at height 3 above a square at height 1, so the nearest point is straight
  // below at distance 2.
  EXPECT_FLOAT_EQ(hit.distance, 2);
  // The hit reports the area as a bit, here 1 << 2 = 4, ready to compare with a query's mask.
  EXPECT_EQ(hit.mask, 1 << kJump);

  ASSERT_TRUE(NavMesh::SamplePosition(Vector3(13, 1, 5), hit, 5, 1 << kJump));
  EXPECT_TRUE(Near(hit.position, Vector3(10, 1, 5)));
  // Beside the square the nearest point is on its edge: 13 - 10 = 3.
  EXPECT_FLOAT_EQ(hit.distance, 3);

  // The surface is 2 away, just out of reach. The hit still held the last success, so the checks
  // below show that a miss resets it.
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(5, 3, 5), hit, 1.9f, NavMesh::AllAreas));
  EXPECT_FALSE(hit.hit);
  EXPECT_EQ(hit.mask, 0);
  EXPECT_EQ(hit.distance, Mathf::Infinity);
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(5, 3, 5), hit, 5, ~(1 << kJump)));

  NavMesh::Clear();
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3(5, 1, 5), hit, 5, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, RefusesPolygonsThatCannotBeWalked) {
  // The second shape has a corner at (2, 0, 1) that cuts into the outline. The third stands in the
  // x-y plane, so it covers no ground. The last has an infinite coordinate.
  const std::vector<std::pair<const char*, std::vector<Vector3>>> bad = {
      {"two corners", {{0, 0, 0}, {1, 0, 0}}},
      {"not convex", {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {2, 0, 1}, {0, 0, 4}}},
      {"standing upright", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}},
      {"not a number", {{0, 0, 0}, {1, 0, 0}, {1, 0, Mathf::Infinity}}},
  };
  for (const auto& [name, corners] : bad) EXPECT_FALSE(NavMesh::AddPolygon(corners)) << name;
  const std::vector<Vector3> triangle = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  EXPECT_FALSE(NavMesh::AddPolygon(triangle, NavMesh::GetAreaFromName("Not Walkable")));
  // Areas run from 0 to 31, one for each bit of an int mask.
  EXPECT_FALSE(NavMesh::AddPolygon(triangle, 32));
  EXPECT_FALSE(NavMesh::AddPolygon(triangle, -1));
  NavMeshHit hit;
  // A refused polygon must leave nothing behind that a query could find.
  EXPECT_FALSE(NavMesh::SamplePosition(Vector3::zero(), hit, 10, NavMesh::AllAreas));
  // The same triangle is accepted with a proper area, so the refusals above were due to the area
  // alone.
  EXPECT_TRUE(NavMesh::AddPolygon(triangle, 0));
}

TEST_F(NavMeshTest, AreaNames) {
  EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
  EXPECT_EQ(NavMesh::GetAreaFromName("Not Walkable"), 1);
  EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
  EXPECT_EQ(NavMesh::GetAreaFromName("Area_1"), -1);
  EXPECT_EQ(NavMesh::GetAreaFromName(""), -1);
  EXPECT_TRUE(NavMesh::SetAreaName(3, "Area_1"));
  // Built-in areas keep their names, and indices past 31 are refused. An unused index such as 3
  // can be named.
  EXPECT_FALSE(NavMesh::SetAreaName(2, "Leap"));
  EXPECT_FALSE(NavMesh::SetAreaName(32, "Beyond"));
  EXPECT_EQ(NavMesh::GetAreaFromName("Area_1"), 3);
}

}  // namespace
}  // namespace engine
