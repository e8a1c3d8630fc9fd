#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "src/net/messages/town_messages.h"
#include "src/town/favorites_scroll_item.h"
#include "src/town/tile_kinds.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The screen over the town map (UI_Town_new): the area's name and residents,
// the panel of the tapped parcel with its one action (buy, go home, visit),
// the favourite star, the coordinate search and the ways off the map.
class UITown : public UiBase {
 public:
  enum class Information_Bg { bg_Gray = 0, bg_Green = 1, bg_Blue = 2 };
  enum class Information_Button { None = 0, btn_Select = 1, btn_MyHouse = 2, btn_Visit = 3 };

  // An area holds at most this many favourites.
  static constexpr std::size_t kFavoriteMax = 20;

  static void Build(engine::GameObject& root);

  // Also binds the favourite stars to this screen again.
  void SetInit() override;
  // Back to the HUD's state.
  void CloseLayer() override;
  // The search, else the panel, else the map closes.
  void BackEvent() override;

  // Shows the selected area with both panels closed.
  void OpenUI();
  // The panel of a sold parcel: the own one at once, another player's once
  // the server has named its owner.
  void OpenHomeInformation(const Shared::Town_Data& datas, bool isBookMark, Data::TileKinds gType);
  // The panel of a cell by its code: for sale, common land, or sold.
  void OpenHomeInformation(int area, int x, int y);
  // The letter of an area: A to H, I for 8, A for any other number.
  static std::string ChangeTownName(int num);
  // The favourites list follows the server's answers: a deleted favourite's
  // first row goes to the spare rows, an added one gets a row.
  void DelFaviruteRaw(std::uint16_t x, std::uint16_t y);
  void AddFavoriteRaw(std::uint16_t x, std::uint16_t y);

  // The panel's action: buy (after a question), or visit the house.
  void OnClickSelectTown();
  // Home, and out of the map, with the parameters of the command the screen
  // was opened with.
  void OnClickHomeButton();
  // Closes the map and leaves the town building it was entered from.
  void OnClickWorldButton();
  void OnClickOpenSearchPopup(bool open);
  void OnClickSearchPopupMoveButton();
  // Hides an open panel and lets the map take touches again.
  void OnClickCloseInformationButton();
  // The stars change at once; the stored favourites with the reply.
  void OnClickAddFavorite();
  void OnClickRemoveFavorite();

 private:
  void ShowBg(Information_Bg bg);
  void ShowButton(Information_Button button);
  void ShowFavoriteStar(bool isFavorite);
  void SetGoHomeButton();
  void SetCoordinate(int x, int y);
  void SetThumb(const std::string& sprite);
  void ShowPanel(Information_Bg bg, Information_Button button);
  void RequestOwner(const Shared::Town_Position& pos);
  void OnMoreInfo(Shared::Town_MoreInfoAck& ack);
  void Purchase();
  void OnBuy(Shared::Town_BuyAck& ack);
  // The rows of the selected area's favourites; a visit glides the map there.
  void SetFavoriteRows();
  void AddFavoriteRow(const Shared::Town_Position& pos);
  void ShowFavoritesList();

  engine::Handle<engine::ui::Text> _txt_Town_Name;
  engine::Handle<engine::ui::Text> _txt_Town_Capacity;
  engine::Handle<engine::GameObject> _Information_Group;
  engine::Handle<engine::ui::Text> _txt_HomeInfo_Title;
  engine::Handle<engine::ui::Text> _txt_HomeInfo_Coordinate;
  engine::Handle<engine::ui::Text> _txt_HomeInfo_Visit_Button;
  engine::Handle<engine::ui::Image> _infoviewThumb;
  std::array<engine::Handle<engine::GameObject>, 3> _bgs;      // by Information_Bg
  std::array<engine::Handle<engine::GameObject>, 3> _buttons;  // by Information_Button, from btn_Select
  engine::Handle<engine::ui::Button> _Favorites_Button;
  engine::Handle<engine::ui::Button> _noFavorites_Button;
  engine::Handle<engine::ui::Button> _btnGoHome;
  engine::Handle<engine::GameObject> _Search_Group;
  engine::Handle<engine::ui::InputField> _input_Search_X;
  engine::Handle<engine::ui::InputField> _input_Search_Y;

  engine::Handle<engine::GameObject> _Favorites_Content;
  // The list around the rows, shown while it has any.
  engine::Handle<engine::GameObject> _Favorites_List;

  std::optional<Shared::Town_Position> _selectTilePos;  // the parcel of the panel
  std::vector<engine::Handle<FavoritesScrollItem>> _listFavoritems;      // rows shown
  std::vector<engine::Handle<FavoritesScrollItem>> _listReadFavoritems;  // spare rows
};

}  // namespace zarvo::vrell::Ui::Common
