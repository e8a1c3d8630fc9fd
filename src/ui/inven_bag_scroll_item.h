#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/net/messages/item_spec.h"

namespace zarvo::vrell::Ui::Common {

// One item cell of the bag, the fish shop and the fish book: the item's icon
// and its load line ("20 / 20") or, in the fish book, the fish's name. A
// cell with an action hands its index, its object and its row back on a tap.
class InvenBagScrollItem : public engine::Component {
 public:
  using OpenAction = std::function<void(std::int32_t index, engine::GameObject* cell, const Shared::item_spec& spec)>;

  // A cell's size where no grid lays it out.
  static constexpr engine::Vector2 kCellSize{160, 160};
  // Units of an item a full cell holds.
  static constexpr std::int32_t kCellUnits = 10;
  // Fish-book names longer than this many text units are cut.
  static constexpr std::size_t kNameUnits = 5;

  // The cell's widgets on `root`, which becomes the cell's button.
  static InvenBagScrollItem& Build(engine::GameObject& root);

  // A bag cell of text_count units.
  void SetDatas(const Shared::item_spec& item_Spec, std::int32_t text_count, OpenAction action,
                std::int32_t item_index);
  // A fish-shop cell: as a bag cell, the tap handing back item_count.
  void SetFishShop(const Shared::item_spec& item_Spec, std::int32_t text_count, std::int32_t item_count,
                   OpenAction action);
  // A fish-book cell: the name, and the icon and the tap only for a fish
  // the player has caught.
  void SetEncyclopedia(const Shared::item_spec& item_Spec, std::int32_t item_index, OpenAction action);
  void OnClickItem();

  // The fish book's name: whole up to kNameUnits text units, else cut there
  // and followed by "...".
  static std::string ShortName(const std::string& name);

  engine::Handle<engine::ui::Image> _image_Item;
  engine::Handle<engine::ui::Text> _text_Item_Num;
  engine::Handle<engine::ui::Button> _btn_Item;

  const Shared::item_spec& spec() const { return _spec; }
  std::int32_t index() const { return _scroll_Item_Index; }

 private:
  void Fill(const Shared::item_spec& item_Spec, std::int32_t text_count, OpenAction action, std::int32_t index);

  OpenAction _Open_Popup_Action;
  Shared::item_spec _spec;
  std::int32_t _scroll_Item_Index = 0;
};

}  // namespace zarvo::vrell::Ui::Common
