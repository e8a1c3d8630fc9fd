/*
 * Makes one row of a list of synthetic fish and handles its touch. Build creates the widgets and
 * wires the button, SetDatas then fills the row with a copy of a fish and an action, and a touch
 * hands that copy to the action before the row takes its selected colour. Filling a row again
 * returns it to the unselected colour.
 */
#include "src/fishing/fish_synthetic_scroll_item.h"

#include <cstdio>
#include <utility>

#include "platform/ui/button.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

FishSyntheticScrollItem& FishSyntheticScrollItem::Build(engine::GameObject& parent, const std::string& name) {
  // The row is its button, its date along the foot.
  engine::GameObject& root = WidgetBuilder::Panel(parent, name);
  WidgetBuilder::Rect(root).set_sizeDelta(kSize);
  auto& row = root.AddComponent<FishSyntheticScrollItem>();
  engine::ui::Button& button = WidgetBuilder::Button(root, "_btn_Item");
  WidgetBuilder::Stretch(button.gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  row._img_Button = button.gameObject().GetComponent<engine::ui::Image>();
  row._txt_Date = &WidgetBuilder::Text(root, "_txt_Date");
  WidgetBuilder::Place(row._txt_Date->gameObject(), Anchor::Bottom, {0, 10}, {kSize.x, 50});
  // The button's callback holds a handle, not the row's address, so a touch after the row is gone
  // is skipped.
  const engine::Handle<FishSyntheticScrollItem> self(&row);
  button.onClick.Add([self] {
    if (self) self->OnClickItem();
  });
  return row;
}

std::string FishSyntheticScrollItem::DateText(const engine::DateTime& reg_date) {
  // The shift can cross midnight: a stored 12/31 20:30 shows as 01/01 05:30.
  const engine::DateTime shown = reg_date.AddHours(9);
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d %02d:%02d", shown.Month(), shown.Day(), shown.Hour(), shown.Minute());
  return text;
}

void FishSyntheticScrollItem::SetDatas(const Shared::SyntheticFish_Data& fish, OpenAction action) {
  _syntheticFish_Data = fish;
  _Open_Popup_Action = std::move(action);
  SetDisableColor();
  if (_txt_Date) _txt_Date->set_text(DateText(fish.reg_date));
}

void FishSyntheticScrollItem::OnClickItem() {
  // A copy of the action: the view's handler re-fills the rows.
  if (const OpenAction action = _Open_Popup_Action) action(_syntheticFish_Data);
  // Must follow the action: a re-fill of this row during the action calls SetDisableColor, which
  // would wipe a mark set earlier.
  SetSelectedColor();
}

void FishSyntheticScrollItem::SetSelectedColor() {
  if (_img_Button) _img_Button->set_color(_color_Selected);
}

void FishSyntheticScrollItem::SetDisableColor() {
  if (_img_Button) _img_Button->set_color(_color_disable);
}

}  // namespace zarvo::vrell::Ui::Common
