/*
 * Keeps the town in parallel maps by area: the code of each cell, the filed sold plots, and the
 * resident and capacity counts. SetTileInfo lays out the cells from the tables, and the sale
 * updates then recode cells that exist without making new ones. It therefore has to run before
 * them: a plot filed while its area has no grid gets neither a code nor a resident until a later
 * list names it. Favourites, recommendations, the player's own plot and the quest-man countdown
 * are kept beside the grid and don't touch it.
 */
#include "src/data/game_datas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <utility>

#include "src/data/client_table.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"

namespace zarvo::vrell::Data {

namespace {

std::string HubUrl(const Shared::ServerAddress& address) {
  std::string ip = address.ip.value_or(std::string());
  if (address.port == 0) return ip;
  return "http://" + ip + ":" + std::to_string(address.port) + "/game_hub";
}

}  // namespace

void GameDatas::Initialize() {
  // A registry set beforehand is kept. The pointer is borrowed from TableMgr, so it must not be
  // used after that registry is destroyed.
  if (!game_table_mgr) game_table_mgr = Table::TableMgr::Instance().game_table_mgr.get();
}

std::string GameDatas::GetGameServerUrl() const { return HubUrl(strGameServer_Addr); }
std::string GameDatas::GetChatServerUrl() const { return HubUrl(strChatServer_Addr); }

void GameDatas::SetTileInfo() {
  // Cleared ahead of the early returns, so without the town table there is no grid at all rather
  // than an outdated one. Laying out again also wipes the sold codes, while _dicTileSoldDatas
  // stays; a new sold list is needed to show them.
  _tile_MinMax.clear();
  _dicPopulations.clear();
  _dicTileMapsDraws.clear();

  if (game_table_mgr == nullptr) return;
  const auto town = game_table_mgr->Get<Table::ConfigTownTable>();
  if (!town || !town->Spec()) return;
  const Shared::config_town_spec& size = *town->Spec();
  // One entry per area in area order, eight in all, matching kAreaCount; the layout loop below
  // indexes by area without checking.
  _tile_MinMax = {{size.area_0_max_x, size.area_0_max_y}, {size.area_1_max_x, size.area_1_max_y},
                  {size.area_2_max_x, size.area_2_max_y}, {size.area_3_max_x, size.area_3_max_y},
                  {size.area_4_max_x, size.area_4_max_y}, {size.area_5_max_x, size.area_5_max_y},
                  {size.area_6_max_x, size.area_6_max_y}, {size.area_7_max_x, size.area_7_max_y}};
  for (std::size_t area = 0; area < _tile_MinMax.size(); ++area) {
    engine::Vector2Int& max = _tile_MinMax[area];
    if (max.x <= kTileSideMax && max.y <= kTileSideMax) continue;
    // A side past the largest grid is a table error; the map shows what fits.
    std::clog << "town: area " << area << " of " << max.x << " x " << max.y << " is cut to "
              << std::min(max.x, kTileSideMax) << " x " << std::min(max.y, kTileSideMax) << "\n";
    // The cut is stored back because the layout, MarkStrip and GetTileMax all read the size from
    // here. An area of 300 by 40 becomes 256 by 40.
    max.x = std::min(max.x, kTileSideMax);
    max.y = std::min(max.y, kTileSideMax);
  }

  for (std::int32_t area = 0; area < kAreaCount; ++area) {
    const engine::Vector2Int max = _tile_MinMax[static_cast<std::size_t>(area)];
    for (int y = 0; y < max.y; ++y) {
      // The area's grid entry is made by its first cell, so an area with no width or height gets
      // none, and later lookups skip it.
      for (int x = 0; x < max.x; ++x) _dicTileMapsDraws[area].insert_or_assign(TilePos(x, y), kTileBlock);
    }
    // Capacity has to start at zero before the plot strips below add to it.
    _dicPopulations[area] = engine::Vector2Int::zero();
  }

  // The order matters: common land is marked last and wins a cell that both tables name, though
  // the capacity has already counted that cell.
  if (const auto plots = game_table_mgr->Get<Table::TownValidInfoTable>()) {
    for (const Shared::town_valid_info_spec& strip : plots->List()) MarkStrip(strip, kTileGround, true);
  }
  if (const auto land = game_table_mgr->Get<Table::CommonLandTable>()) {
    for (const Shared::common_land_spec& strip : land->List()) MarkStrip(strip, kTilePublic, false);
  }
}

void GameDatas::MarkStrip(const Shared::TownStrip& strip, std::int16_t code, bool counts_in_capacity) {
  // Areas 0 to 7 with a width and a height have a grid; nothing else does.
  const auto grid = _dicTileMapsDraws.find(strip.area);
  // SetTileInfo makes grids for areas 0 to 7 alone, so finding one also shows that the area is a
  // valid index into _tile_MinMax.
  if (grid == _dicTileMapsDraws.end()) return;
  // A row outside the grid would make cells no map lays out.
  if (strip.y >= _tile_MinMax[strip.area].y) return;
  // end_x is exclusive: a strip from 3 to 7 marks columns 3 to 6, and in an area 5 columns wide
  // just 3 and 4.
  const int end_x = std::min<int>(strip.end_x, _tile_MinMax[strip.area].x);
  for (int x = strip.begin_x; x < end_x; ++x) {
    grid->second.insert_or_assign(TilePos(x, strip.y), code);
    if (counts_in_capacity) ++_dicPopulations[strip.area].y;
  }
}

engine::Vector2Int GameDatas::GetTileMax() const {
  // The sign is tested before the cast, since a negative area would turn into a huge index.
  if (_nTownNum < 0 || static_cast<std::size_t>(_nTownNum) >= _tile_MinMax.size()) return engine::Vector2Int::zero();
  return _tile_MinMax[static_cast<std::size_t>(_nTownNum)];
}

void GameDatas::SetSoldTown(const std::vector<Shared::Town_Data>& list, std::int32_t area) {
  // Built apart from the filed plots because the old set is still needed to find cells that are no
  // longer sold.
  TileMap<Shared::Town_Data> sold;
  for (const Shared::Town_Data& data : list) sold.insert_or_assign(TilePos(data.x, data.y), data);
  // A plot off the grid is filed, but no one lives where no map lays cells out.
  int residents = 0;
  const auto grid = _dicTileMapsDraws.find(area);
  if (grid != _dicTileMapsDraws.end()) {
    // A cell that read as sold and is no longer listed is a parcel again.
    if (const auto before = _dicTileSoldDatas.find(area); before != _dicTileSoldDatas.end()) {
      for (const auto& [cell, data] : before->second) {
        const auto code = grid->second.find(cell);
        // Codes below kTileBlock are sold plots, so blocked ground, parcels and common land keep
        // their code here.
        if (code != grid->second.end() && code->second < kTileBlock && !sold.contains(cell)) {
          code->second = kTileGround;
        }
      }
    }
    // A sold cell reads as sold, so it is never offered for sale.
    for (const auto& [cell, data] : sold) {
      if (const auto code = grid->second.find(cell); code != grid->second.end()) {
        // A grade of 12 is written as 9, which keeps it below kTileBlock, where the release check
        // above recognises it as sold.
        code->second = SoldTileCode(data.grade);
        ++residents;
      }
    }
  }
  // Looked up rather than indexed, so an area that was never laid out gains no count entry.
  if (const auto count = _dicPopulations.find(area); count != _dicPopulations.end()) count->second.x = residents;
  // Moved last, because the loops above still read the new set.
  _dicTileSoldDatas[area] = std::move(sold);
}

void GameDatas::SetSoldTown(const std::optional<std::vector<Shared::Town_Data>>& list) {
  if (!list) return;
  _dicTileSoldDatas.clear();
  // The list covers the whole town, so every area restarts at zero, including those it doesn't
  // mention; capacities stay.
  for (auto& [area, count] : _dicPopulations) count.x = 0;
  for (const Shared::Town_Data& data : *list) {
    const TilePos cell(data.x, data.y);
    _dicTileSoldDatas[data.area].insert_or_assign(cell, data);
    // A plot off the grid is filed, with no cell to change and no resident:
    // a cell made here would lie where no map lays cells out.
    const auto grid = _dicTileMapsDraws.find(data.area);
    if (grid == _dicTileMapsDraws.end()) continue;
    const auto code = grid->second.find(cell);
    if (code == grid->second.end()) continue;
    code->second = SoldTileCode(data.grade);
    if (const auto count = _dicPopulations.find(data.area); count != _dicPopulations.end()) ++count->second.x;
  }
}

void GameDatas::SetAddSoldTown(const Shared::Town_Data& data) {
  const TilePos cell(data.x, data.y);
  // The insert result guards the count: a plot notified twice stops here and isn't counted as a
  // second resident.
  if (!_dicTileSoldDatas[data.area].try_emplace(cell, data).second) return;
  // A notified plot off the grid is filed only: no cell reads it, no resident is counted.
  const auto grid = _dicTileMapsDraws.find(data.area);
  if (grid == _dicTileMapsDraws.end()) return;
  const auto code = grid->second.find(cell);
  if (code == grid->second.end()) return;
  code->second = SoldTileCode(data.grade);
  if (const auto count = _dicPopulations.find(data.area); count != _dicPopulations.end()) ++count->second.x;
}

void GameDatas::SetMyTown(const std::optional<Shared::Town_Position>& position) {
  Player::PlayerData& player = Player::PlayerData::Instance();
  if (position) {
    _my_Town = *position;
    player._tonw_Data = Shared::Town_Data(position->x, position->y, position->area, 0, player.nick);
    return;
  }
  const GameSetMgr* settings = GameSetMgr::Instance();
  // With no settings object the client behaves as live and forgets the plot. _my_Town keeps its
  // last value either way.
  if (settings == nullptr || settings->IsGameLive()) player._tonw_Data.reset();
}

void GameDatas::SetFavoriteTileData(const std::vector<Shared::Town_Position>& list) {
  _dicFavorite.clear();
  for (const Shared::Town_Position& position : list) AddFavoriteTileData(position);
}

void GameDatas::AddFavoriteTileData(const Shared::Town_Position& position) {
  _dicFavorite[position.area].push_back(position);
}

void GameDatas::RemoveFavoriteTileData(const Shared::Town_Position& position) {
  const auto list = _dicFavorite.find(position.area);
  if (list == _dicFavorite.end()) return;
  std::vector<Shared::Town_Position>& entries = list->second;
  const auto same = std::find_if(entries.begin(), entries.end(), [&](const Shared::Town_Position& entry) {
    return entry.area == position.area && entry.x == position.x && entry.y == position.y;
  });
  // One entry goes per call, so a plot listed twice is still listed once afterwards.
  if (same != entries.end()) entries.erase(same);
}

void GameDatas::SetReCommandData(const std::vector<Shared::Town_RecommendData>& list) {
  for (const Shared::Town_RecommendData& data : list) _dicRecommands[data.area].push_back(data);
}

Shared::QuestMan_Data* GameDatas::GetBankQuestMan() {
  for (auto& [number, quest_man] : _dic_QuestMan) {
    // The pointer leads into the map's own entry, so changes through it are stored; it holds until
    // that entry is erased.
    if (quest_man.pos == BankQuestManNum) return &quest_man;
  }
  return nullptr;
}

void GameDatas::UpDateNowTime(float step_seconds) {
  const double left = _quest_man_span_time.TotalMilliseconds() - static_cast<double>(step_seconds) * 1000.0;
  // Rounded to the nearest millisecond before conversion to ticks: 1000 ms less a step of 0.0164 s
  // is 983.6, stored as 984.
  _quest_man_span_time = engine::TimeSpan::FromTicks(std::llround(left) * engine::TimeSpan::kTicksPerMillisecond);
}

}  // namespace zarvo::vrell::Data
