#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/tilemap.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector_int.h"
#include "src/town/switchable_tile.h"

namespace zarvo::vrell::Ui {

// Draws one town area as a grid of coloured tiles under the orthographic
// town camera. The grid and the sold parcels come from the game data; the
// view only paints them.
class GameTownTiles : public engine::Component {
 public:
  // The colours of sold parcels, by grade.
  static constexpr std::array<const char*, 8> _tileColor = {"#23EF97", "#00FFAE", "#56E800", "#FFF700",
                                                            "#FF8C00", "#CC00FF", "#FF002A", "#9A0040"};
  static constexpr const char* BlockTile = "#171111";
  static constexpr const char* GroundTile = "#449B9B";
  static constexpr const char* PublicTile = "#144E4E";
  // The limits of the camera's orthographic size; zoomMax has the whole
  // area in view.
  static constexpr float zoomMin = 5.0f;
  static constexpr float zoomMax = 100.0f;
  // The finger must leave the pressed point by more than this before the
  // map pans; a release with the camera closer than kTapSlack to where it
  // was at the press is a tap.
  static constexpr float kPanStart = 1.0f;
  static constexpr float kTapSlack = 0.01f;
  static constexpr float kPinchRate = 0.1f;
  static constexpr float kCameraZ = -10.0f;
  static constexpr float kGlideSeconds = 0.15f;
  static constexpr int kAreaCount = 8;

  GameTownTiles() = default;

  // Builds the view on root: a grid with one tile map per area, and the tile.
  static GameTownTiles& Build(engine::GameObject& root);

  // Shows an area, zoomed out, on the own parcel when it lies there and on
  // cell (0, 0) otherwise. An area's cells are laid the first time it shows;
  // later sales reach it through RefreshSoldTown.
  void ShowTileMap(int area);
  // Paints every sold parcel of the area that has a cell in its colour.
  void RefreshSoldTown(int area);
  // Glides the camera onto a cell of the shown area, then runs the action.
  void GoTilePos(const engine::Vector3Int& cell, std::function<void()> action);
  // None for a grade without a colour.
  static std::optional<engine::Color> GetGradeColor(int grade);
  // Orthographic size minus zoom, within zoomMin and zoomMax: a positive
  // zoom comes nearer.
  void Zoom(float zoom);
  // Whether a screen element lies at the screen point.
  static bool IsPointerOverUIObject(const engine::Vector2& position);

  std::shared_ptr<SwitchableTile> _tile;
  std::vector<engine::Handle<engine::Tilemap>> _townTileMaps;  // by area
  engine::Handle<engine::Camera> _camera;
  bool _isOnTileView = false;       // the map takes touches
  std::int32_t _nTownTilesTag = 0;  // the area shown

  // The press: the world point under it, the camera's place then, and the
  // anchor of panning; whether it began on the map, and whether two
  // fingers pinched during it.
  engine::Vector3 _firstTouchPos;
  engine::Vector3 _firstCamPos;
  engine::Vector3 _touchStart;
  bool _isTouchStart = false;
  bool _isZoom = false;

 protected:
  // Pan, pinch and tap, the pointer being the first finger.
  void Update() override;

 private:
  engine::Vector3 WorldPoint(const engine::Vector3& screen) const;
  void CloseParcelPanel() const;
  void Tap(const engine::Vector3& world);
  engine::Tilemap* TileMapOf(int area) const;
  // Lays every cell of the area's grid, coloured by what it is.
  void FillTiles(engine::Tilemap& map, int area) const;
};

}  // namespace zarvo::vrell::Ui
