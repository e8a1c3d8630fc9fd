#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector_int.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "src/net/messages/town_records.h"

namespace zarvo::vrell::Ui::Common {

// One row of the town screen's favourites: the owner (or "빈땅" for a parcel
// nobody owns), the coordinates and a visit button.
class FavoritesScrollItem : public engine::Component {
 public:
  // The owner shown for a favourite that is not sold.
  static constexpr const char* kEmptyParcel = "빈땅";
  // A row spans its list.
  static constexpr engine::Vector2 kSize{560, 120};

  FavoritesScrollItem() : Component(false) {}

  static FavoritesScrollItem& Build(engine::GameObject& parent, std::string name);

  // The row of a favourite: the nickname of the area's sold parcel there,
  // and the visit button runs the action.
  void SetData(const Shared::Town_Position& pos, std::function<void()> visit);

  engine::Vector2Int _pos;
  engine::Handle<engine::ui::Text> _txt_Favorites_Name;
  engine::Handle<engine::ui::Text> _txt_Favorites_Coordinate;
  engine::Handle<engine::ui::Button> btnVisit;
};

}  // namespace zarvo::vrell::Ui::Common
