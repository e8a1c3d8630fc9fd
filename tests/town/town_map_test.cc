/*
 * Takes the town map through opening, painting, closing, favourites and hub announcements, and
 * checks both the screen and the shared GameDatas behind it. Where a reply is needed, it is queued
 * before the client call that fetches it, and frames then run until the effect shows. Area 3 is
 * laid as a small grid of tile codes, so the expected colours follow from those codes and from the
 * grades of sold lots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/net/messages/town_messages.h"
#include "src/ui/ui_state.h"
#include "src/world/game_state_world.h"
#include "tests/town/town_test.h"

namespace {

using Shared::Town_Data;
using Shared::Town_Position;
using zarvo::vrell::Data::GameDatas;
using zarvo::vrell::Data::TileKinds_Ground;
using zarvo::vrell::Data::TileKinds_Public;
using zarvo::vrell::Player::PlayerData;

class TownMapTest : public town_test::TownTest {
 protected:
  TownMapTest() {
    SetText("Town_Map_Board_Resident", "Residents");
    // Area 3 (D): 4 x 3 cells; two parcels for sale and one of common land on the bottom row.
    LayArea(3, 4, 3, 2);
    // These calls must follow LayArea, which clears the grid and fills it with blocked cells. Row
    // 0 then reads blocked, for sale, for sale, common from x 0 to 3; rows 1 and 2 stay blocked.
    SetCode(3, 1, 0, TileKinds_Ground);
    SetCode(3, 2, 0, TileKinds_Ground);
    SetCode(3, 3, 0, TileKinds_Public);
  }

  // True only with both objects active. Its negation would pass with just one switched off, so the
  // opening test checks the two separately.
  bool WorldShown() const { return mainCamera->activeSelf() && worldInput->activeSelf(); }
  bool Ui3DShown() const { return root->uiTalkBokPool()->activeSelf(); }
};

TEST_F(TownMapTest, OpeningAnAreaShowsItsSoldLotsInPlaceOfTheWorld) {
  ASSERT_TRUE(OpenMap(3, {Town_Data(2, 0, 3, 4, "Ann")}));

  const auto asked = Received<Shared::Town_AreaSellInfoReq>(kSellPath);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].req_area, Shared::eTownArea::D);
  EXPECT_EQ(GameDatas::Instance()._dicTileSoldDatas[3].at(GameDatas::TilePos(2, 0)).nick, "Ann");

  // Only the area's map shows, every cell laid in the colour of what it is.
  for (int area = 0; area < 8; ++area) EXPECT_EQ(Map(area).gameObject().activeSelf(), area == 3) << area;
  // 4 x 3 cells: blocked ones get a tile too, so the count is the whole grid and not just the
  // three open cells.
  EXPECT_EQ(Map(3).GetUsedTilesCount(), 12u);
  EXPECT_EQ(ColorAt(3, 2, 0), "FF8C00");  // sold, grade 4
  EXPECT_EQ(ColorAt(3, 1, 0), "449B9B");  // for sale
  EXPECT_EQ(ColorAt(3, 3, 0), "144E4E");  // common land
  EXPECT_EQ(ColorAt(3, 0, 2), "171111");  // blocked
  EXPECT_EQ(townCamera->orthographicSize(), 100.0f);
  EXPECT_EQ(CameraRestsAt(), engine::Vector3(0.5f, 0.5f, -10.0f));  // no parcel of the player's here

  EXPECT_FALSE(mainCamera->activeSelf());
  EXPECT_FALSE(worldInput->activeSelf());
  EXPECT_FALSE(Ui3DShown());
  EXPECT_TRUE(Shown(kScreen));
  EXPECT_EQ(TextAt(At("_txt_Town_Name")), "D Town");
  // LayArea set the population to 0 of 2; the one sold lot in the answer raises the first number
  // to 1.
  EXPECT_EQ(TextAt(At("_txt_Town_Capacity")), "1/2 Residents");
  EXPECT_EQ(root->uiState(), zarvo::vrell::Ui::UiState_Town);
}

TEST_F(TownMapTest, ARefusedAreaLeavesTheMapClosedAndTheWorldUiBack) {
  GameDatas::Instance().SetAddSoldTown(Town_Data(1, 0, 3, 2, "Bob"));
  Shared::Town_AreaSellInfoAck refused;
  refused.error = Shared::eError::Town_Data_Error;
  // The list is present but empty: taking it over in spite of the error would wipe out Bob's lot,
  // which the size check at the end would show.
  refused.sold_town = std::vector<Town_Data>{};
  Answer(kSellPath, refused);
  town->OpenTown(3);
  // OpenMap is no use here, as it waits for the area's map to become active; a refusal is over
  // once the message box is up.
  ASSERT_TRUE(RunUntil([] { return !ShownBox().empty(); }));

  EXPECT_NE(ShownBox().find("[10064]"), std::string::npos) << ShownBox();
  EXPECT_FALSE(townMap->activeSelf());
  EXPECT_FALSE(Shown(kScreen));
  EXPECT_TRUE(WorldShown());
  EXPECT_TRUE(Ui3DShown());
  EXPECT_EQ(GameDatas::Instance()._dicTileSoldDatas[3].size(), 1u);  // nothing replaced
}

TEST_F(TownMapTest, AnAreaIsLaidOnceAndLaterSalesArriveThroughRefreshTileMap) {
  ASSERT_TRUE(OpenMap(3));
  town->CloseTown();
  // Sold meanwhile, as the hub announces it.
  const Town_Data sale(1, 0, 3, 2, "Bob");
  GameDatas::Instance().SetAddSoldTown(sale);
  GameDatas::Instance().SetAddSoldTown(Town_Data(9, 9, 3, 5, "Far"));  // outside the grid

  ASSERT_TRUE(OpenMap(3, {sale}));
  // Bob's lot is already filed as sold, yet the cell keeps its for-sale colour from the first
  // opening until RefreshTileMap runs.
  EXPECT_EQ(ColorAt(3, 1, 0), "449B9B");  // reopening repaints nothing

  town->RefreshTileMap(3);
  EXPECT_EQ(ColorAt(3, 1, 0), "56E800");
  EXPECT_EQ(Map(3).GetUsedTilesCount(), 12u);  // no cell is made for a lot off the grid
  EXPECT_FALSE(Map(3).HasTile(engine::Vector3Int(9, 9, 0)));
}

TEST_F(TownMapTest, TheCameraGlidesOntoTheOwnParcelOfTheShownArea) {
  PlayerData& player = PlayerData::Instance();
  // The third argument is the area: 5 here, so map 3 has no own parcel and the camera rests on the
  // centre of cell (0, 0).
  player._tonw_Data = Town_Data(2, 1, 5, 6, "Mina");  // in another area
  ASSERT_TRUE(OpenMap(3));
  EXPECT_EQ(CameraRestsAt(), engine::Vector3(0.5f, 0.5f, -10.0f));
  town->CloseTown();

  player._tonw_Data = Town_Data(2, 1, 3, 6, "Mina");
  ASSERT_TRUE(OpenMap(3));
  // The camera aims at the middle of the cell: parcel (2, 1) gives 2 + 0.5 and 1 + 0.5, with z
  // staying at -10.
  EXPECT_EQ(CameraRestsAt(), engine::Vector3(2.5f, 1.5f, -10.0f));
  EXPECT_EQ(ColorAt(3, 2, 1), "FF002A");  // painted in its grade's colour
}

TEST_F(TownMapTest, ClosingTheMapBringsTheWorldBack) {
  ASSERT_TRUE(OpenMap(3));
  // Opened on purpose, so that the empty ShownBox below proves closing the map dismisses a box as
  // well.
  root->ShowSingleWarringPop("Notice", "open box");
  town->CloseTown();

  EXPECT_TRUE(WorldShown());
  EXPECT_FALSE(townMap->activeSelf());
  EXPECT_FALSE(tiles->_isOnTileView);
  EXPECT_FALSE(Shown(kScreen));
  EXPECT_EQ(ShownBox(), "");
  EXPECT_TRUE(Ui3DShown());
  EXPECT_EQ(root->uiState(), zarvo::vrell::Ui::UiState_HUD);
}

TEST_F(TownMapTest, FavouritesChangeOnlyWithTheServersYes) {
  ASSERT_TRUE(OpenMap(3));
  Shared::Town_AddFavoritesAck added;
  // Town_Position takes the area first, then x and y, while Town_Data starts with x and y.
  added.data = Town_Position(3, 1, 0);
  Answer(kAddPath, added);
  town->ConnectAddFavrite(1, 0);
  // The count covers the posts to this path since the server started, so the second add below
  // waits for 2.
  ASSERT_TRUE(WaitForPosts(kAddPath, 1));
  const auto asked = Received<Shared::Town_AddFavoritesReq>(kAddPath);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].area, 3);
  EXPECT_EQ(asked[0].x, 1);
  EXPECT_EQ(GameDatas::Instance()._dicFavorite[3].size(), 1u);

  Shared::Town_AddFavoritesAck refused;
  refused.error = Shared::eError::Town_Favorites_MaxCount;
  Answer(kAddPath, refused);
  town->ConnectAddFavrite(2, 0);
  ASSERT_TRUE(WaitForPosts(kAddPath, 2));
  EXPECT_NE(ShownBox().find("[10059]"), std::string::npos) << ShownBox();
  EXPECT_EQ(GameDatas::Instance()._dicFavorite[3].size(), 1u);

  Shared::Town_DelFavoritesAck deleted;
  deleted.area = 3;
  deleted.x = 1;
  deleted.y = 0;
  Answer(kDelPath, deleted);
  town->ConnectDelFavorite(1, 0);
  ASSERT_TRUE(WaitForPosts(kDelPath, 1));
  EXPECT_TRUE(GameDatas::Instance()._dicFavorite[3].empty());

  // The same parcel opened again shows no star.
  town->ShowTileInfo(1, 0);
  EXPECT_TRUE(Shown(At("_Information_Group/_noFavorites_Button")));
  EXPECT_FALSE(Shown(At("_Information_Group/_Favorites_Button")));
}

TEST_F(TownMapTest, ASaleTheHubAnnouncesIsFiledAndPaintedOnTheOpenMap) {
  ASSERT_TRUE(OpenMap(3));
  // Calls the hub handler directly, with no server or frames between, so the effects can be
  // checked on the next line.
  const auto announce = [](std::optional<Town_Data> info) {
    Shared::Town_InfoNoti noti;
    noti.info = std::move(info);
    zarvo::vrell::GameManager::GameStateWorld::OnTownInfoNoti(noti);
  };
  // The client's own empty announcement and a notice without a parcel are no sale.
  announce(Town_Data());
  announce(std::nullopt);
  // An all-zero parcel that was wrongly filed would land in area 0 at (0, 0).
  EXPECT_FALSE(GameDatas::Instance()._dicTileSoldDatas[0].contains(GameDatas::TilePos(0, 0)));

  announce(Town_Data(1, 0, 3, 2, "Bob"));
  EXPECT_EQ(ColorAt(3, 1, 0), "56E800");
  // A sold cell's code becomes its grade, here 2, in place of the ground code.
  EXPECT_EQ(GameDatas::Instance()._dicTileMapsDraws[3].at(GameDatas::TilePos(1, 0)), 2);
  EXPECT_EQ(GameDatas::Instance()._dicPopulations[3].x, 1);

  // With the map closed it is only filed.
  town->CloseTown();
  announce(Town_Data(2, 0, 3, 5, "Cid"));
  EXPECT_EQ(ColorAt(3, 2, 0), "449B9B");
  EXPECT_EQ(GameDatas::Instance()._dicPopulations[3].x, 2);
}

}  // namespace
