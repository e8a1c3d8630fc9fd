#pragma once

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "src/ui/widget_builder.h"

// Where the economy's screens (the bag, the sale screens, the trade panel,
// the lucky box and its pop-ups, the identity card's) put their controls, in
// screen pixels. They are shown in the world, in landscape: a control near
// the left or the right edge keeps clear of a display cut-out on either side.
namespace zarvo::vrell::Ui::EconomyLayout {

// From the left and right edges.
inline constexpr float kSide = 130;
// From the top and bottom edges.
inline constexpr float kEnd = 30;
// The room between two controls.
inline constexpr float kGap = 20;
// A close or back button in a corner.
inline constexpr engine::Vector2 kClose{110, 110};
// A button with a word on it.
inline constexpr engine::Vector2 kWide{360, 120};
// A title line along a screen's top.
inline constexpr float kTitle = 90;
// A pop-up's panel, at the screen's centre.
inline constexpr engine::Vector2 kPanel{1000, 700};

// Makes `root` fill the screen and take every touch none of its controls
// takes, so nothing behind the screen is pressed through it.
inline void FillScreen(engine::GameObject& root) {
  WidgetBuilder::Stretch(root, Anchor::BottomLeft, Anchor::TopRight);
  if (root.GetComponent<engine::ui::Image>() == nullptr) root.AddComponent<engine::ui::Image>();
}

// The object's centre `offset` from its parent's centre, `size` big.
inline engine::ui::RectTransform& At(engine::GameObject& object, engine::Vector2 offset, engine::Vector2 size) {
  return WidgetBuilder::Place(object, Anchor::Centre, offset, size);
}

// The close of a screen, in its top right corner.
inline engine::ui::RectTransform& TopRightClose(engine::GameObject& button) {
  return WidgetBuilder::Place(button, Anchor::TopRight, {-kSide, -kEnd}, kClose);
}

// The close of a pop-up whose panel is `panel` big, inset in the panel's top
// right corner.
inline engine::ui::RectTransform& PanelClose(engine::GameObject& button, engine::Vector2 panel) {
  return At(button, {panel.x / 2 - kClose.x / 2 - kGap, panel.y / 2 - kClose.y / 2 - kGap}, kClose);
}

// An image that only shows: the touch on it goes to what lies under it.
inline engine::ui::Image& Shows(engine::ui::Image& image) {
  image.set_raycastTarget(false);
  return image;
}

// Makes the scroll view's own rect the view its cells are clipped and
// dragged in, and its content a grid of `cellSize` cells, `columns` to a
// row, hung from the view's top and sized to the cells.
inline void CellsIn(engine::ui::ScrollRect& scroll, engine::ui::RectTransform& content, engine::Vector2 cellSize,
                    int columns) {
  if (scroll.gameObject().GetComponent<engine::ui::RectMask2D>() == nullptr) {
    scroll.gameObject().AddComponent<engine::ui::RectMask2D>();
  }
  content.set_anchorMin(Anchor::TopLeft);
  content.set_anchorMax(Anchor::TopRight);
  content.set_pivot(Anchor::Top);
  content.set_sizeDelta(engine::Vector2::zero());
  content.set_anchoredPosition(engine::Vector2::zero());
  WidgetBuilder::Cells(content.gameObject(), cellSize, {kGap, kGap}, columns);
  scroll.set_viewport(&WidgetBuilder::Rect(scroll.gameObject()));
  scroll.set_content(&content);
  scroll.set_horizontal(false);
  scroll.set_vertical(true);
}

}  // namespace zarvo::vrell::Ui::EconomyLayout
