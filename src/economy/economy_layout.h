#pragma once

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "platform/ui/image.h"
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

// The close of a screen, in its top right corner.
inline engine::ui::RectTransform& TopRightClose(engine::GameObject& button) {
  return WidgetBuilder::Place(button, Anchor::TopRight, {-kSide, -kEnd}, kClose);
}

// The close of a pop-up whose panel is `panel` big, inset in the panel's top
// right corner.
inline engine::ui::RectTransform& PanelClose(engine::GameObject& button, engine::Vector2 panel) {
  return WidgetBuilder::CornerClose(button, panel, kClose, kGap);
}

// An image that only shows: the touch on it goes to what lies under it.
inline engine::ui::Image& Shows(engine::ui::Image& image) {
  image.set_raycastTarget(false);
  return image;
}

}  // namespace zarvo::vrell::Ui::EconomyLayout
