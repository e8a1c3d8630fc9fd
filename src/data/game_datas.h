#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/engine/vector_int.h"
#include "src/core/singleton.h"
#include "src/net/messages/shared_records.h"
#include "src/net/messages/town_records.h"

namespace zarvo::vrell::Data {

// The client's world-side data.
class GameDatas : public zarvo::vrell::Util::Singleton<GameDatas> {
 public:
  // A cell of an area's grid: x the column, y the row.
  using TilePos = engine::Vector2Int;
  // Cells row by row, the order in which an area's grid is laid out.
  struct TilePosOrder {
    bool operator()(const TilePos& a, const TilePos& b) const { return std::tie(a.y, a.x) < std::tie(b.y, b.x); }
  };
  template <class T>
  using TileMap = std::map<TilePos, T, TilePosOrder>;

  // The world and chat hub addresses of the login reply.
  Shared::ServerAddress world_addr;
  Shared::ServerAddress chat_addr;

  // Set just before a log-out, exit or withdrawal closes the connection, so
  // the states skip the network-error notice for that close.
  bool isLogOutEvent = false;

  // The town: areas 0 to 7, each a grid of cells.
  std::vector<engine::Vector2Int> _tile_MinMax;  // by area: columns (x) and rows (y)
  std::int32_t _nTownNum = 0;                    // the area the town map shows
  std::map<std::int32_t, TileMap<Shared::Town_Data>> _dicTileSoldDatas;
  std::map<std::int32_t, std::vector<Shared::Town_Position>> _dicFavorite;
  std::map<std::int32_t, engine::Vector2Int> _dicPopulations;  // by area: residents (x) and parcels for sale (y)
  // By area, the code of each cell: 10 blocked, 11 for sale, 12 common land,
  // 0 to 9 the grade of a sold parcel.
  std::map<std::int32_t, TileMap<std::int16_t>> _dicTileMapsDraws;

  // Keeps the low 32 bits.
  void SelectTown(std::int64_t area) { _nTownNum = static_cast<std::int32_t>(area); }
  std::int32_t GetSelectTown() const { return _nTownNum; }
  // The size of the selected area's grid; zero before the grid is laid out
  // or for an area outside it.
  engine::Vector2Int GetTileMax() const;

  // Replaces one area's sold parcels; a cell listed twice keeps the later
  // record. Codes and residents stay.
  void SetSoldTown(const std::vector<Shared::Town_Data>& list, std::int32_t area);
  // Files one sold parcel; a cell already filed keeps its record. Codes and
  // residents stay.
  void SetAddSoldTown(const Shared::Town_Data& data);

  // A parcel already listed is listed again.
  void AddFavoriteTileData(const Shared::Town_Position& position);
  // The first entry of the same area, x and y, if any.
  void RemoveFavoriteTileData(const Shared::Town_Position& position);

 private:
  friend class zarvo::vrell::Util::Singleton<GameDatas>;
  GameDatas() = default;
};

}  // namespace zarvo::vrell::Data
