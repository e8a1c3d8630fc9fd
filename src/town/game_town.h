#pragma once

#include <cstdint>

#include "platform/engine/camera.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "src/net/messages/town_messages.h"
#include "src/town/game_town_tiles.h"
#include "src/town/tile_kinds.h"

namespace zarvo::vrell::Ui::Common {
class UITown;
}

namespace zarvo::vrell::Ui {

// Switches the client between the 3D world and the town map. While the map
// is shown the world runs on behind it with its camera, touch input, main
// HUD and 3D UI off. The parcels live in the game data; drawing is the tile
// view's and the parcel panel the town screen's.
class Game_Town : public engine::Component {
 public:
  static inline engine::Handle<Game_Town> inst;

  Game_Town() : Component(false) {}

  // Builds the town's scene on root: the map root, inactive, holding the
  // town camera and the tile view.
  static Game_Town& Build(engine::GameObject& root);

  // At world set-up: makes the town screen once and hides it, takes the
  // scene's main camera and closes the map.
  void SetInit();
  // Asks for the area's sold parcels, then shows its map.
  void OpenTown(int selectArea);
  void RefreshTileMap(int area);
  // Back to the world: the map stops taking touches, 2D screens and pop-ups
  // close, 3D screens stay.
  void CloseTown();
  // Into a house: every screen closes and the house HUD opens. The command
  // that moves the avatar there is sent before.
  void GoHouse();

  // The parcel panel of a tapped sold parcel, and of a cell without one.
  void ShowTileInfo(const Shared::Town_Data& tdata, Data::TileKinds gType);
  void ShowTileInfo(std::uint16_t x, std::uint16_t y);
  // The stored favourites change only with the server's yes. One change is
  // out at a time: false, and nothing sent, while one waits for its answer.
  bool ConnectAddFavrite(std::uint16_t x, std::uint16_t y);
  bool ConnectDelFavorite(std::uint16_t x, std::uint16_t y);
  // The map takes touches again.
  void LockOffTileView();
  void GoTileToPos(int x, int y);

  // The object of the world's touch input, which the map switches off.
  void set_worldInput(engine::GameObject* input) { _worldInput = input; }
  std::int32_t selectTown() const { return _mSelectTown; }

 protected:
  void Awake() override;

 private:
  void OnAreaSellInfo(Shared::Town_AreaSellInfoAck& ack);
  void OnAddFavorite(Shared::Town_AddFavoritesAck& ack);
  void OnDelFavorite(Shared::Town_DelFavoritesAck& ack);
  void ShowMap();
  // The main camera and the world's touch input back on.
  void ResumeWorld();
  // The world-space icons and name plates.
  void Show3DUi(bool shown);

  // A favourite change waits for its answer: a second tap on the star,
  // which turned at the first, must not undo it.
  bool _favoriteRequestOn = false;
  engine::Handle<engine::Camera> _townCam;
  engine::Handle<engine::Camera> _mainCam;
  engine::Handle<GameTownTiles> _townTile;
  engine::Handle<engine::GameObject> _objTownParent;
  engine::Handle<Common::UITown> _uiTown;
  engine::Handle<engine::GameObject> _worldInput;
  // Kept once found: a hidden object is not found by its path.
  engine::Handle<engine::GameObject> _obj3dUi;
  std::int32_t _mSelectTown = 0;
};

}  // namespace zarvo::vrell::Ui
