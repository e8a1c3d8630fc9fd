/*
 * Steps a tile animation on a four-vertex quad by ticking the engine by hand, and reads the
 * outcome from the mesh's texture coordinates. The fixture and the component hold the same mesh,
 * so each step shows up directly in `uv`. The fields are filled while the object is inactive, and
 * each test activates it once its own settings are in place.
 */
#include "src/world/tile_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"

namespace zarvo::vrell::World {
namespace {

using engine::Vector2;

// A quad on a 2 by 2 sheet of three frames at 10 frames a second.
class TileAnimationTest : public ::testing::Test {
 protected:
  TileAnimationTest() {
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    object.SetActive(false);
    animation = &object.AddComponent<TileAnimation>();
    animation->tileX = 2;
    animation->tileY = 2;
    animation->maxTileCount = 3;
    animation->mesh = mesh;
  }

  // Ticks in steps smaller than a frame of the animation.
  void Run(float seconds) {
    // The sum of steps is rounded, so the number of ticks can be one off; the checks below sit
    // well away from a step or allow for it.
    for (float t = 0; t < seconds; t += 0.01f) engine.Tick(0.01f);
  }
  // The lower-left corner of the tile on show.
  Vector2 Corner() const { return mesh->uv[0]; }

  // Members are built in this order, so the engine is up before the object is created and goes
  // down after the other members.
  engine::Engine engine;
  std::shared_ptr<TileMesh> mesh = std::make_shared<TileMesh>();
  engine::GameObject& object = engine::GameObject::Create("Fire");
  TileAnimation* animation = nullptr;
};

TEST_F(TileAnimationTest, StepsThroughTheTilesFromTheTopLeftAndStopsOnTheLast) {
  object.SetActive(true);
  engine.Tick(0.01f);
  EXPECT_EQ(mesh->uv[3], Vector2(1, 1)) << "nothing shows before the first frame time";
  // A tile is half the sheet each way and the first one lies in the top row, so the corner (1, 1)
  // becomes (1 / 2, 1 / 2 + 1 / 2) = (0.5, 1).
  ASSERT_EQ(animation->defUV, (std::vector<Vector2>{{0, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0.5f, 1}}));

  const std::vector<Vector2> corners = {{0, 0.5f}, {0.5f, 0.5f}, {0, 0}};
  for (const Vector2& corner : corners) {
    Run(0.1f);
    EXPECT_EQ(Corner(), corner) << "tile " << animation->tileIndex;
  }
  // The last tile on show is 2; the index already stands one past it, at maxTileCount.
  EXPECT_EQ(animation->tileIndex, 3);
  Run(0.5f);
  EXPECT_EQ(Corner(), Vector2(0, 0)) << "a non-looping animation stays on its last tile";
  EXPECT_FALSE(animation->IsInvoking());
}

TEST_F(TileAnimationTest, ALoopStartsOverAndDeactivationCancelsTheNextStep) {
  animation->loop = true;
  object.SetActive(true);
  // Steps fall at about 0.1, 0.2 and 0.3 s, which leaves the third tile on show; the fourth, at
  // 0.4 s, wraps.
  Run(0.35f);
  EXPECT_EQ(Corner(), Vector2(0, 0));
  Run(0.1f);
  EXPECT_EQ(Corner(), Vector2(0, 0.5f)) << "back to the first tile";

  object.SetActive(false);
  EXPECT_FALSE(animation->IsInvoking());
  object.SetActive(true);
  EXPECT_EQ(animation->tileIndex, 0);
  Run(0.25f);
  EXPECT_EQ(Corner(), Vector2(0.5f, 0.5f)) << "started over from the first tile";
}

TEST_F(TileAnimationTest, ASheetOrRateOfZeroLeavesTheMeshAsItIs) {
  const std::vector<Vector2> original = mesh->uv;
  for (auto field : {&TileAnimation::tileX, &TileAnimation::tileY, &TileAnimation::frame}) {
    // All three are set again each round, so that just one of them is zero.
    animation->tileX = 2;
    animation->tileY = 2;
    animation->frame = 10;
    animation->*field = 0;
    object.SetActive(true);
    Run(0.5f);
    EXPECT_EQ(mesh->uv, original);
    EXPECT_FALSE(animation->IsInvoking());
    object.SetActive(false);
  }
}

}  // namespace
}  // namespace zarvo::vrell::World
