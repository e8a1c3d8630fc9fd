/*
 * Moves the client between the 3D world and the town map, and carries favourite changes to the
 * server and back. Opening runs in two halves: OpenTown stores the area and posts a request, and
 * only a good answer leads through OnAreaSellInfo to ShowMap, which turns the world off and the
 * map on. CloseTown and GoHouse both leave through ResumeWorld, but hide the map in different
 * ways. SetInit has to come before the first opening, because it hands the town camera to the tile
 * view.
 */
#include "src/town/game_town.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "src/core/hierarchy_mgr.h"
#include "src/core/sound_manager.h"
#include "src/data/game_datas.h"
#include "src/town/town_road.h"
#include "src/town/ui_town.h"
#include "src/ui/ui_root.h"

namespace zarvo::vrell::Ui {

namespace {

using Data::GameDatas;
using zarvo::vrell::Common::Ui_Type;

void SetShown(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

template <class T>
engine::GameObject* ObjectOf(const engine::Handle<T>& component) {
  // An empty handle becomes null, which SetShown ignores, so callers can pass a camera or view
  // that was never found.
  return component ? &component->gameObject() : nullptr;
}

}  // namespace

Game_Town& Game_Town::Build(engine::GameObject& root) {
  auto& town = root.AddComponent<Game_Town>();
  engine::GameObject& map = engine::GameObject::Create("TownMap", &root.transform());
  town._objTownParent = &map;

  engine::GameObject& camera = engine::GameObject::Create("TownCamera", &map.transform());
  camera.transform().set_position(engine::Vector3(0, 0, GameTownTiles::kCameraZ));
  town._townCam = &camera.AddComponent<engine::Camera>();
  town._townCam->set_orthographic(true);

  town._townTile = &GameTownTiles::Build(engine::GameObject::Create("TownTiles", &map.transform()));
  map.SetActive(false);
  return town;
}

void Game_Town::Awake() {
  // The first instance stays the shared one. SetInit repeats the check in case it runs before
  // Awake.
  if (!inst) inst = this;
}

void Game_Town::SetInit() {
  if (!inst) inst = this;
  // Until this is set, the tile view neither glides, zooms nor reacts to touches.
  _townTile->_camera = _townCam;
  // A later SetInit finds the screen and skips this. Without a UI root yet, ShowMap opens the
  // screen instead.
  if (!_uiTown && UiRoot::inst) {
    _uiTown = UiRoot::inst->UiOpen<Common::UITown>(Ui_Type::Ui_Town);
    if (_uiTown) _uiTown->CloseLayer();
  }
  if (engine::Camera* main = engine::Camera::main()) _mainCam = main;
  SetShown(_objTownParent.get(), false);
}

void Game_Town::OpenTown(int selectArea) {
  Show3DUi(false);
  GameDatas::Instance().SelectTown(selectArea);
  _mSelectTown = selectArea;
  Shared::Town_AreaSellInfoReq req;
  req.req_area = static_cast<Shared::eTownArea>(selectArea);
  TownRoad::Post(std::move(req), *this, &Game_Town::OnAreaSellInfo);
}

void Game_Town::OnAreaSellInfo(Shared::Town_AreaSellInfoAck& ack) {
  // The world is still on at this point, since ShowMap has not run; only the 3D UI hidden by
  // OpenTown has to come back.
  if (ack.error != Shared::eError::None) {
    Show3DUi(true);
    if (UiRoot::inst) UiRoot::inst->UiOpen(Ui_Type::Ui_MainHud);
    TownRoad::IsErrorPopOn(ack.error);
    return;
  }
  // No list at all counts as an area without sold parcels.
  GameDatas::Instance().SetSoldTown(ack.sold_town.value_or(std::vector<Shared::Town_Data>{}), _mSelectTown);
  GameManager::SoundManager& sound = GameManager::SoundManager::Instance();
  sound.SetAllVolume();
  sound.PlayBGM(zarvo::vrell::Common::SoundType_BGM, GameManager::SoundManager::Name_World_BGM);
  ShowMap();
}

void Game_Town::ShowMap() {
  _mSelectTown = GameDatas::Instance()._nTownNum;
  // ResumeWorld switches this same handle back on, so it has to be filled before the camera goes
  // off.
  if (!_mainCam) _mainCam = engine::Camera::main();
  SetShown(ObjectOf(_mainCam), false);
  // A trip into a house switched the camera and the view off themselves.
  SetShown(_objTownParent.get(), true);
  SetShown(ObjectOf(_townCam), true);
  SetShown(ObjectOf(_townTile), true);

  if (UiRoot::inst) {
    Common::UITown* town = UiRoot::inst->UiGet<Common::UITown>(Ui_Type::Ui_Town);
    if (town == nullptr) town = UiRoot::inst->UiOpen<Common::UITown>(Ui_Type::Ui_Town);
    _uiTown = town;
    if (town != nullptr) town->OpenUI();
    UiRoot::inst->UiClose(Ui_Type::Ui_MainHud);
  }
  SetShown(_worldInput.get(), false);
  _townTile->ShowTileMap(_mSelectTown);
}

// Undoes just the two switches that both exits share. The 3D UI and the map's own objects are left
// to the caller.
void Game_Town::ResumeWorld() {
  SetShown(ObjectOf(_mainCam), true);
  SetShown(_worldInput.get(), true);
}

void Game_Town::CloseTown() {
  ResumeWorld();
  SetShown(_objTownParent.get(), false);
  _townTile->_isOnTileView = false;
  if (UiRoot::inst) UiRoot::inst->UiAllClose();
  Show3DUi(true);
}

void Game_Town::GoHouse() {
  ResumeWorld();
  // The map root stays active here; only the camera and the tile view go off, which is why ShowMap
  // turns on each of them as well as the root.
  SetShown(ObjectOf(_townCam), false);
  SetShown(ObjectOf(_townTile), false);
  if (UiRoot::inst) {
    UiRoot::inst->CloseAllUi();
    UiRoot::inst->UiOpen(Ui_Type::Ui_House);
  }
}

void Game_Town::RefreshTileMap(int area) { _townTile->RefreshSoldTown(area); }

void Game_Town::ShowTileInfo(const Shared::Town_Data& tdata, Data::TileKinds gType) {
  const auto& favorites = GameDatas::Instance()._dicFavorite;
  const auto list = favorites.find(_mSelectTown);
  // Favourites are kept in one list per area, so x and y are enough to compare. An area without a
  // list has no bookmarks.
  const bool isBookMark = list != favorites.end() &&
                          std::any_of(list->second.begin(), list->second.end(), [&](const Shared::Town_Position& pos) {
                            return pos.x == tdata.x && pos.y == tdata.y;
                          });
  if (_uiTown) _uiTown->OpenHomeInformation(tdata, isBookMark, gType);
}

void Game_Town::ShowTileInfo(std::uint16_t x, std::uint16_t y) {
  if (_uiTown) _uiTown->OpenHomeInformation(_mSelectTown, x, y);
}

bool Game_Town::ConnectAddFavrite(std::uint16_t x, std::uint16_t y) {
  if (_favoriteRequestOn) return false;
  // The flag takes the result of Post, so a request that was not sent leaves the way open for the
  // next tap. ConnectDelFavorite shares the flag: an add in flight also holds back a delete.
  _favoriteRequestOn = TownRoad::Post(Shared::Town_AddFavoritesReq(static_cast<std::uint16_t>(_mSelectTown), x, y),
                                      *this, &Game_Town::OnAddFavorite);
  return _favoriteRequestOn;
}

void Game_Town::OnAddFavorite(Shared::Town_AddFavoritesAck& ack) {
  // Cleared before the error check, or one refused change would block all later ones.
  _favoriteRequestOn = false;
  if (TownRoad::IsErrorPopOn(ack.error) || !ack.data) return;
  GameDatas::Instance().AddFavoriteTileData(*ack.data);
  // The player may have gone to another area while the request was out; the data is stored either
  // way, but the screen is touched only for the current area.
  if (_uiTown && ack.data->area == GameDatas::Instance()._nTownNum) _uiTown->AddFavoriteRaw(ack.data->x, ack.data->y);
}

bool Game_Town::ConnectDelFavorite(std::uint16_t x, std::uint16_t y) {
  if (_favoriteRequestOn) return false;
  _favoriteRequestOn = TownRoad::Post(Shared::Town_DelFavoritesReq(static_cast<std::uint16_t>(_mSelectTown), x, y),
                                      *this, &Game_Town::OnDelFavorite);
  return _favoriteRequestOn;
}

void Game_Town::OnDelFavorite(Shared::Town_DelFavoritesAck& ack) {
  _favoriteRequestOn = false;
  if (TownRoad::IsErrorPopOn(ack.error)) return;
  if (_uiTown) _uiTown->DelFaviruteRaw(ack.x, ack.y);
  // The place is taken from the answer, as _mSelectTown may have changed since the request.
  GameDatas::Instance().RemoveFavoriteTileData(Shared::Town_Position(ack.area, ack.x, ack.y));
}

void Game_Town::LockOffTileView() { _townTile->_isOnTileView = true; }

// With no action the camera only moves; no parcel panel opens at the end, unlike after a tap.
void Game_Town::GoTileToPos(int x, int y) { _townTile->GoTilePos(engine::Vector3Int(x, y, 0), nullptr); }

void Game_Town::Show3DUi(bool shown) {
  if (!_obj3dUi) _obj3dUi = system::HierarchyMgr::Instance().ui_object_3dUi();
  SetShown(_obj3dUi.get(), shown);
}

}  // namespace zarvo::vrell::Ui
