#include "src/data/game_datas.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace zarvo::vrell::Data {

engine::Vector2Int GameDatas::GetTileMax() const {
  if (_nTownNum < 0 || static_cast<std::size_t>(_nTownNum) >= _tile_MinMax.size()) return engine::Vector2Int::zero();
  return _tile_MinMax[static_cast<std::size_t>(_nTownNum)];
}

void GameDatas::SetSoldTown(const std::vector<Shared::Town_Data>& list, std::int32_t area) {
  TileMap<Shared::Town_Data> sold;
  for (const Shared::Town_Data& data : list) sold.insert_or_assign(TilePos(data.x, data.y), data);
  _dicTileSoldDatas[area] = std::move(sold);
}

void GameDatas::SetAddSoldTown(const Shared::Town_Data& data) {
  _dicTileSoldDatas[data.area].try_emplace(TilePos(data.x, data.y), data);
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
  if (same != entries.end()) entries.erase(same);
}

}  // namespace zarvo::vrell::Data
