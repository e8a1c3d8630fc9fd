/*
 * Paints the town areas, one tile map each, and turns pointer input into panning, zooming and
 * taps. ShowTileMap chooses the area, lays its cells if it has none and lets touches in; from then
 * on Update reads the pointer each frame. A tap runs from Update through Tap to GoTilePos, and
 * when the glide ends the parcel goes to Game_Town. _nTownTilesTag ties these together: glides and
 * taps work on the area it names. Sold parcels are read from the game data, so they have to be
 * stored there before an area is shown or refreshed.
 */
#include "src/town/game_town_tiles.h"

#include <string>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/grid.h"
#include "platform/engine/input.h"
#include "platform/engine/mathf.h"
#include "platform/ui/event_system.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_manager.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/town/game_town.h"
#include "src/town/tile_kinds.h"
#include "src/town/ui_town.h"
#include "src/ui/ui_root.h"

namespace zarvo::vrell::Ui {

namespace {

using Data::GameDatas;

std::optional<engine::Color> Parse(const char* html) {
  engine::Color color;
  // A string that cannot be read gives no colour, and Paint then leaves the cell as it is.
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
    // The grade codes 0 to 9 end here too: a sold cell's colour comes from its sold record, not
    // from its code.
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
  // One tile object serves every cell of every area, so colours are set per cell on the map and
  // not on the tile.
  view._tile = std::make_shared<SwitchableTile>();
  for (int area = 0; area < kAreaCount; ++area) {
    engine::GameObject& map = engine::GameObject::Create("Tilemap_" + std::to_string(area), &root.transform());
    // The position in the list is the area number, which TileMapOf relies on.
    view._townTileMaps.emplace_back(&map.AddComponent<engine::Tilemap>());
    map.SetActive(false);
  }
  return view;
}

engine::Tilemap* GameTownTiles::TileMapOf(int area) const {
  // Areas 0 to 7 have a map; -1 or 8 gives null, which the callers check for.
  if (area < 0 || static_cast<std::size_t>(area) >= _townTileMaps.size()) return nullptr;
  return _townTileMaps[static_cast<std::size_t>(area)].get();
}

void GameTownTiles::ShowTileMap(int area) {
  engine::Tilemap* map = TileMapOf(area);
  // An unknown area returns before anything changes, so the previous map stays up with its zoom
  // and tag.
  if (map == nullptr) return;
  if (_camera) _camera->set_orthographicSize(zoomMax);
  _isOnTileView = true;
  _nTownTilesTag = area;
  for (const auto& each : _townTileMaps) {
    if (each) each->gameObject().SetActive(false);
  }
  map->gameObject().SetActive(true);
  // An area whose codes are not in the game data stays empty, and is tried again the next time it
  // shows.
  if (map->GetUsedTilesCount() == 0) FillTiles(*map, area);

  engine::Vector3Int target = engine::Vector3Int::zero();
  const std::optional<Shared::Town_Data>& own = Player::PlayerData::Instance()._tonw_Data;
  if (own && own->area == area) {
    target = engine::Vector3Int(own->x, own->y, 0);
    // Painted at every showing, because FillTiles may have run before the parcel was bought or its
    // grade changed.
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
      // A sale outranks the cell's code: a ground cell sold at grade 2 gets the third entry of
      // _tileColor instead of GroundTile.
      if (sold != soldArea->second.end()) color = GetGradeColor(sold->second.grade);
    }
    Paint(map, cell, color);
  }
}

void GameTownTiles::RefreshSoldTown(int area) {
  engine::Tilemap* map = TileMapOf(area);
  const GameDatas& datas = GameDatas::Instance();
  const auto sold = datas._dicTileSoldDatas.find(area);
  // Lays no tiles and leaves unsold cells alone. An area not shown so far loses nothing, since
  // FillTiles reads the same sold list later.
  if (map == nullptr || sold == datas._dicTileSoldDatas.end()) return;
  for (const auto& [pos, data] : sold->second)
    Paint(*map, engine::Vector3Int(pos.x, pos.y, 0), GetGradeColor(data.grade));
}

void GameTownTiles::GoTilePos(const engine::Vector3Int& cell, std::function<void()> action) {
  engine::Tilemap* map = TileMapOf(_nTownTilesTag);
  // On this early return the action is dropped, not run.
  if (map == nullptr || !_camera) return;
  const engine::Vector3 target = map->GetCellCenterWorld(cell);
  // A glide does not stop one already running.
  engine::tween::Tween glide =
      engine::tween::Move(_camera->transform(), engine::Vector3(target.x, target.y, kCameraZ), kGlideSeconds)
          .SetEase(engine::tween::Ease::Linear);
  if (action) glide.OnComplete(std::move(action));
}

void GameTownTiles::Zoom(float zoom) {
  if (!_camera) return;
  // At size 20 a zoom of 2.5 gives 17.5; at size 6 a zoom of 3 would give 3 and is held at 5.
  _camera->set_orthographicSize(engine::Mathf::Clamp(_camera->orthographicSize() - zoom, zoomMin, zoomMax));
}

bool GameTownTiles::IsPointerOverUIObject(const engine::Vector2& position) {
  return !engine::ui::EventSystem::current().RaycastAll(position).empty();
}

engine::Vector3 GameTownTiles::WorldPoint(const engine::Vector3& screen) const {
  // Needs a camera; Update checks for one before it gets here.
  return _camera->ScreenToWorldPoint(screen);
}

void GameTownTiles::CloseParcelPanel() const {
  Common::UITown* screen = UiRoot::inst ? UiRoot::inst->UiGet<Common::UITown>(vrell::Common::Ui_Type::Ui_Town) : nullptr;
  if (screen == nullptr) return;
  // The panel is found by its object name, so renaming that object would stop it from closing. The
  // activeSelf check keeps the close handler from running on every frame of a pinch.
  const engine::Transform* panel = screen->transform().Find("_Information_Group");
  if (panel != nullptr && panel->gameObject().activeSelf()) screen->OnClickCloseInformationButton();
}

void GameTownTiles::Update() {
  if (!_isOnTileView || !_camera) return;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) {
    // Returning before _isTouchStart is set keeps a press on a button from starting a pan or a tap
    // on the map behind it.
    if (IsPointerOverUIObject(engine::Vector2(pointer.x, pointer.y))) return;
    _isTouchStart = true;
    _firstTouchPos = WorldPoint(pointer);
    _firstCamPos = _camera->transform().position();
    CloseParcelPanel();
    _touchStart = _firstTouchPos;
  }
  if (engine::Input::touchCount() == 2) {
    const engine::Touch first = engine::Input::GetTouch(0);
    const engine::Touch second = engine::Input::GetTouch(1);
    // Taking off this frame's movement gives the fingers' last positions. From 200 to 230 pixels
    // apart, Zoom gets 30 * 0.1 = 3, and a size of 40 becomes 37.
    const float before = engine::Vector2::Distance(first.position - first.deltaPosition,
                                                   second.position - second.deltaPosition);
    const float now = engine::Vector2::Distance(first.position, second.position);
    CloseParcelPanel();
    // Spreading the fingers comes nearer.
    Zoom((now - before) * kPinchRate);
    _isZoom = true;
  } else if (engine::Input::GetMouseButton(0)) {
    if (!_isTouchStart) return;
    // When one finger of a pinch lifts, the first frame with the other only clears the mark and
    // does not pan.
    if (_isZoom) {
      _isZoom = false;
      return;
    }
    const engine::Vector3 world = WorldPoint(pointer);
    if (engine::Vector3::Distance(world, _firstTouchPos) > kPanStart) {
      // A glide still running would go on moving the camera against the finger.
      engine::tween::TweenManager::Current().Kill(_camera->transform());
      // With the press at world x 10 and the finger now over 12, the camera moves by -2 and the
      // finger is over 10 again. The anchor therefore stays the same for the whole pan.
      _camera->transform().Translate(_touchStart - world, engine::Space::World);
    }
    return;
  }
  if (!engine::Input::GetMouseButtonUp(0) || !_isTouchStart) return;
  // The release that ends a pinch is not a tap.
  if (_isZoom) {
    _isZoom = false;
    return;
  }
  _isTouchStart = false;
  // The camera's movement decides, not the finger's: a finger that slipped without starting a pan
  // still taps, while a glide that moved the camera during the press rules the tap out.
  if (engine::Vector3::Distance(_camera->transform().position(), _firstCamPos) < kTapSlack) Tap(WorldPoint(pointer));
}

void GameTownTiles::Tap(const engine::Vector3& world) {
  engine::Tilemap* map = TileMapOf(_nTownTilesTag);
  if (map == nullptr) return;
  const engine::Vector3Int cell = map->WorldToCell(world);
  if (!map->HasTile(cell)) return;
  const GameDatas& datas = GameDatas::Instance();
  const auto codes = datas._dicTileMapsDraws.find(_nTownTilesTag);
  if (codes == datas._dicTileMapsDraws.end()) return;
  const GameDatas::TilePos pos(cell.x, cell.y);
  const auto code = codes->second.find(pos);
  if (code == codes->second.end() || code->second == Data::TileKinds_Block) return;
  const auto kind = static_cast<Data::TileKinds>(code->second);
  const int area = _nTownTilesTag;
  // The action runs after the glide, so it holds copies of the area, cell and kind and looks the
  // parcel up only then. A sale that arrives during the glide is shown as sold.
  GoTilePos(cell, [area, pos, kind] {
    if (!Game_Town::inst) return;
    const GameDatas& data = GameDatas::Instance();
    const auto sold = data._dicTileSoldDatas.find(area);
    if (sold != data._dicTileSoldDatas.end()) {
      const auto parcel = sold->second.find(pos);
      if (parcel != sold->second.end()) {
        Game_Town::inst->ShowTileInfo(parcel->second, kind);
        return;
      }
    }
    Game_Town::inst->ShowTileInfo(static_cast<std::uint16_t>(pos.x), static_cast<std::uint16_t>(pos.y));
  });
}

std::optional<engine::Color> GameTownTiles::GetGradeColor(int grade) {
  // Grades 0 to 7 have a colour; 8 gives none.
  if (grade < 0 || static_cast<std::size_t>(grade) >= _tileColor.size()) return std::nullopt;
  return Parse(_tileColor[static_cast<std::size_t>(grade)]);
}

}  // namespace zarvo::vrell::Ui
