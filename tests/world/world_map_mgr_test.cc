/*
 * Builds a small navigation mesh and a few ground forms, then checks the ground lookup and the
 * route planning that rest on them. WorldMapObjMgr turns the list of forms into maps keyed by
 * mask; WorldMapMgr snaps a point to the mesh, finds the mask of the area it hit and looks up the
 * ground for it. A route needs both ends to pass that lookup. Forms have to be in the list before
 * SetInit, which reads it.
 */
#include "src/world/world_map_mgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/nav_mesh.h"
#include "platform/engine/renderer.h"
#include "src/world/char_ani_process.h"
#include "src/world/world_ground_form.h"
#include "src/world/world_ground_form_list.h"
#include "src/world/world_map_obj_mgr.h"

namespace zarvo::vrell::GameManager {
namespace {

using engine::Vector3;

// Three squares side by side: a walkable one (area 0), one on area 3 and one
// on area 4; the scene has ground forms for the first two masks only.
class WorldMapTest : public ::testing::Test {
 protected:
  WorldMapTest() {
    Square(0, 10, 0);
    Square(10, 20, 3);
    Square(20, 30, 4);
    // Two forms share a mask on purpose: their neighbour lists, {2} and {3}, show which of them
    // was taken.
    AddForm(NavLayerMask::Walkable, {2});
    AddForm(NavLayerMask::Walkable, {3});
    AddForm(NavLayerMask::Area_1, {1});
    WorldMapObjMgr::Instance().SetInit();
  }

  // ASSERT_TRUE returns from the function around it and so needs one that returns void, which a
  // constructor does not allow. A failure here ends this call, not the fixture's constructor.
  static void Square(float x0, float x1, int area) {
    const std::vector<Vector3> corners = {{x0, 0, 0}, {x1, 0, 0}, {x1, 0, 10}, {x0, 0, 10}};
    ASSERT_TRUE(engine::NavMesh::AddPolygon(corners, area));
  }
  WorldGroundForm& AddForm(NavLayerMask mask, std::vector<std::int32_t> neighbours) {
    auto& form = engine::GameObject::Create("Ground" + std::to_string(forms.size())).AddComponent<WorldGroundForm>();
    form.mask = mask;
    form.neighbor_id_list = std::move(neighbours);
    // Kept in order of creation: 0 and 1 are the walkable forms, 2 is the one for area 3.
    forms.push_back(&form);
    WorldGroundFormList::Instance().ground_path_list.emplace_back(&form);
    return form;
  }

  engine::Engine engine;
  std::vector<WorldGroundForm*> forms;
  engine::NavMeshPath path;
};

TEST_F(WorldMapTest, TheFirstFormOfAMaskIsTheGroundOfThatMask) {
  const WorldMapObjMgr& maps = WorldMapObjMgr::Instance();
  ASSERT_EQ(maps.type_of_mask.size(), 2u);
  EXPECT_EQ(maps.type_of_mask.at(1).neighbor_id_list, std::vector<std::int32_t>{2});
  // Keys are mask bits, 1 shifted by the area number: area 0 gives 1 and area 3 gives 8. Area 4
  // would give 16, which has no form.
  EXPECT_EQ(maps.type_of_mask.at(8).mask, NavLayerMask::Area_1);
  EXPECT_EQ(maps.form_of_index.at(1).get(), forms[0]);
  EXPECT_EQ(maps.form_of_index.at(8).get(), forms[2]);
  EXPECT_TRUE(maps.groundform_list.empty());
}

TEST_F(WorldMapTest, AGroundFormTakesItsAnimationAndTheFirstRendererBelowIt) {
  engine::GameObject& object = engine::GameObject::Create("Ground");
  // Inactive until every component is in place, so that the form finds them when it is activated.
  object.SetActive(false);
  auto& animation = object.AddComponent<World::CharAniProcess>();
  auto& renderer = engine::GameObject::Create("Mesh", &object.transform()).AddComponent<engine::MeshRenderer>();
  engine::GameObject::Create("Second", &object.transform()).AddComponent<engine::MeshRenderer>();
  auto& form = object.AddComponent<WorldGroundForm>();
  object.SetActive(true);
  EXPECT_EQ(form.tr.get(), &object.transform());
  EXPECT_EQ(form.actorCtrl.get(), &animation);
  EXPECT_EQ(form.render.get(), &renderer);
}

TEST_F(WorldMapTest, SetInitBuildsTheMapsAnewFromTheCurrentList) {
  // The list now lacks the Area_1 form, so an entry left under 8 would show that old maps were
  // kept.
  WorldGroundFormList::Instance().ground_path_list = {forms[1]};
  WorldMapObjMgr::Instance().SetInit();
  const WorldMapObjMgr& maps = WorldMapObjMgr::Instance();
  ASSERT_EQ(maps.type_of_mask.size(), 1u);
  EXPECT_EQ(maps.type_of_mask.at(1).neighbor_id_list, std::vector<std::int32_t>{3});
  EXPECT_EQ(maps.form_of_index.at(1).get(), forms[1]);
}

TEST_F(WorldMapTest, GroundIsTheMaskOfTheNearestMeshPointWithinFive) {
  struct Case {
    Vector3 point;
    // Null means that no ground is expected.
    const WorldGroundInfo* ground;
  };
  // Must be a reference: the cases compare addresses of entries in the manager's own map, and a
  // copy would have others.
  const auto& grounds = WorldMapObjMgr::Instance().type_of_mask;
  const std::vector<Case> cases = {
      {{5, 4.9f, 5}, &grounds.at(1)},  // above the walkable square
      {{15, -2, 5}, &grounds.at(8)},   // under the area-3 square
      {{5, 5.5f, 5}, nullptr},         // too far above the mesh
      {{25, 1, 5}, nullptr},           // on an area without ground
  };
  for (const Case& c : cases) {
    // The start value lies off the mesh, so a hit that was never written would fail the checks
    // below.
    Vector3 hit(-1, -1, -1);
    EXPECT_EQ(WorldMapMgr::Instance().GetGroundInfo(c.point, hit), c.ground) << c.point.x << "," << c.point.y;
    if (c.ground != nullptr) {
      EXPECT_FLOAT_EQ(hit.y, 0.0f);
      EXPECT_FLOAT_EQ(hit.x, c.point.x);
    }
  }
}

TEST_F(WorldMapTest, ARouteJoinsTheSnappedPointsAcrossGrounds) {
  // The ends lie on area 0 and area 3, so the route has to cross the border at x = 10; their
  // heights of 3 and 1 are snapped to 0.
  ASSERT_TRUE(WorldMapMgr::Instance().CalculatePath(Vector3(2, 3, 5), Vector3(18, 1, 5), path));
  ASSERT_GE(path.corners().size(), 2u);
  EXPECT_FLOAT_EQ(path.corners().front().y, 0.0f);
  EXPECT_FLOAT_EQ(path.corners().front().x, 2.0f);
  EXPECT_FLOAT_EQ(path.corners().back().x, 18.0f);
}

TEST_F(WorldMapTest, ARouteOfOneCornerOrWithAnEndOffTheGroundIsRefused) {
  // Two points that snap onto the same spot.
  EXPECT_FALSE(WorldMapMgr::Instance().CalculatePath(Vector3(4, 0, 4), Vector3(4, 3, 4), path));
  // This refusal comes after planning, so the path has been overwritten with the single corner. A
  // caller must go by the result, not by the path being unchanged.
  EXPECT_EQ(path.corners().size(), 1u);

  ASSERT_TRUE(WorldMapMgr::Instance().CalculatePath(Vector3(1, 0, 1), Vector3(9, 0, 9), path));
  // A copy, since the calls below are given the same path object.
  const std::vector<Vector3> planned = path.corners();
  const std::vector<std::pair<Vector3, Vector3>> refused = {
      {{1, 0, 1}, {5, 9, 5}},   // the target too far from the mesh
      {{5, 9, 5}, {1, 0, 1}},   // the start too far
      {{1, 0, 1}, {25, 0, 5}},  // the target on an area without ground
  };
  for (const auto& [from, to] : refused) {
    EXPECT_FALSE(WorldMapMgr::Instance().CalculatePath(from, to, path));
    EXPECT_EQ(path.corners().size(), planned.size()) << "a refused route leaves the path alone";
  }
}

}  // namespace
}  // namespace zarvo::vrell::GameManager
