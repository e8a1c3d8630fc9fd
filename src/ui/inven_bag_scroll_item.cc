/*
 * Builds an item cell and fills it for one of three uses. SetDatas and SetFishShop share Fill,
 * while SetEncyclopedia sets the same fields itself, with a name in place of the load line. Each
 * fill replaces the row, the index and the action that OnClickItem later uses, so a reused cell
 * keeps nothing of its last item. Build must come first, as the fills write to its widgets.
 */
#include "src/ui/inven_bag_scroll_item.h"

#include <utility>

#include "platform/ui/utf8_char.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

InvenBagScrollItem& InvenBagScrollItem::Build(engine::GameObject& root) {
  auto& cell = root.AddComponent<InvenBagScrollItem>();
  root.AddComponent<engine::ui::Image>();
  cell._btn_Item = &root.AddComponent<engine::ui::Button>();
  // A cell of its own size; a grid sets it to the grid's cell size.
  WidgetBuilder::Rect(root).set_sizeDelta(kCellSize);
  // The icon is the cell's picture: the touch on it is the cell's.
  cell._image_Item = &WidgetBuilder::Decoration(root, "_image_Item");
  // At 160 by 160 the icon is 120 by 104; the 56 taken off the height leaves room for the label,
  // 40 high and 4 from the bottom.
  WidgetBuilder::Place(cell._image_Item->gameObject(), Anchor::Top, {0, -8}, {kCellSize.x - 40, kCellSize.y - 56});
  cell._text_Item_Num = &WidgetBuilder::Text(root, "_text_Item_Num");
  WidgetBuilder::Place(cell._text_Item_Num->gameObject(), Anchor::Bottom, {0, 4}, {kCellSize.x, 40});
  // The handle is tested on each tap, so a listener that outlives its cell does nothing.
  cell._btn_Item->onClick.Add([self = engine::Handle<InvenBagScrollItem>(&cell)] {
    if (self) self->OnClickItem();
  });
  return cell;
}

void InvenBagScrollItem::Fill(const Shared::item_spec& item_Spec, std::int32_t text_count, OpenAction action,
                              std::int32_t index) {
  _spec = item_Spec;
  _Open_Popup_Action = std::move(action);
  _scroll_Item_Index = index;
  _text_Item_Num->set_color(engine::Color::white());
  _image_Item->set_sprite(Util::GameResourceManager::Instance().GetItemIcon(item_Spec.id));
  const std::int32_t storage = item_Spec.storage;
  // Both numbers are scaled by storage: with storage 2, a text_count of 7 reads "14 / 20" and a
  // full cell of 10 reads "20 / 20".
  _text_Item_Num->set_text(
      Util::StringFormat::Format("{0} / {1}", text_count * storage, storage * kCellUnits));
  _btn_Item->set_interactable(static_cast<bool>(_Open_Popup_Action));
}

void InvenBagScrollItem::SetDatas(const Shared::item_spec& item_Spec, std::int32_t text_count, OpenAction action,
                                  std::int32_t item_index) {
  Fill(item_Spec, text_count, std::move(action), item_index);
}

void InvenBagScrollItem::SetFishShop(const Shared::item_spec& item_Spec, std::int32_t text_count,
                                     std::int32_t item_count, OpenAction action) {
  // item_count goes into the index field, so index() returns it too.
  Fill(item_Spec, text_count, std::move(action), item_count);
}

std::string InvenBagScrollItem::ShortName(const std::string& name) {
  if (engine::ui::Utf16Length(name) <= kNameUnits) return name;
  std::string_view rest = name;
  std::string head;
  std::size_t units = 0;
  while (!rest.empty()) {
    const engine::ui::Utf8Char c = engine::ui::PopUtf8Char(rest);
    // A character of two units is kept or dropped whole: after four units it would make six, so
    // the cut falls at four. "Goldfish" becomes "Goldf...".
    if (units + static_cast<std::size_t>(c.utf16Units()) > kNameUnits) break;
    units += static_cast<std::size_t>(c.utf16Units());
    head += c.bytes;
  }
  return Util::StringFormat::Format("{0}{1}", head, "...");
}

void InvenBagScrollItem::SetEncyclopedia(const Shared::item_spec& item_Spec, std::int32_t item_index,
                                         OpenAction action) {
  _spec = item_Spec;
  _scroll_Item_Index = item_index;
  _text_Item_Num->set_color(engine::Color::white());
  _text_Item_Num->set_text(
      ShortName(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(item_Spec.string_id_name.value_or(""))));
  const bool caught = Player::PlayerData::Instance().fish_book.contains(item_Spec.id);
  auto& resources = Util::GameResourceManager::Instance();
  _btn_Item->set_interactable(caught);
  // An uncaught fish loses the action as well as the touch, so a direct OnClickItem call does
  // nothing either.
  _Open_Popup_Action = caught ? std::move(action) : nullptr;
  _image_Item->set_sprite(caught ? resources.GetItemIcon(item_Spec.id) : resources.GetSpriteDirect("img_Empty_Fish_big2"));
}

void InvenBagScrollItem::OnClickItem() {
  if (_Open_Popup_Action) _Open_Popup_Action(_scroll_Item_Index, &gameObject(), _spec);
}

}  // namespace zarvo::vrell::Ui::Common
