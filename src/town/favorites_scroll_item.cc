/*
 * Builds one favourites row and fills it from a town position, taking the owner's name from the
 * shared table of sold parcels. Build must come first, since SetData writes into the widgets it
 * made. A row can be filled again: SetData replaces both texts and the button's action.
 */
#include "src/town/favorites_scroll_item.h"

#include <utility>

#include "src/core/rich_text.h"
#include "src/core/string_format.h"
#include "src/data/game_datas.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

FavoritesScrollItem& FavoritesScrollItem::Build(engine::GameObject& parent, std::string name) {
  engine::GameObject& row = WidgetBuilder::Panel(parent, std::move(name));
  WidgetBuilder::Rect(row).set_sizeDelta(kSize);
  auto& item = row.AddComponent<FavoritesScrollItem>();
  // The owner over the coordinates on the left, the visit on the right.
  item._txt_Favorites_Name = &WidgetBuilder::Text(row, "_txt_Favorites_Name");
  WidgetBuilder::Place(item._txt_Favorites_Name->gameObject(), Anchor::TopLeft, {20, -10}, {340, 50});
  item._txt_Favorites_Coordinate = &WidgetBuilder::Text(row, "_txt_Favorites_Coordinate");
  WidgetBuilder::Place(item._txt_Favorites_Coordinate->gameObject(), Anchor::BottomLeft, {20, 10}, {340, 40});
  item.btnVisit = &WidgetBuilder::Button(row, "btnVisit");
  WidgetBuilder::Place(item.btnVisit->gameObject(), Anchor::Right, {-10, 0}, {170, 100});
  return item;
}

void FavoritesScrollItem::SetData(const Shared::Town_Position& pos, std::function<void()> visit) {
  _pos = engine::Vector2Int(pos.x, pos.y);
  const auto& sold = Data::GameDatas::Instance()._dicTileSoldDatas;
  std::string nick = kEmptyParcel;
  // Looks up the area and then the parcel in it. A miss at either step leaves kEmptyParcel, while
  // a sold parcel without a nickname shows an empty name.
  if (const auto area = sold.find(pos.area); area != sold.end()) {
    if (const auto parcel = area->second.find(_pos); parcel != area->second.end())
      nick = Util::EscapeRichText(parcel->second.nick.value_or(""));
  }
  _txt_Favorites_Name->set_text(nick);
  _txt_Favorites_Coordinate->set_text(Util::StringFormat::Format("(X:{0},Y:{1})", pos.x, pos.y));
  // Cleared first, or a refilled row would also run the visit of its earlier favourite.
  btnVisit->onClick.Clear();
  btnVisit->onClick.Add(std::move(visit));
}

}  // namespace zarvo::vrell::Ui::Common
