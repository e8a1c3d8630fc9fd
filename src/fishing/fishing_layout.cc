#include "src/fishing/fishing_layout.h"

#include "platform/ui/image.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::FishingLayout {

void FillScreen(engine::GameObject& root) {
  WidgetBuilder::Stretch(root, Anchor::BottomLeft, Anchor::TopRight);
  if (root.GetComponent<engine::ui::Image>() == nullptr) root.AddComponent<engine::ui::Image>();
}

void TopLeft(engine::GameObject& button) { WidgetBuilder::Place(button, Anchor::TopLeft, {kSide, -kEnd}, kClose); }

void TopRight(engine::GameObject& button) { WidgetBuilder::Place(button, Anchor::TopRight, {-kSide, -kEnd}, kClose); }

engine::GameObject& ScrollCells(engine::GameObject& scroll, engine::Vector2 cellSize, int columns) {
  auto& list = scroll.AddComponent<engine::ui::ScrollRect>();
  // The view, as a list of rows has it, with the cells' grid in place of the rows.
  engine::GameObject& view = WidgetBuilder::FullPanel(scroll, "Viewport");
  view.AddComponent<engine::ui::RectMask2D>();
  engine::GameObject& content = WidgetBuilder::Panel(view, "Content");
  engine::ui::RectTransform& rect = WidgetBuilder::Rect(content);
  rect.set_anchorMin(Anchor::TopLeft);
  rect.set_anchorMax(Anchor::TopRight);
  rect.set_pivot(Anchor::Top);
  rect.set_sizeDelta(engine::Vector2::zero());
  rect.set_anchoredPosition(engine::Vector2::zero());
  WidgetBuilder::Cells(content, cellSize, {kGap, kGap}, columns);
  list.set_viewport(&WidgetBuilder::Rect(view));
  list.set_content(&rect);
  list.set_horizontal(false);
  list.set_vertical(true);
  return content;
}

void LayOut(engine::GameObject& list) {
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(WidgetBuilder::Rect(list));
}

}  // namespace zarvo::vrell::Ui::FishingLayout
