#include "src/data/game_datas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/core/singleton.h"

namespace {

using Shared::Town_Data;
using Shared::Town_Position;
using zarvo::vrell::Data::GameDatas;

class GameDatasTest : public ::testing::Test {
 protected:
  ~GameDatasTest() override { zarvo::vrell::Util::SingletonRegistry::ReleaseAll(); }

  static std::optional<std::string> NickAt(std::int32_t area, int x, int y) {
    const auto& sold = GameDatas::Instance()._dicTileSoldDatas;
    const auto parcels = sold.find(area);
    if (parcels == sold.end()) return std::nullopt;
    const auto parcel = parcels->second.find(GameDatas::TilePos(x, y));
    if (parcel == parcels->second.end()) return std::nullopt;
    return parcel->second.nick.value_or("");
  }

  GameDatas& datas = GameDatas::Instance();
};

TEST_F(GameDatasTest, SetAddSoldTownFilesANewLotOnceAndKeepsAreasApart) {
  datas._dicTileMapsDraws[2][GameDatas::TilePos(5, 5)] = 11;
  datas._dicPopulations[2] = engine::Vector2Int(0, 40);

  datas.SetAddSoldTown(Town_Data(5, 5, 2, 3, "Ann"));
  EXPECT_EQ(NickAt(2, 5, 5), "Ann");
  datas.SetAddSoldTown(Town_Data(5, 5, 2, 7, "Bob"));
  EXPECT_EQ(NickAt(2, 5, 5), "Ann");  // the lot already filed stays as it was
  EXPECT_EQ(datas._dicTileSoldDatas[2].at(GameDatas::TilePos(5, 5)).grade, 3);

  datas.SetAddSoldTown(Town_Data(5, 5, 4, 1, "Cid"));
  EXPECT_EQ(NickAt(4, 5, 5), "Cid");  // the same cell of another area is another lot
  EXPECT_EQ(NickAt(2, 5, 5), "Ann");
  EXPECT_EQ(datas._dicTileSoldDatas[2].size(), 1u);

  // The sold cell reads as sold and the area gains one resident, once.
  EXPECT_EQ(datas._dicTileMapsDraws[2].at(GameDatas::TilePos(5, 5)), 3);
  EXPECT_EQ(datas._dicPopulations[2], engine::Vector2Int(1, 40));
  EXPECT_FALSE(datas._dicPopulations.contains(4));  // an area without counts gets none
  EXPECT_FALSE(datas._dicTileMapsDraws.contains(4));
}

TEST_F(GameDatasTest, SetSoldTownReplacesTheLotsOfOneAreaOnly) {
  datas.SetAddSoldTown(Town_Data(1, 1, 1, 0, "Old"));
  datas.SetAddSoldTown(Town_Data(1, 1, 2, 0, "Other"));

  datas.SetSoldTown({Town_Data(3, 0, 1, 2, "Ann"), Town_Data(4, 0, 1, 2, "Bob"), Town_Data(4, 0, 1, 5, "Eve")}, 1);
  EXPECT_EQ(NickAt(1, 1, 1), std::nullopt);
  EXPECT_EQ(NickAt(1, 3, 0), "Ann");
  EXPECT_EQ(NickAt(1, 4, 0), "Eve");  // a cell listed twice keeps the later lot
  EXPECT_EQ(NickAt(2, 1, 1), "Other");

  datas.SetSoldTown({}, 1);
  ASSERT_TRUE(datas._dicTileSoldDatas.contains(1));
  EXPECT_TRUE(datas._dicTileSoldDatas[1].empty());
}

TEST_F(GameDatasTest, AnAreasSoldParcelsSetItsCodesAndResidents) {
  using Pos = GameDatas::TilePos;
  for (int x = 0; x < 4; ++x) datas._dicTileMapsDraws[1][Pos(x, 0)] = 11;
  datas._dicTileMapsDraws[1][Pos(0, 1)] = 12;
  datas._dicPopulations[1] = engine::Vector2Int(0, 4);

  datas.SetSoldTown({Town_Data(0, 0, 1, 2, "Ann"), Town_Data(1, 0, 1, 5, "Bob"), Town_Data(9, 9, 1, 1, "Far")}, 1);
  EXPECT_EQ(datas._dicTileMapsDraws[1].at(Pos(0, 0)), 2);
  EXPECT_EQ(datas._dicTileMapsDraws[1].at(Pos(1, 0)), 5);
  EXPECT_EQ(datas._dicTileMapsDraws[1].at(Pos(2, 0)), 11);
  EXPECT_FALSE(datas._dicTileMapsDraws[1].contains(Pos(9, 9)));  // no cell is made off the grid
  EXPECT_EQ(datas._dicPopulations[1], engine::Vector2Int(2, 4)) << "a plot off the grid is no resident";

  // Listed again without Bob: his cell is for sale again, Ann's stays sold.
  datas.SetSoldTown({Town_Data(0, 0, 1, 2, "Ann")}, 1);
  EXPECT_EQ(datas._dicTileMapsDraws[1].at(Pos(0, 0)), 2);
  EXPECT_EQ(datas._dicTileMapsDraws[1].at(Pos(1, 0)), 11);
  EXPECT_EQ(datas._dicTileMapsDraws[1].at(Pos(0, 1)), 12);
  EXPECT_EQ(datas._dicPopulations[1], engine::Vector2Int(1, 4));

  // A sale the hub announces later counts once more.
  datas.SetAddSoldTown(Town_Data(3, 0, 1, 0, "Cid"));
  EXPECT_EQ(datas._dicTileMapsDraws[1].at(Pos(3, 0)), 0);
  EXPECT_EQ(datas._dicPopulations[1], engine::Vector2Int(2, 4));
}

// A grade past the sold codes still reads as sold, by every road a sale
// arrives on, so an owned plot is never offered as ground or common land.
TEST_F(GameDatasTest, AGradePastTheSoldCodesReadsAsTheHighestSoldCode) {
  using Pos = GameDatas::TilePos;
  for (int x = 0; x < 5; ++x) datas._dicTileMapsDraws[1][Pos(x, 0)] = 11;
  datas.SetSoldTown({Town_Data(0, 0, 1, 11, "Ann"), Town_Data(1, 0, 1, 9, "Bob")}, 1);
  datas.SetAddSoldTown(Town_Data(2, 0, 1, 12, "Cid"));
  datas.SetSoldTown(std::vector{Town_Data(3, 0, 1, 65535, "Dee"), Town_Data(4, 0, 1, 10, "Eve")});
  for (int x = 0; x < 5; ++x) EXPECT_EQ(datas._dicTileMapsDraws[1].at(Pos(x, 0)), 9) << x;

  // Listed again without Dee: her plot is for sale again, as any sold one.
  datas.SetSoldTown({Town_Data(4, 0, 1, 10, "Eve")}, 1);
  EXPECT_EQ(datas._dicTileMapsDraws[1].at(Pos(3, 0)), 11);
  EXPECT_EQ(datas._dicTileMapsDraws[1].at(Pos(4, 0)), 9);
}

// A plot named off the grid (bad or stale data) is filed, but makes no cell
// the town map would lay out and counts no resident, by whichever road it comes.
TEST_F(GameDatasTest, APlotOffTheGridIsFiledWithoutACellOnEveryRoad) {
  using Pos = GameDatas::TilePos;
  datas._dicTileMapsDraws[1][Pos(0, 0)] = 11;
  datas._dicTileMapsDraws[1][Pos(1, 0)] = 11;
  datas._dicPopulations[1] = engine::Vector2Int(0, 2);

  datas.SetSoldTown(std::vector{Town_Data(0, 0, 1, 2, "Ann"), Town_Data(9, 9, 1, 3, "Far")});
  EXPECT_EQ(datas._dicTileMapsDraws[1].at(Pos(0, 0)), 2);
  EXPECT_FALSE(datas._dicTileMapsDraws[1].contains(Pos(9, 9)));
  EXPECT_EQ(NickAt(1, 9, 9), "Far");
  EXPECT_EQ(datas._dicPopulations[1], engine::Vector2Int(1, 2));

  datas.SetSoldTown({Town_Data(1, 0, 1, 2, "Bob"), Town_Data(9, 9, 1, 3, "Far")}, 1);
  EXPECT_EQ(NickAt(1, 9, 9), "Far");
  EXPECT_EQ(datas._dicPopulations[1], engine::Vector2Int(1, 2));

  const engine::Vector2Int residents = datas._dicPopulations[1];
  datas.SetAddSoldTown(Town_Data(7, 7, 1, 1, "Off"));
  EXPECT_FALSE(datas._dicTileMapsDraws[1].contains(Pos(7, 7)));
  EXPECT_EQ(NickAt(1, 7, 7), "Off");
  EXPECT_EQ(datas._dicPopulations[1], residents);
  EXPECT_EQ(datas._dicTileMapsDraws[1].size(), 2u);
}

TEST_F(GameDatasTest, FavoritesAreListedByAreaAndRemovedByCell) {
  for (const Town_Position& pos :
       {Town_Position(3, 1, 1), Town_Position(5, 2, 2), Town_Position(3, 4, 4), Town_Position(3, 1, 1)}) {
    datas.AddFavoriteTileData(pos);
  }
  ASSERT_EQ(datas._dicFavorite[3].size(), 3u);
  EXPECT_EQ(datas._dicFavorite[5].size(), 1u);

  datas.RemoveFavoriteTileData(Town_Position(3, 1, 1));  // a new position naming the same cell
  ASSERT_EQ(datas._dicFavorite[3].size(), 2u);
  EXPECT_EQ(datas._dicFavorite[3][0].x, 4);
  EXPECT_EQ(datas._dicFavorite[3][1].x, 1);  // only the first entry went

  datas.RemoveFavoriteTileData(Town_Position(3, 9, 9));
  datas.RemoveFavoriteTileData(Town_Position(6, 1, 1));
  EXPECT_EQ(datas._dicFavorite[3].size(), 2u);
  EXPECT_FALSE(datas._dicFavorite.contains(6));
}

TEST_F(GameDatasTest, TheSelectedAreaNamesItsGridSize) {
  datas._tile_MinMax = {{3, 2}, {60, 30}};
  datas.SelectTown((std::int64_t{1} << 32) + 1);  // the low 32 bits are kept
  EXPECT_EQ(datas.GetSelectTown(), 1);
  EXPECT_EQ(datas.GetTileMax(), engine::Vector2Int(60, 30));
  datas.SelectTown(7);
  EXPECT_EQ(datas.GetTileMax(), engine::Vector2Int::zero());
}

}  // namespace
