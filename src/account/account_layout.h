#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "src/ui/widget_builder.h"

// Where the account screens put their controls, in screen pixels. Each is a
// pop-up: its back fills the screen and takes every touch behind it, and its
// panel stands at the screen's centre, small enough for a 1080-high
// landscape screen with a cut-out on its side; the controls are placed from
// that centre, inside the panel.
namespace zarvo::vrell::Ui::AccountLayout {

// A pop-up's close, in its panel's top right corner.
inline constexpr engine::Vector2 kClose{100, 100};
// A button of a pop-up's body.
inline constexpr engine::Vector2 kButton{300, 100};
// A text entry, or a line of text beside its button.
inline constexpr engine::Vector2 kLine{600, 90};

// A close in the top right corner of a panel `panel` big at the centre,
// clear of the body's controls.
inline engine::ui::RectTransform& CloseAt(engine::GameObject& close, engine::Vector2 panel) {
  return WidgetBuilder::CornerClose(close, panel, kClose, 20);
}

// Makes `root` a pop-up with a panel `panel` big, its close in the corner.
inline void Popup(engine::GameObject& root, engine::Vector2 panel, engine::GameObject& close) {
  WidgetBuilder::PopupPanel(root, panel);
  CloseAt(close, panel);
}

}  // namespace zarvo::vrell::Ui::AccountLayout
