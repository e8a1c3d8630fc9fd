/*
 * Runs the town map screen: it names the area, lists its favourites, shows a panel for the chosen
 * parcel and sends the player to a house or out of the town. Build makes the widgets, SetInit
 * wires the two stars, and OpenUI fills everything for the area in GameDatas::_nTownNum. Choosing
 * a parcel stores it in _selectTilePos, on which the stars, the action button and the purchase
 * then work. Another player's parcel shows its panel only when the server's reply arrives in
 * OnMoreInfo. Build has to run first, as most widget handles are used without a check.
 */
#include "src/town/ui_town.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>
#include <system_error>

#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "src/core/command_mgr.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/rich_text.h"
#include "src/core/string_format.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/town/game_town.h"
#include "src/town/town_layout.h"
#include "src/town/town_road.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/world/game_world.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using brenn::system::CommandInfo;
using brenn::system::CommandMgr;
using brenn::system::CommandType;
using Data::GameDatas;
using Player::PlayerData;
using Util::StringFormat;

// For 12 and 7 this gives "(X:12,Y:7)".
constexpr const char* kCoordinate = "(X:{0},Y:{1})";

// The favourites list shows three rows and scrolls the rest; the parcel
// panel stands beside it in the other bottom corner.
constexpr float kFavoritesHeight = 380;
constexpr engine::Vector2 kInformationPanel{720, 400};

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// Area 2 gives "C Town".
std::string TownTitle(int area) { return UITown::ChangeTownName(area) + " Town"; }

// The area is compared too, since the same x and y can occur in another area. A player without a
// parcel owns none, so the answer is false.
bool IsOwnParcel(int area, int x, int y) {
  const std::optional<Shared::Town_Data>& own = PlayerData::Instance()._tonw_Data;
  return own && own->area == area && own->x == x && own->y == y;
}

// A cell missing from the grid counts as blocked ground.
std::int16_t TileCode(int area, int x, int y) {
  // Two lookups, first the area and then the cell; a missing area is treated like a missing cell.
  const auto& draws = GameDatas::Instance()._dicTileMapsDraws;
  const auto grid = draws.find(area);
  if (grid == draws.end()) return Data::TileKinds_Block;
  const auto cell = grid->second.find(GameDatas::TilePos(x, y));
  return cell == grid->second.end() ? std::int16_t{Data::TileKinds_Block} : cell->second;
}

// Null when the area or the cell has no sold entry. The result points into the data held by
// GameDatas, so use it at once and don't keep it.
const Shared::Town_Data* SoldParcel(int area, int x, int y) {
  const auto& sold = GameDatas::Instance()._dicTileSoldDatas;
  const auto parcels = sold.find(area);
  if (parcels == sold.end()) return nullptr;
  const auto parcel = parcels->second.find(GameDatas::TilePos(x, y));
  return parcel == parcels->second.end() ? nullptr : &parcel->second;
}

// A whole number as typed, with spaces around it allowed; anything else is 0.
int WholeNumber(std::string_view text) {
  // Takes an unsigned char because std::isspace is undefined for negative values other than EOF,
  // which a plain char can hold for non-ASCII text.
  const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && space(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && space(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // std::from_chars doesn't accept a leading plus, so it is dropped here. A lone "+" is left in
  // place and then fails to parse, giving 0.
  if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  // The end check rejects trailing text: " 12 " gives 12, but "12a" stops at the a and gives 0. A
  // number too large for int sets the error and gives 0 as well.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The position travels in params 1 and 2 and the area in param 6; the other fields keep their
// defaults. The order of the arguments matters, as all three have the same type.
void Send(CommandType type, std::int64_t x, std::int64_t y, std::int64_t area) {
  CommandInfo command;
  command.command_type = type;
  command.param_1 = x;
  command.param_2 = y;
  command.param_6 = area;
  CommandMgr::Instance().Invoke(command);
}

// A click that outlives the screen finds an empty handle and does nothing.
void Bind(engine::ui::Button& button, engine::Handle<UITown> self, void (UITown::*call)()) {
  button.onClick.Add([self, call] {
    if (self) (self.get()->*call)();
  });
}

}  // namespace

void UITown::Build(engine::GameObject& root) {
  using namespace TownLayout;
  WidgetBuilder::Stretch(root, Anchor::BottomLeft, Anchor::TopRight);
  auto& town = root.AddComponent<UITown>();
  const engine::Handle<UITown> self(&town);

  // The area over the map's top edge; the ways off the map in a column on
  // the right, clear of the house HUD's corners when a portal opens both.
  town._txt_Town_Name = &WidgetBuilder::Text(root, "_txt_Town_Name");
  WidgetBuilder::Place(town._txt_Town_Name->gameObject(), Anchor::Top, {0, -kEnd}, {600, 60});
  town._txt_Town_Capacity = &WidgetBuilder::Text(root, "_txt_Town_Capacity");
  WidgetBuilder::Place(town._txt_Town_Capacity->gameObject(), Anchor::Top, {0, -kEnd - 70}, {600, 50});
  engine::ui::Button& world = WidgetBuilder::Button(root, "_btn_World");
  WidgetBuilder::Place(world.gameObject(), Anchor::TopRight, {-kSide, RightColumnAt(0)}, kButton);
  Bind(world, self, &UITown::OnClickWorldButton);
  engine::ui::Button& search = WidgetBuilder::Button(root, "_btn_Search");
  WidgetBuilder::Place(search.gameObject(), Anchor::TopRight, {-kSide, RightColumnAt(1)}, kButton);
  search.onClick.Add([self] {
    if (self) self->OnClickOpenSearchPopup(true);
  });
  // Kept in a member because SetGoHomeButton hides it in other areas. It stands last in the
  // column, so hiding it leaves no gap between the other two.
  town._btnGoHome = &WidgetBuilder::Button(root, "_btnGoHome");
  WidgetBuilder::Place(town._btnGoHome->gameObject(), Anchor::TopRight, {-kSide, RightColumnAt(2)}, kButton);
  Bind(*town._btnGoHome, self, &UITown::OnClickHomeButton);

  // The favourites in the bottom left corner, scrolled when they outgrow it;
  // the list's ground takes the touches and drags on it from the map.
  engine::GameObject& favorites = WidgetBuilder::Panel(root, "_Favorites");
  WidgetBuilder::Place(favorites, Anchor::BottomLeft, {kSide, kEnd},
                       {FavoritesScrollItem::kSize.x, kFavoritesHeight});
  favorites.AddComponent<engine::ui::Image>();
  // ScrollList hands back the object the rows are built under. The panel around it is kept
  // separately, because ShowFavoritesList hides that one when there are no rows.
  engine::GameObject& rows =
      WidgetBuilder::ScrollList(favorites.AddComponent<engine::ui::ScrollRect>(), ListAxis::Vertical, 6);
  rows.set_name("_Favorites_Content");
  town._Favorites_Content = &rows;
  town._Favorites_List = &favorites;
  favorites.SetActive(false);

  // The parcel panel in the bottom right corner: its background takes the
  // touches on it, the picture and the texts on the left, the star and the
  // close at the top right, the one action at the bottom right.
  engine::GameObject& panel = WidgetBuilder::Panel(root, "_Information_Group");
  WidgetBuilder::Place(panel, Anchor::BottomRight, {-kSide, kEnd}, kInformationPanel);
  town._Information_Group = &panel;
  // The order has to match the values of Information_Bg, since ShowBg compares the index with the
  // enum value.
  constexpr std::array<const char*, 3> kBgs = {"_bg_Gray", "_bg_Green", "_bg_Blue"};
  for (std::size_t i = 0; i < kBgs.size(); ++i) {
    engine::ui::Image& bg = WidgetBuilder::Backdrop(panel, kBgs[i]);
    town._bgs[i] = &bg.gameObject();
  }
  town._infoviewThumb = &WidgetBuilder::Decoration(panel, "_infoviewThumb");
  WidgetBuilder::Place(town._infoviewThumb->gameObject(), Anchor::TopLeft, {20, -20}, {200, 200});
  town._txt_HomeInfo_Title = &WidgetBuilder::Text(panel, "_txt_HomeInfo_Title");
  WidgetBuilder::Place(town._txt_HomeInfo_Title->gameObject(), Anchor::TopLeft, {240, -30}, {240, 60});
  town._txt_HomeInfo_Coordinate = &WidgetBuilder::Text(panel, "_txt_HomeInfo_Coordinate");
  WidgetBuilder::Place(town._txt_HomeInfo_Coordinate->gameObject(), Anchor::TopLeft, {240, -100}, {240, 50});
  constexpr engine::Vector2 kAction{300, 110};
  // The order has to match Information_Button from btn_Select on, as ShowButton compares the index
  // plus one. The three share one place and one handler; OnClickSelectTown decides by the parcel,
  // not by the button pressed.
  constexpr std::array<const char*, 3> kButtons = {"_btn_Select", "_btn_MyHouse", "_btn_Visit"};
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    engine::ui::Button& button = WidgetBuilder::Button(panel, kButtons[i]);
    WidgetBuilder::Place(button.gameObject(), Anchor::BottomRight, {-20, 20}, kAction);
    Bind(button, self, &UITown::OnClickSelectTown);
    town._buttons[i] = &button.gameObject();
  }
  town._txt_HomeInfo_Visit_Button = &WidgetBuilder::Text(panel, "_txt_HomeInfo_Visit_Button");
  WidgetBuilder::Place(town._txt_HomeInfo_Visit_Button->gameObject(), Anchor::BottomRight, {-20, 20}, kAction);
  // One star shows at a time, in the same place.
  constexpr engine::Vector2 kKey{100, 100};
  // Neither star gets its click here; SetInit binds both.
  town._Favorites_Button = &WidgetBuilder::Button(panel, "_Favorites_Button");
  WidgetBuilder::Place(town._Favorites_Button->gameObject(), Anchor::TopRight, {-140, -20}, kKey);
  town._noFavorites_Button = &WidgetBuilder::Button(panel, "_noFavorites_Button");
  WidgetBuilder::Place(town._noFavorites_Button->gameObject(), Anchor::TopRight, {-140, -20}, kKey);
  engine::ui::Button& close = WidgetBuilder::Button(panel, "_btn_Information_Close");
  WidgetBuilder::Place(close.gameObject(), Anchor::TopRight, {-20, -20}, kKey);
  Bind(close, self, &UITown::OnClickCloseInformationButton);

  // The search is a pop-up over the whole screen: its ground takes every
  // touch behind it, its fields and buttons stand on a panel in the middle.
  engine::GameObject& searchGroup = WidgetBuilder::FullPanel(root, "_Search_Group");
  searchGroup.AddComponent<engine::ui::Image>();
  town._Search_Group = &searchGroup;
  WidgetBuilder::Place(WidgetBuilder::Decoration(searchGroup, "_Search_Panel").gameObject(), Anchor::Centre, {0, 0},
                       {760, 420});
  town._input_Search_X = &WidgetBuilder::Input(searchGroup, "_input_Search_X");
  WidgetBuilder::Place(town._input_Search_X->gameObject(), Anchor::Centre, {-170, 20}, {300, 100});
  town._input_Search_Y = &WidgetBuilder::Input(searchGroup, "_input_Search_Y");
  WidgetBuilder::Place(town._input_Search_Y->gameObject(), Anchor::Centre, {170, 20}, {300, 100});
  engine::ui::Button& move = WidgetBuilder::Button(searchGroup, "_btn_Search_Move");
  WidgetBuilder::Place(move.gameObject(), Anchor::Centre, {0, -130}, {300, 110});
  Bind(move, self, &UITown::OnClickSearchPopupMoveButton);
  engine::ui::Button& searchClose = WidgetBuilder::Button(searchGroup, "_btn_Search_Close");
  WidgetBuilder::Place(searchClose.gameObject(), Anchor::Centre, {320, 150}, kKey);
  searchClose.onClick.Add([self] {
    if (self) self->OnClickOpenSearchPopup(false);
  });
}

void UITown::SetInit() {
  UiBase::SetInit();
  const engine::Handle<UITown> self(this);
  // Cleared before binding, so a second SetInit doesn't leave two handlers on a star and ask the
  // server twice for one press.
  _noFavorites_Button->onClick.Clear();
  Bind(*_noFavorites_Button, self, &UITown::OnClickAddFavorite);
  _Favorites_Button->onClick.Clear();
  Bind(*_Favorites_Button, self, &UITown::OnClickRemoveFavorite);
}

// Rebuilds the list for the current area. The rows in use are hidden and moved to
// _listReadFavoritems, from which AddFavoriteRow takes them again, so changing the area doesn't
// build every row anew.
void UITown::SetFavoriteRows() {
  for (const auto& row : _listFavoritems) {
    if (!row) continue;
    row->gameObject().SetActive(false);
    _listReadFavoritems.push_back(row);
  }
  _listFavoritems.clear();
  const GameDatas& datas = GameDatas::Instance();
  const auto list = datas._dicFavorite.find(datas._nTownNum);
  if (list != datas._dicFavorite.end()) {
    for (const Shared::Town_Position& pos : list->second) AddFavoriteRow(pos);
  }
  // Needed for the empty case: without favourites no AddFavoriteRow runs, and this call is what
  // hides the list.
  ShowFavoritesList();
}

void UITown::ShowFavoritesList() {
  // Hides the ground as well as the rows, because an empty ground would still take touches from
  // the map.
  _Favorites_List->SetActive(!_listFavoritems.empty());
  // Laid out at once, so a row stands where it is drawn from the first frame.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(WidgetBuilder::Rect(*_Favorites_Content));
}

void UITown::AddFavoriteRow(const Shared::Town_Position& pos) {
  FavoritesScrollItem* row = nullptr;
  // Takes spare rows from the back and drops those whose object is gone, until one is usable or
  // none is left.
  while (!row && !_listReadFavoritems.empty()) {
    row = _listReadFavoritems.back().get();
    _listReadFavoritems.pop_back();
  }
  // The spares are used up at this point, so the number in the name is the count of rows in use:
  // with four rows the new one is Favorite_4.
  if (row == nullptr) {
    row = &FavoritesScrollItem::Build(*_Favorites_Content,
                                      "Favorite_" + std::to_string(_listFavoritems.size() + _listReadFavoritems.size()));
  }
  row->gameObject().SetActive(true);
  // The position is copied into the click, and the town is looked up when the click comes, so the
  // row holds no reference to either. SetData has to run for a reused row too, or it would still
  // lead to its old parcel.
  row->SetData(pos, [x = pos.x, y = pos.y] {
    if (Ui::Game_Town::inst) Ui::Game_Town::inst->GoTileToPos(x, y);
  });
  _listFavoritems.emplace_back(row);
  ShowFavoritesList();
}

// Matches by position alone, which is enough because the list holds the rows of one area. A
// position without a row changes nothing.
void UITown::DelFaviruteRaw(std::uint16_t x, std::uint16_t y) {
  const auto row = std::find_if(_listFavoritems.begin(), _listFavoritems.end(), [&](const auto& item) {
    return item && item->_pos == engine::Vector2Int(x, y);
  });
  if (row == _listFavoritems.end()) return;
  (*row)->gameObject().SetActive(false);
  // The handle goes to the spares before the erase, which invalidates the iterator.
  _listReadFavoritems.push_back(*row);
  _listFavoritems.erase(row);
  ShowFavoritesList();
}

// Adds only the row, under the area now shown; the favourites stored in GameDatas are not changed
// here.
void UITown::AddFavoriteRaw(std::uint16_t x, std::uint16_t y) {
  AddFavoriteRow(Shared::Town_Position(static_cast<std::uint16_t>(GameDatas::Instance()._nTownNum), x, y));
}

void UITown::CloseLayer() {
  UiBase::CloseLayer();
  // Undoes the UiState_Town that OpenUI set.
  SetUiState(UiState_HUD);
}

// Closes one layer for each press. The search comes first because it lies over the whole screen,
// then the parcel panel; with neither open the player leaves the town.
void UITown::BackEvent() {
  if (_Search_Group->activeSelf()) {
    OnClickOpenSearchPopup(false);
  } else if (_Information_Group->activeSelf()) {
    OnClickCloseInformationButton();
  } else {
    OnClickWorldButton();
  }
}

void UITown::OpenUI() {
  // An unset _uiRoot is taken as the sign that SetInit hasn't run yet.
  if (!_uiRoot) SetInit();
  _Information_Group->SetActive(false);
  _Search_Group->SetActive(false);
  SetGoHomeButton();
  const GameDatas& datas = GameDatas::Instance();
  _txt_Town_Name->set_text(TownTitle(datas._nTownNum));
  const auto counts = datas._dicPopulations.find(datas._nTownNum);
  // An area without a count shows as 0/0; otherwise x stands before the slash and y after it.
  const engine::Vector2Int population =
      counts == datas._dicPopulations.end() ? engine::Vector2Int::zero() : counts->second;
  _txt_Town_Capacity->set_text(
      StringFormat::Format("{0}/{1} {2}", population.x, population.y, TextOf("Town_Map_Board_Resident")));
  gameObject().SetActive(true);
  // Shown, so that the rows are laid out as they come.
  SetFavoriteRows();
  SetUiState(UiState_Town);
}

// Home shows only where the player's parcel lies in the area on the map. OnBuy calls this again,
// since a purchase can make the current area the home one.
void UITown::SetGoHomeButton() {
  const std::optional<Shared::Town_Data>& own = PlayerData::Instance()._tonw_Data;
  const bool home = own && own->area == GameDatas::Instance()._nTownNum;
  _btnGoHome->gameObject().SetActive(home);
  _btnGoHome->set_interactable(home);
}

// Opens the panel from parcel data already at hand. The player's own parcel needs no server and
// shows at once; for another one this only asks, and OnMoreInfo opens the panel.
void UITown::OpenHomeInformation(const Shared::Town_Data& datas, bool isBookMark, Data::TileKinds gType) {
  // Stored before any reply, so the stars and the action button work on this parcel from now on.
  _selectTilePos = Shared::Town_Position(datas.area, datas.x, datas.y);
  ShowFavoriteStar(isBookMark);
  const bool own = IsOwnParcel(datas.area, datas.x, datas.y);
  _txt_HomeInfo_Visit_Button->set_text(TextOf(own ? "Town_Homepopup_Button_Select2" : "Town_Homepopup_Button_Common"));
  if (!own) {
    RequestOwner(*_selectTilePos);
    return;
  }
  // A nickname is free text; escaping it keeps markup characters in it from being read as
  // formatting.
  _txt_HomeInfo_Title->set_text(Util::EscapeRichText(datas.nick.value_or("")));
  SetCoordinate(datas.x, datas.y);
  SetThumb(StringFormat::Format("Character_{0}_Icon", PlayerData::Instance().GetMyAvatarKey()));
  ShowPanel(Information_Bg::bg_Blue, Information_Button::btn_MyHouse);
}

// Works from the position alone and chooses by the tile's code: a player's house, free ground or a
// public place. A code that fits none of these leaves the panel as it was, though the position is
// already selected.
void UITown::OpenHomeInformation(int area, int x, int y) {
  _selectTilePos = Shared::Town_Position(static_cast<std::uint16_t>(area), static_cast<std::uint16_t>(x),
                                         static_cast<std::uint16_t>(y));
  const std::int16_t code = TileCode(area, x, y);
  const auto& favorites = GameDatas::Instance()._dicFavorite;
  const auto list = favorites.find(area);
  // An area without a favourites entry simply has none.
  const bool favorite = list != favorites.end() &&
                        std::any_of(list->second.begin(), list->second.end(),
                                    [&](const Shared::Town_Position& pos) { return pos.x == x && pos.y == y; });

  if (code <= Data::TileKinds_User_Grade_End) {
    SetThumb("hud_dummyThumb");
    const Shared::Town_Data* sold = SoldParcel(area, x, y);
    _txt_HomeInfo_Title->set_text(sold ? Util::EscapeRichText(sold->nick.value_or("")) : std::string());
    ShowFavoriteStar(favorite);
    RequestOwner(*_selectTilePos);
    return;
  }
  if (code == Data::TileKinds_Ground) {
    // Free ground is an offer only to a player who may still choose a parcel: green with the
    // select button. For others it is a gray panel without a button.
    const bool choose = PlayerData::Instance().IsMyGroundOwnSelect();
    _txt_HomeInfo_Title->set_text(TextOf("Town_Homepopup_Title_Empty"));
    ShowFavoriteStar(favorite);
    SetThumb("Town_myLand");
    _txt_HomeInfo_Visit_Button->set_text(TextOf(choose ? "Town_Homepopup_Button_Select" : "Town_Search_Button_Visit"));
    SetCoordinate(x, y);
    ShowPanel(choose ? Information_Bg::bg_Green : Information_Bg::bg_Gray,
              choose ? Information_Button::btn_Select : Information_Button::None);
  } else if (code == Data::TileKinds_Public) {
    _txt_HomeInfo_Title->set_text(TextOf("Town_Homepopup_Title_common"));
    // Both stars are hidden by hand, because ShowFavoriteStar always leaves one of them visible.
    _Favorites_Button->gameObject().SetActive(false);
    _noFavorites_Button->gameObject().SetActive(false);
    SetThumb("Town_myLand");
    SetCoordinate(x, y);
    ShowPanel(Information_Bg::bg_Gray, Information_Button::None);
  }
}

// The result of Post is ignored: without an HTTP client no reply comes, and the panel stays as it
// is.
void UITown::RequestOwner(const Shared::Town_Position& pos) {
  TownRoad::Post(Shared::Town_MoreInfoReq(pos.area, pos.x, pos.y), *this, &UITown::OnMoreInfo);
}

void UITown::OnMoreInfo(Shared::Town_MoreInfoAck& ack) {
  // On a failure the panel isn't opened; whatever was filled in beforehand stays unseen if it was
  // closed.
  if (TownRoad::IsErrorPopOn(ack.error)) return;
  SetCoordinate(ack.x, ack.y);
  SetThumb(StringFormat::Format("Character_{0}_Icon", ack.char_type));
  std::string title = ack.nick.value_or("");
  // The name in the reply comes first; if it is missing or empty, the one from the local sold
  // parcels is used, and failing that the title is empty.
  if (title.empty()) {
    if (const Shared::Town_Data* sold = SoldParcel(ack.area, ack.x, ack.y)) title = sold->nick.value_or("");
  }
  _txt_HomeInfo_Title->set_text(Util::EscapeRichText(title));
  ShowPanel(Information_Bg::bg_Gray, Information_Button::btn_Visit);
}

// Serves all three action buttons. A player who may choose a parcel is asked about free ground and
// warned off other tiles that are no house. Everything else, including houses for that same
// player, goes on to the visit at the end.
void UITown::OnClickSelectTown() {
  _Information_Group->SetActive(false);
  if (!_selectTilePos) return;
  // Copied, so the rest of the method works on one fixed position.
  const Shared::Town_Position pos = *_selectTilePos;
  const std::int16_t code = TileCode(pos.area, pos.x, pos.y);
  if (PlayerData::Instance().IsMyGroundOwnSelect()) {
    if (code == Data::TileKinds_Ground) {
      const std::string message = zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
          "Popup_DominTicket_Select_Ask", {_txt_Town_Name->text(), StringFormat::Format("{0} - {1}", pos.x, pos.y)});
      if (_uiRoot) {
        // Only the confirming callback buys. It runs later, so it checks that the screen still
        // exists.
        _uiRoot->ShowPopup(
            E_UI_Popup_Kind::E_Popup_Double_Button_Double_Action, TextOf("Popup_Common_Title"), message, "",
            TextOf("Popup_DominTicket_Select_Button_No"), TextOf("Popup_DominTicket_Select_Button_ok"),
            [self = engine::Handle<UITown>(this)] {
              if (self) self->Purchase();
            },
            nullptr, 0, true);
      }
      return;
    }
    // Free ground has returned above, so what remains past TileKinds_User_Grade_End can't be
    // entered or bought, and the player gets a notice.
    if (code > Data::TileKinds_User_Grade_End) {
      if (_uiRoot) _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("Town_Common_notice"));
      return;
    }
  }
  // The town supplies the area for the command and is told to go to the house, so without it
  // nothing is sent.
  Ui::Game_Town* town = Ui::Game_Town::inst.get();
  if (town == nullptr) return;
  const bool own = IsOwnParcel(pos.area, pos.x, pos.y);
  // The player's own parcel takes a different command from a visit, even though both carry the
  // same parameters.
  Send(own ? CommandType::CMD_GO_MY_HOME : CommandType::CMD_GO_HOME, pos.x, pos.y, town->selectTown());
  town->GoHouse();
}

// Needs _selectTilePos to be set; OnClickSelectTown has checked that before it opens the question.
// The position is read when the player confirms, the area from the map now shown.
void UITown::Purchase() {
  const Shared::Town_Position pos = *_selectTilePos;
  TownRoad::Post(Shared::Town_BuyReq(static_cast<std::uint16_t>(GameDatas::Instance()._nTownNum), pos.x, pos.y,
                                     PlayerData::Instance().id),
                 *this, &UITown::OnBuy);
  // The pop-ups close without waiting for the server; the outcome arrives in OnBuy.
  if (_uiRoot) _uiRoot->UiAllClosePop();
}

void UITown::OnBuy(Shared::Town_BuyAck& ack) {
  if (TownRoad::IsErrorPopOn(ack.error)) return;
  // Stored before SetGoHomeButton, which reads it to decide whether the home button shows.
  PlayerData::Instance()._tonw_Data = ack.town_data;
  SetGoHomeButton();
  // A reply without a parcel still replaces the stored one, but there is no home to offer, so no
  // notice opens.
  if (!ack.town_data || !_uiRoot) return;
  // Copied, because the notice's action runs after this method has returned and can't rely on the
  // reply. It holds no pointer to the screen either, so it works after the screen is gone.
  const Shared::Town_Data own = *ack.town_data;
  const std::string message = zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
      "Popup_HOMEselect_Desc", {TownTitle(own.area), StringFormat::Format("({0} - {1})", own.x, own.y)});
  _uiRoot->OpenUiPopTextNotice(message, [own] {
    Send(CommandType::CMD_GO_MY_HOME, own.x, own.y, own.area);
    if (Ui::Game_Town::inst) Ui::Game_Town::inst->GoHouse();
  });
}

void UITown::OnClickHomeButton() {
  // Home is the player's own parcel; the command the screen was opened with
  // names the town building, not a house.
  const std::optional<Shared::Town_Data>& own = PlayerData::Instance()._tonw_Data;
  // The button is hidden without a home in this area, yet the parcel is optional and must be
  // checked before it is read.
  if (!own) return;
  Send(CommandType::CMD_GO_MY_HOME, own->x, own->y, own->area);
  if (Ui::Game_Town::inst) Ui::Game_Town::inst->GoHouse();
  // Marks the player as being in the own room. OnClickWorldButton reads this mark to choose
  // between the open world and leaving the building.
  if (World::Game_World::_inst) World::Game_World::_inst->SetRoomEnter(true);
}

void UITown::OnClickWorldButton() {
  if (Ui::Game_Town::inst) Ui::Game_Town::inst->CloseTown();
  // Back from the own house through the town, the player goes out into the
  // world; otherwise it only leaves the town building.
  const std::optional<Shared::Town_Data>& own = PlayerData::Instance()._tonw_Data;
  // All conditions are needed: a parcel of the player's own, in the area on the map, and the room
  // mark set. A parcel in another area therefore leads to CMD_BUILDING_EXIT.
  const bool fromHome = own && own->area == GameDatas::Instance()._nTownNum && World::Game_World::_inst &&
                        World::Game_World::_inst->isMyRoomEnter;
  Send(fromHome ? CommandType::CMD_GO_WORLD : CommandType::CMD_BUILDING_EXIT, _commandInfo.param_1,
       _commandInfo.param_2, _commandInfo.param_6);
  // Cleared last, since fromHome is worked out from the same mark; clearing it earlier would
  // always pick the building exit.
  if (World::Game_World::_inst) World::Game_World::_inst->SetRoomEnter(false);
}

void UITown::OnClickOpenSearchPopup(bool open) { _Search_Group->SetActive(open); }

// Moves the map to the typed cell. Text that is no whole number counts as 0, so an empty X with 5
// in Y asks for column 0, row 5; a negative number or one past the maximum gets the toast.
void UITown::OnClickSearchPopupMoveButton() {
  const int x = WholeNumber(_input_Search_X->text());
  const int y = WholeNumber(_input_Search_Y->text());
  const engine::Vector2Int max = GameDatas::Instance().GetTileMax();
  // Both bounds are inclusive: a column equal to the column count is accepted.
  if (x >= 0 && x <= max.x && y >= 0 && y <= max.y) {
    if (Ui::Game_Town::inst) Ui::Game_Town::inst->GoTileToPos(x, y);
  } else {
    if (_uiRoot) _uiRoot->ShowToast(TextOf("Town_Homepopup_toast"));
    // Emptied only after a refusal; an accepted position is still in the fields at the next
    // opening.
    _input_Search_X->set_text("");
    _input_Search_Y->set_text("");
  }
  OnClickOpenSearchPopup(false);
}

void UITown::OnClickCloseInformationButton() {
  // With the panel already hidden there is no tile view to release, so LockOffTileView isn't
  // called a second time.
  if (!_Information_Group->activeSelf()) return;
  _Information_Group->SetActive(false);
  if (Ui::Game_Town::inst) Ui::Game_Town::inst->LockOffTileView();
}

void UITown::OnClickAddFavorite() {
  const auto& favorites = GameDatas::Instance()._dicFavorite;
  const auto list = favorites.find(GameDatas::Instance()._nTownNum);
  // The limit counts per area and is checked before asking, so a full list sends nothing to the
  // server.
  if (list != favorites.end() && list->second.size() >= kFavoriteMax) {
    if (_uiRoot) _uiRoot->ShowToast(TextOf("Toastmessage_Favoritelistfull"));
    return;
  }
  if (!_selectTilePos) return;
  // The star turns with the asking; while a change is out it stays as it is.
  if (!Ui::Game_Town::inst || !Ui::Game_Town::inst->ConnectAddFavrite(_selectTilePos->x, _selectTilePos->y)) return;
  // Changes the star alone; the row in the list is added through AddFavoriteRaw.
  ShowFavoriteStar(true);
}

// The counterpart of adding, without a limit to check. If the town is gone or refuses to ask, the
// filled star stays.
void UITown::OnClickRemoveFavorite() {
  if (!_selectTilePos) return;
  if (!Ui::Game_Town::inst || !Ui::Game_Town::inst->ConnectDelFavorite(_selectTilePos->x, _selectTilePos->y)) return;
  ShowFavoriteStar(false);
}

std::string UITown::ChangeTownName(int num) {
  // Areas 0 to 8 have letters; any other number shows as A.
  if (num < 0 || num > 8) return "A";
  // 0 gives A and 8 gives I, relying on the letters having consecutive codes.
  return std::string(1, static_cast<char>('A' + num));
}

void UITown::ShowBg(Information_Bg bg) {
  // One pass shows the wanted background and hides the others, so it doesn't matter which one was
  // visible before.
  for (std::size_t i = 0; i < _bgs.size(); ++i) _bgs[i]->SetActive(i == static_cast<std::size_t>(bg));
}

void UITown::ShowButton(Information_Button button) {
  // The list starts at btn_Select, so None shows no button.
  for (std::size_t i = 0; i < _buttons.size(); ++i) _buttons[i]->SetActive(i + 1 == static_cast<std::size_t>(button));
}

// Exactly one star shows afterwards, and each carries the opposite action: the filled one removes,
// the empty one adds.
void UITown::ShowFavoriteStar(bool isFavorite) {
  _Favorites_Button->gameObject().SetActive(isFavorite);
  _noFavorites_Button->gameObject().SetActive(!isFavorite);
}

void UITown::SetCoordinate(int x, int y) {
  _txt_HomeInfo_Coordinate->set_text(StringFormat::Format(kCoordinate, x, y));
}

void UITown::SetThumb(const std::string& sprite) {
  // Without the resource manager the previous picture stays.
  if (m_GameResourceMgr) _infoviewThumb->set_sprite(m_GameResourceMgr->GetSpriteDirect(sprite));
}

// Background and button are set before the panel is shown, so it doesn't appear with those of the
// last parcel. Texts and picture are the caller's to fill in first.
void UITown::ShowPanel(Information_Bg bg, Information_Button button) {
  ShowBg(bg);
  ShowButton(button);
  _Information_Group->SetActive(true);
}

}  // namespace zarvo::vrell::Ui::Common
