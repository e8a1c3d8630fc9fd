#include "src/town/game_town_tiles.h"

#include <string>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/grid.h"
#include "platform/tween/transform_tweens.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/town/tile_kinds.h"

namespace zarvo::vrell::Ui {

namespace {

using Data::GameDatas;

std::optional<engine::Color> Parse(const char* html) {
  engine::Color color;
  if (!engine::ColorUtility::TryParseHtmlString(html, color)) return std::nullopt;
  return color;
}

// The colour of a cell that holds no sold parcel; none keeps the tile's own.
std::optional<engine::Color> KindColor(std::int16_t code) {
  switch (code) {
    case Data::TileKinds_Public:
      return Parse(GameTownTiles::PublicTile);
    case Data::TileKinds_Ground:
      return Parse(GameTownTiles::GroundTile);
    case Data::TileKinds_Block:
      return Parse(GameTownTiles::BlockTile);
    default:
      return std::nullopt;
  }
}

void Paint(engine::Tilemap& map, const engine::Vector3Int& cell, const std::optional<engine::Color>& color) {
  if (color) map.SetColor(cell, *color);
}

}  // namespace

GameTownTiles& GameTownTiles::Build(engine::GameObject& root) {
  root.AddComponent<engine::Grid>();
  auto& view = root.AddComponent<GameTownTiles>();
  view._tile = std::make_shared<SwitchableTile>();
  for (int area = 0; area < kAreaCount; ++area) {
    engine::GameObject& map = engine::GameObject::Create("Tilemap_" + std::to_string(area), &root.transform());
    view._townTileMaps.emplace_back(&map.AddComponent<engine::Tilemap>());
    map.SetActive(false);
  }
  return view;
}

engine::Tilemap* GameTownTiles::TileMapOf(int area) const {
  if (area < 0 || static_cast<std::size_t>(area) >= _townTileMaps.size()) return nullptr;
  return _townTileMaps[static_cast<std::size_t>(area)].get();
}

void GameTownTiles::ShowTileMap(int area) {
  engine::Tilemap* map = TileMapOf(area);
  if (map == nullptr) return;
  if (_camera) _camera->set_orthographicSize(zoomMax);
  _isOnTileView = true;
  _nTownTilesTag = area;
  for (const auto& each : _townTileMaps) {
    if (each) each->gameObject().SetActive(false);
  }
  map->gameObject().SetActive(true);
  if (map->GetUsedTilesCount() == 0) FillTiles(*map, area);

  engine::Vector3Int target = engine::Vector3Int::zero();
  const std::optional<Shared::Town_Data>& own = Player::PlayerData::Instance()._tonw_Data;
  if (own && own->area == area) {
    target = engine::Vector3Int(own->x, own->y, 0);
    Paint(*map, target, GetGradeColor(own->grade));
    map->RefreshTile(target);
  }
  GoTilePos(target, nullptr);
}

void GameTownTiles::FillTiles(engine::Tilemap& map, int area) const {
  const GameDatas& datas = GameDatas::Instance();
  const auto codes = datas._dicTileMapsDraws.find(area);
  if (codes == datas._dicTileMapsDraws.end()) return;
  const auto soldArea = datas._dicTileSoldDatas.find(area);
  for (const auto& [pos, code] : codes->second) {
    const engine::Vector3Int cell(pos.x, pos.y, 0);
    map.SetTile(cell, _tile);
    std::optional<engine::Color> color = KindColor(code);
    if (soldArea != datas._dicTileSoldDatas.end()) {
      const auto sold = soldArea->second.find(pos);
      if (sold != soldArea->second.end()) color = GetGradeColor(sold->second.grade);
    }
    Paint(map, cell, color);
  }
}

void GameTownTiles::RefreshSoldTown(int area) {
  engine::Tilemap* map = TileMapOf(area);
  const GameDatas& datas = GameDatas::Instance();
  const auto sold = datas._dicTileSoldDatas.find(area);
  if (map == nullptr || sold == datas._dicTileSoldDatas.end()) return;
  for (const auto& [pos, data] : sold->second)
    Paint(*map, engine::Vector3Int(pos.x, pos.y, 0), GetGradeColor(data.grade));
}

void GameTownTiles::GoTilePos(const engine::Vector3Int& cell, std::function<void()> action) {
  engine::Tilemap* map = TileMapOf(_nTownTilesTag);
  if (map == nullptr || !_camera) return;
  const engine::Vector3 target = map->GetCellCenterWorld(cell);
  // A glide does not stop one already running.
  engine::tween::Tween glide =
      engine::tween::Move(_camera->transform(), engine::Vector3(target.x, target.y, kCameraZ), kGlideSeconds)
          .SetEase(engine::tween::Ease::Linear);
  if (action) glide.OnComplete(std::move(action));
}

std::optional<engine::Color> GameTownTiles::GetGradeColor(int grade) {
  if (grade < 0 || static_cast<std::size_t>(grade) >= _tileColor.size()) return std::nullopt;
  return Parse(_tileColor[static_cast<std::size_t>(grade)]);
}

}  // namespace zarvo::vrell::Ui
