/*
 * Checks how a tilemap turns cells into world points and back, and how it keeps tiles, colours and
 * colour locks per cell. The fixture builds a grid with cells of 2 by 1 and a child map moved to
 * (10, 20), so expected positions mix the grid's cell size with the map's own place. The tests
 * place one shared Tile object and read it back through the map.
 */
#include "platform/engine/tilemap.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/engine.h"

namespace engine {
namespace {

class TilemapTest : public ::testing::Test {
 protected:
  TilemapTest() {
    grid.set_cellSize({2.0f, 1.0f, 0.0f});
    map.transform().set_localPosition({10.0f, 20.0f, 0.0f});
    tile->set_color(Color::gray());
  }

  Engine engine;
  // The map's initializer passes grid.transform() as its parent, so grid has to stay declared
  // before map.
  Grid& grid = GameObject::Create("Grid").AddComponent<Grid>();
  Tilemap& map = GameObject::Create("Area_0", &grid.transform()).AddComponent<Tilemap>();
  std::shared_ptr<Tile> tile = std::make_shared<Tile>("SwitchableTile");
};

TEST_F(TilemapTest, CellsAndWorldPointsConvertThroughTheGridAndTheMapsPlace) {
  EXPECT_EQ(map.layoutGrid(), &grid);
  EXPECT_EQ(map.cellSize(), Vector3(2.0f, 1.0f, 0.0f));
  // x is 10 + 3 * 2 = 16 and y is 20 + 4 * 1 = 24; the centre below adds half a cell, 1 and 0.5.
  EXPECT_EQ(map.CellToWorld({3, 4, 0}), Vector3(16.0f, 24.0f, 0.0f));
  EXPECT_EQ(map.GetCellCenterWorld({3, 4, 0}), Vector3(17.0f, 24.5f, 0.0f));
  const struct {
    Vector3 world;
    Vector3Int cell;
  } cases[] = {
      {{16.0f, 24.0f, 0.0f}, {3, 4, 0}},   // a corner belongs to the cell it starts
      {{17.9f, 24.9f, 5.0f}, {3, 4, 0}},   // an axis of no size is cell 0
      {{9.0f, 19.5f, 0.0f}, {-1, -1, 0}},  // below the origin, floored
  };
  for (const auto& c : cases) {
    EXPECT_EQ(map.WorldToCell(c.world), c.cell) << c.world.x << "," << c.world.y;
  }
  EXPECT_EQ(grid.WorldToCell({5.0f, 2.5f, 0.0f}), Vector3Int(2, 2, 0)) << "the grid's own place is the origin";
}

TEST_F(TilemapTest, AMapWithoutAGridUsesUnitCellsAndAGapWidensTheStep) {
  auto& loose = GameObject::Create("loose").AddComponent<Tilemap>();
  EXPECT_EQ(loose.layoutGrid(), nullptr);
  EXPECT_EQ(loose.WorldToCell({2.5f, -0.5f, 0.0f}), Vector3Int(2, -1, 0));
  grid.set_cellGap({1.0f, 0.0f, 0.0f});
  // With the gap the x step is 2 + 1 = 3, so cell 2 starts at 10 + 2 * 3 = 16.
  EXPECT_EQ(map.CellToWorld({2, 0, 0}), Vector3(16.0f, 20.0f, 0.0f));
}

TEST_F(TilemapTest, TilesArePlacedFoundAndCleared) {
  map.SetTile({1, 2, 0}, tile);
  map.SetTile({-3, 0, 0}, tile);
  EXPECT_TRUE(map.HasTile({1, 2, 0}));
  EXPECT_FALSE(map.HasTile({2, 1, 0}));
  EXPECT_EQ(map.GetTile({1, 2, 0}), tile);
  EXPECT_EQ(map.GetTile<Tile>({-3, 0, 0}), tile);
  EXPECT_EQ(map.GetUsedTilesCount(), 2u);
  const BoundsInt bounds = map.cellBounds();
  EXPECT_EQ(bounds.min(), Vector3Int(-3, 0, 0));
  // Both ends count: x runs from -3 to 1, which is 5 cells, y from 0 to 2, which is 3, and the
  // single z layer gives 1.
  EXPECT_EQ(bounds.size, Vector3Int(5, 3, 1));

  map.SetTile({1, 2, 0}, nullptr);
  EXPECT_FALSE(map.HasTile({1, 2, 0}));
  map.ClearAllTiles();
  EXPECT_EQ(map.GetUsedTilesCount(), 0u);
  EXPECT_EQ(map.cellBounds().size, Vector3Int(0, 0, 0));
}

TEST_F(TilemapTest, CellColoursChangeOnlyWhenUnlocked) {
  map.SetTile({0, 0, 0}, tile);
  EXPECT_EQ(map.GetColor({0, 0, 0}), Color::gray()) << "a new cell takes the tile's colour";
  map.SetColor({0, 0, 0}, Color::red());
  EXPECT_EQ(map.GetColor({0, 0, 0}), Color::gray()) << "tiles lock their colour by default";

  // Clearing the flags lifts the lock, so the same SetColor call that was ignored above now takes
  // effect.
  map.SetTileFlags({0, 0, 0}, TileFlags::None);
  map.SetColor({0, 0, 0}, Color::red());
  map.RefreshTile({0, 0, 0});
  EXPECT_EQ(map.GetColor({0, 0, 0}), Color::red()) << "a refresh keeps an unlocked colour";

  map.SetColor({7, 7, 0}, Color::red());
  EXPECT_FALSE(map.HasTile({7, 7, 0})) << "colouring an empty cell makes no tile";
  EXPECT_EQ(map.GetColor({7, 7, 0}), Color::white());
}

TEST_F(TilemapTest, RefreshReadsALockedTilesColourAgain) {
  map.SetTile({0, 0, 0}, tile);
  tile->set_color(Color::green());
  // The cell took its colour when the tile was placed, so a change to the shared tile shows only
  // after a refresh.
  EXPECT_EQ(map.GetColor({0, 0, 0}), Color::gray());
  map.RefreshAllTiles();
  EXPECT_EQ(map.GetColor({0, 0, 0}), Color::green());
}

}  // namespace
}  // namespace engine
