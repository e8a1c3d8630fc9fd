/*
 * Exercises the shared town, quest, server-address and fish data through the real singletons, with
 * tables built in memory. A test describes plots and land as strips, the fixture turns these into
 * table rows and adds them to the table registry, and SetTileInfo then derives grids and
 * population counts from them. Sales, favorites and the player's own plot are laid over that state
 * afterwards, so tables have to be registered before the grid is built and the grid before sales
 * are applied. The fixture releases the singletons after a test, because state would otherwise
 * carry into the next one.
 */
#include "src/data/game_datas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/date_time.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "src/core/singleton.h"
#include "src/data/client_table.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"

namespace zarvo::vrell::Data {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using engine::Vector2Int;
using Shared::common_land_spec;
using Shared::Town_Data;
using Shared::Town_Position;
using Shared::Town_RecommendData;
using Shared::town_valid_info_spec;
using Pos = GameDatas::TilePos;

// A horizontal run of cells in one row of an area. The end column is exclusive: {0, 1, 1, 3}
// covers (1, 1) and (2, 1) of area 0, and equal begin and end cover nothing.
struct Strip {
  std::uint16_t area, y, begin_x, end_x;
};

// Works for both the plot and the common land spec, since they share these field names. The strips
// are copied unchecked, so a test can pass columns, rows or areas that lie outside the town.
template <class TSpec>
std::vector<TSpec> Rows(const std::vector<Strip>& strips) {
  std::vector<TSpec> rows;
  for (const Strip& s : strips) {
    TSpec row;
    // The size is read before the row is pushed, so ids run 1, 2, 3 in strip order and start again
    // at 1 with the next call.
    row.id = static_cast<std::uint32_t>(rows.size() + 1);
    row.area = s.area;
    row.y = s.y;
    row.begin_x = s.begin_x;
    row.end_x = s.end_x;
    rows.push_back(row);
  }
  return rows;
}

class GameDatasTest : public ::testing::Test {
 protected:
  // This body runs before the members are destroyed, so the singletons are released while the
  // engine still exists. The datas reference must not be used after it.
  ~GameDatasTest() override { Util::SingletonRegistry::ReleaseAll(); }

  // TRows is deduced as a forwarding reference, so a temporary is moved into the table info and a
  // named object is copied. TTable and TInfo have to be given by the caller and must belong
  // together.
  template <class TTable, class TInfo, class TRows>
  static void Register(TRows&& rows) {
    TInfo info;
    // Table infos come in two shapes: one holds a single configuration record in spec, the other a
    // list in rows. The choice is made at compile time, so the branch naming the absent member is
    // discarded and never compiled for that type.
    if constexpr (requires { info.spec; }) {
      info.spec = std::forward<TRows>(rows);
    } else {
      info.rows = std::forward<TRows>(rows);
    }
    Table::TableMgr::Instance().game_table_mgr->AddTable_ForClient(std::make_shared<TTable>(std::move(info)));
  }
  // May be called repeatedly in one test. The grid cases depend on this, as each expects only its
  // own strips to count and none from the case before.
  static void RegisterTown(const Shared::config_town_spec& size, const std::vector<Strip>& plots,
                           const std::vector<Strip>& land) {
    Register<Table::ConfigTownTable, Shared::ConfigTownTableInfo>(size);
    Register<Table::TownValidInfoTable, Shared::TownValidInfoTableInfo>(Rows<town_valid_info_spec>(plots));
    Register<Table::CommonLandTable, Shared::CommonLandTableInfo>(Rows<common_land_spec>(land));
  }
  // Area 0 of 3 columns and 2 rows, area 1 of 4 by 4, the others empty.
  static Shared::config_town_spec SmallTown() {
    Shared::config_town_spec size;
    size.area_0_max_x = 3;
    size.area_0_max_y = 2;
    size.area_1_max_x = 4;
    size.area_1_max_y = 4;
    return size;
  }

  // Declared ahead of datas because members are built in declaration order: the engine is there
  // before the first GameDatas::Instance() call.
  engine::Engine engine;
  GameDatas& datas = GameDatas::Instance();
};

TEST_F(GameDatasTest, SharesTheTableManagersRegistry) {
  // GameDatas refers to the registry by plain pointer rather than holding a copy, so a table added
  // through TableMgr is the one it looks up.
  EXPECT_EQ(datas.game_table_mgr, Table::TableMgr::Instance().game_table_mgr.get());
  EXPECT_EQ(datas.BankQuestManNum, 18);
}

TEST_F(GameDatasTest, GridMarksPlotsAndCommonLandWithinTheAreaWidth) {
  struct Case {
    const char* name;
    std::vector<Strip> plots;
    std::vector<Strip> land;
    std::vector<std::pair<Pos, std::int16_t>> changed;  // cells of area 0 other than a blocked (0,0)..(2,1)
    // Counts plot cells per strip, not distinct cells. In the overlap case the strips 0..2 and
    // 1..2 give 2 + 1 = 3, although they cover two cells, and the land laid over (1, 0) takes
    // nothing off.
    int capacity;
  };
  const std::vector<Case> cases = {
      {"no plots or land", {}, {}, {}, 0},
      {"a plot strip", {{0, 1, 1, 3}}, {}, {{Pos(1, 1), 11}, {Pos(2, 1), 11}}, 2},
      {"columns past the width", {{0, 1, 1, 5}}, {}, {{Pos(1, 1), 11}, {Pos(2, 1), 11}}, 2},
      {"an empty strip", {{0, 0, 2, 2}}, {}, {}, 0},
      {"a row past the height", {{0, 2, 1, 3}, {0, 4, 1, 3}}, {{0, 3, 0, 1}}, {}, 0},
      {"plots counted twice, land over a plot", {{0, 0, 0, 2}, {0, 0, 1, 2}}, {{0, 0, 1, 3}},
       {{Pos(0, 0), 11}, {Pos(1, 0), 12}, {Pos(2, 0), 12}}, 3},
      {"strips of areas without a grid", {{2, 0, 0, 3}, {9, 0, 0, 3}}, {{8, 0, 0, 1}}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegisterTown(SmallTown(), c.plots, c.land);
    datas.SetTileInfo();

    // Starts from a fully blocked 3 by 2 grid and overwrites the listed cells. Comparing whole
    // maps also catches a cell added outside the area or changed by mistake.
    GameDatas::TileMap<std::int16_t> expected;
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) expected[Pos(x, y)] = GameDatas::kTileBlock;
    }
    for (const auto& [pos, code] : c.changed) expected[pos] = code;
    EXPECT_EQ(datas._dicTileMapsDraws.at(0), expected);
    EXPECT_EQ(datas._dicPopulations.at(0), Vector2Int(0, c.capacity));
    EXPECT_EQ(datas._dicTileMapsDraws.at(1).size(), 16u);
    EXPECT_EQ(datas._dicPopulations.at(1), Vector2Int(0, 0));
    // Empty areas have a count pair but no grid.
    EXPECT_FALSE(datas._dicTileMapsDraws.contains(2));
    EXPECT_EQ(datas._dicPopulations.size(), 8u);
  }
}

TEST_F(GameDatasTest, AnAreaSizeFromTheTablesIsHeldToTheLargestGridAndTheCutIsLogged) {
  Shared::config_town_spec size;
  size.area_0_max_x = 65535;
  size.area_0_max_y = 3;
  size.area_1_max_x = 4;
  size.area_1_max_y = GameDatas::kTileSideMax + 1;
  // The strip reaches past the reduced width of 256, so only columns 250 to 255 count, which gives
  // a capacity of 6.
  RegisterTown(size, {{0, 1, 250, 300}}, {});
  std::ostringstream log;
  // The stream buffer is put back before any expectation runs. Leaving it in place would have
  // std::clog write to a destroyed buffer once log goes out of scope.
  std::streambuf* const clog = std::clog.rdbuf(log.rdbuf());
  datas.SetTileInfo();
  std::clog.rdbuf(clog);
  EXPECT_EQ(log.str(), "town: area 0 of 65535 x 3 is cut to 256 x 3\ntown: area 1 of 4 x 257 is cut to 4 x 256\n");
  EXPECT_EQ(datas._tile_MinMax.at(0), Vector2Int(GameDatas::kTileSideMax, 3));
  EXPECT_EQ(datas._tile_MinMax.at(1), Vector2Int(4, GameDatas::kTileSideMax));
  EXPECT_EQ(datas._dicTileMapsDraws.at(0).size(), static_cast<std::size_t>(GameDatas::kTileSideMax) * 3);
  EXPECT_EQ(datas._dicPopulations.at(0), Vector2Int(0, GameDatas::kTileSideMax - 250));
}

TEST_F(GameDatasTest, GridTakesEightAreaSizesAndResetsOnlyResidents) {
  datas.SelectTown(0);
  datas.SetTileInfo();  // no town tables yet
  EXPECT_TRUE(datas._tile_MinMax.empty());
  EXPECT_EQ(datas.GetTileMax(), Vector2Int::zero());

  Shared::config_town_spec size = SmallTown();
  size.area_7_max_x = 2;
  size.area_7_max_y = 1;
  size.area_8_max_x = 5;  // not an area of the town
  size.area_8_max_y = 5;
  RegisterTown(size, {{1, 0, 0, 2}}, {});
  datas.SetTileInfo();
  // The argument orders differ: Town_Data takes x, y, area, grade and nick, while Town_Position
  // takes the area first. Both calls here mean cell (0, 0) of area 1.
  datas.SetSoldTown(std::vector{Town_Data(0, 0, 1, 4, "Ann")});
  datas.SetFavoriteTileData({Town_Position(1, 0, 0)});
  ASSERT_EQ(datas._dicPopulations.at(1), Vector2Int(1, 2));

  // A second build returns the sold cell from grade 4 to plain ground and the residents from 1 to
  // 0, while the capacity of 2, the filed sale and the favorite stay.
  datas.SetTileInfo();
  ASSERT_EQ(datas._tile_MinMax.size(), 8u);
  EXPECT_EQ(datas._tile_MinMax[7], Vector2Int(2, 1));
  EXPECT_EQ(datas._dicTileMapsDraws.at(7).size(), 2u);
  EXPECT_EQ(datas._dicPopulations.at(1), Vector2Int(0, 2));
  EXPECT_EQ(datas._dicTileMapsDraws.at(1).at(Pos(0, 0)), GameDatas::kTileGround);
  EXPECT_EQ(datas._dicTileSoldDatas.at(1).size(), 1u);
  EXPECT_EQ(datas._dicFavorite.at(1).size(), 1u);
  EXPECT_EQ(datas.GetTileMax(), Vector2Int(3, 2));
  datas.SelectTown(-1);
  EXPECT_EQ(datas.GetTileMax(), Vector2Int::zero());
}

TEST_F(GameDatasTest, WholeTownSaleSetsGradesAndRecountsResidents) {
  RegisterTown(SmallTown(), {{1, 0, 0, 4}, {1, 1, 0, 4}}, {});
  datas.SetTileInfo();
  // Cell (3, 3) lies outside both plot strips, and its grid cell takes the grade all the same.
  datas.SetSoldTown(std::vector{Town_Data(3, 3, 1, 7, "Old")});

  datas.SetSoldTown(std::vector{Town_Data(0, 0, 1, 2, "Ann"), Town_Data(1, 0, 1, 5, "Bob"),
                                Town_Data(1, 0, 1, 6, "Eve"), Town_Data(0, 0, 9, 1, "Far")});
  // This reference is read again after two more SetSoldTown calls, so it relies on them changing
  // the grid in place instead of replacing it.
  const auto& area1 = datas._dicTileMapsDraws.at(1);
  EXPECT_EQ(area1.at(Pos(0, 0)), 2);
  EXPECT_EQ(area1.at(Pos(1, 0)), 6);  // the later record of a cell wins and both count
  EXPECT_EQ(area1.at(Pos(3, 3)), 7);  // an earlier sale missing from the list keeps its grade
  // The count starts over with each list: Ann, Bob and Eve make 3, and the resident from the
  // earlier call is not carried along. Bob and Eve share a cell, so only two sales are filed.
  EXPECT_EQ(datas._dicPopulations.at(1), Vector2Int(3, 8));
  EXPECT_EQ(datas._dicTileSoldDatas.at(1).size(), 2u);
  EXPECT_EQ(datas._dicTileSoldDatas.at(1).at(Pos(1, 0)).nick, "Eve");
  // A plot outside the grid is filed and touches no grid or count.
  EXPECT_EQ(datas._dicTileSoldDatas.at(9).size(), 1u);
  EXPECT_FALSE(datas._dicTileMapsDraws.contains(9));
  EXPECT_FALSE(datas._dicPopulations.contains(9));

  // No list and an empty list differ. Without a list nothing changes; an empty one drops the filed
  // sales and sets the residents to 0, yet the grades already drawn remain.
  datas.SetSoldTown(std::nullopt);
  EXPECT_EQ(datas._dicPopulations.at(1), Vector2Int(3, 8));

  datas.SetSoldTown(std::vector<Town_Data>{});
  EXPECT_TRUE(datas._dicTileSoldDatas.empty());
  EXPECT_EQ(datas._dicPopulations.at(1), Vector2Int(0, 8));
  EXPECT_EQ(area1.at(Pos(0, 0)), 2);
}

TEST_F(GameDatasTest, OwnPlotReachesThePlayerDataAndOnlyTheLiveClientForgetsIt) {
  prefs::PlayerPrefs::OpenInMemory();
  Player::PlayerData& player = Player::PlayerData::Instance();
  player.nick = "Ann";
  datas.SetMyTown(Town_Position(7, 4, 5));
  ASSERT_TRUE(datas._my_Town);
  EXPECT_EQ(datas._my_Town->area, 7);
  ASSERT_TRUE(player._tonw_Data);
  EXPECT_EQ(player._tonw_Data->area, 7);
  EXPECT_EQ(player._tonw_Data->x, 4);
  EXPECT_EQ(player._tonw_Data->y, 5);
  EXPECT_EQ(player._tonw_Data->grade, 0);
  EXPECT_EQ(player._tonw_Data->nick, "Ann");

  auto& settings = engine::GameObject::Create("GameSetMgr").AddComponent<GameSetMgr>();
  settings.SetServerType(GameSetMgr::ServerType::ServerType_44);
  // The call is the same as the one further down, and only the server type differs: under
  // ServerType_44 the player's plot survives a missing position, under ServerType_Release it is
  // cleared.
  datas.SetMyTown(std::nullopt);
  EXPECT_TRUE(player._tonw_Data);

  settings.SetServerType(GameSetMgr::ServerType::ServerType_Release);
  datas.SetMyTown(std::nullopt);
  EXPECT_FALSE(player._tonw_Data);
  EXPECT_TRUE(datas._my_Town);  // only a given plot replaces it
}

TEST_F(GameDatasTest, FavoritesAreRebuiltInOrderAndRecommendationsAccumulate) {
  datas.AddFavoriteTileData(Town_Position(6, 0, 0));
  // Replaces the whole set, so area 6 added just before disappears. Within area 3 the list order
  // is kept, x = 1 ahead of x = 4.
  datas.SetFavoriteTileData({Town_Position(3, 1, 1), Town_Position(5, 2, 2), Town_Position(3, 4, 4)});
  EXPECT_FALSE(datas._dicFavorite.contains(6));
  ASSERT_EQ(datas._dicFavorite.at(3).size(), 2u);
  EXPECT_EQ(datas._dicFavorite.at(3)[0].x, 1);
  EXPECT_EQ(datas._dicFavorite.at(3)[1].x, 4);
  EXPECT_EQ(datas._dicFavorite.at(5).size(), 1u);

  datas.SetReCommandData({Town_RecommendData(2, 1, 1), Town_RecommendData(4, 0, 3)});
  // Repeats an entry already present. It is appended without a duplicate check, so area 2 then
  // holds two and area 4 keeps its one.
  datas.SetReCommandData({Town_RecommendData(2, 1, 1)});
  EXPECT_EQ(datas._dicRecommands.at(2).size(), 2u);
  EXPECT_EQ(datas._dicRecommands.at(4).size(), 1u);
}

TEST_F(GameDatasTest, BankQuestManIsTheFirstByNumberOnTheBanksSpot) {
  EXPECT_EQ(datas.GetBankQuestMan(), nullptr);
  // The last argument is the spot. Here it is 3 and not BankQuestManNum, which is 18, so there is
  // still no match.
  datas._dic_QuestMan[1] = Shared::QuestMan_Data(1, 10, 1, std::nullopt, 0, Shared::eQuestManState::BeforeAccepting, 3);
  EXPECT_EQ(datas.GetBankQuestMan(), nullptr);
  datas._dic_QuestMan[9] = Shared::QuestMan_Data(9, 90, 1, std::nullopt, 0, Shared::eQuestManState::BeforeAccepting, 18);
  // Inserted after number 9 but expected to be found first, so the lowest number decides and not
  // the order of insertion.
  datas._dic_QuestMan[5] = Shared::QuestMan_Data(5, 50, 1, std::nullopt, 0, Shared::eQuestManState::BeforeAccepting, 18);
  ASSERT_NE(datas.GetBankQuestMan(), nullptr);
  EXPECT_EQ(datas.GetBankQuestMan()->group_id, 50);
}

TEST_F(GameDatasTest, RefreshCountdownFallsByWholeMillisecondsPastZero) {
  const DateTime now(2024, 6, 1, 3, 0, 0, 0, DateTimeKind::Utc);
  datas.SetQuestManRefreshTime(now.AddSeconds(1));
  datas.SetNowServerTime(now);
  EXPECT_EQ(datas.GetSapnRefreshTime(), 1000.0);
  // Fifty steps of 20 ms use up the 1000 ms exactly. The float 0.02f is slightly below 0.02, so
  // adding the raw values would leave a small remainder instead of 0.0.
  for (int k = 0; k < 50; ++k) datas.UpDateNowTime(0.02f);
  EXPECT_EQ(datas.GetSapnRefreshTime(), 0.0);
  datas.UpDateNowTime(0.5f);
  EXPECT_EQ(datas.GetSapnRefreshTime(), -500.0);

  datas.SetNowServerTime(now.AddSeconds(1) - TimeSpan::FromTicks(15'000));  // 1.5 ms before
  // A step of zero length still brings the countdown to whole milliseconds: the 1.5 ms left are
  // reported as 2.
  datas.UpDateNowTime(0.0f);
  EXPECT_EQ(datas.GetSapnRefreshTime(), 2.0);
}

TEST_F(GameDatasTest, HubUrlsUseTheIpAsItIsWithoutAPort) {
  struct Case {
    const char* ip;  // null: none
    std::int32_t port;
    std::string url;
  };
  const std::vector<Case> cases = {
      {"wss://hub.example:9000/game_hub", 0, "wss://hub.example:9000/game_hub"},
      {"10.0.0.7", 8895, "http://10.0.0.7:8895/game_hub"},
      {nullptr, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    Shared::ServerAddress address;
    if (c.ip != nullptr) address.ip = c.ip;
    address.port = c.port;
    datas.SetGameServerUrl(address);
    datas.SetCharServerUrl(address);
    EXPECT_EQ(datas.GetGameServerUrl(), c.url);
    EXPECT_EQ(datas.GetChatServerUrl(), c.url);
  }
  Shared::ServerAddress chat;
  chat.ip = "10.0.0.8";
  chat.port = 8896;
  datas.SetCharServerUrl(chat);
  EXPECT_EQ(datas.GetGameServerUrl(), "");
  EXPECT_EQ(datas.GetChatServerUrl(), "http://10.0.0.8:8896/game_hub");
}

TEST_F(GameDatasTest, PlayerDataTakesTheNftWindowOfTheQuestConfiguration) {
  Player::PlayerData& player = Player::PlayerData::Instance();
  const DateTime start(2024, 7, 1, 0, 0, 0, 0, DateTimeKind::Utc);
  player.SetConfigQuestTable();  // not registered: the window stays empty
  EXPECT_EQ(player.NFT_start_date, DateTime());

  Shared::config_quest_spec row;
  row.nft_domincard_start_date = start;
  row.nft_domincard_end_date = start.AddDays(30);
  // The configuration is a single record, so Register fills spec here rather than rows.
  Register<Table::ConfigQuestTable, Shared::ConfigQuestTableInfo>(row);
  player.SetConfigQuestTable();
  EXPECT_EQ(player.NFT_start_date, start);
  EXPECT_EQ(player.NFT_end_date, start.AddDays(30));
}

TEST_F(GameDatasTest, FishRowsAreCountedOncePerRun) {
  Player::PlayerData& player = Player::PlayerData::Instance();
  const auto fish = [](std::uint32_t id) { return Shared::item_spec{id, "", "", Shared::eItemType::Fish}; };
  // Loading rows does not change the count by itself; the first CheckAchievement takes it. The
  // third fish, loaded after that, is therefore not included and the count stays at 2.
  player.SetTableRows({}, {{1, fish(1)}, {2, fish(2)}});
  EXPECT_EQ(datas.Fish_Table_All_Count, 0);
  player.CheckAchievement();
  EXPECT_EQ(datas.Fish_Table_All_Count, 2);
  player.SetTableRows({}, {{1, fish(1)}, {2, fish(2)}, {3, fish(3)}});
  player.CheckAchievement();
  EXPECT_EQ(datas.Fish_Table_All_Count, 2);
}

}  // namespace
}  // namespace zarvo::vrell::Data
