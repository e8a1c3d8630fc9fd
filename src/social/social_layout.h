#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "src/ui/widget_builder.h"

// Where the mailbox, the temple and the friend screens put their controls,
// in screen pixels. Each is a pop-up: a back that takes every touch behind it
// and a panel at the screen's centre that fits a 1080-high landscape screen
// clear of a display cut-out, its controls placed from that centre.
namespace zarvo::vrell::Ui::SocialLayout {

// The panel of the large screens (mailbox, temple, friends, chat).
inline constexpr engine::Vector2 kPanel{1640, 960};
// A pop-up's close in its panel's top right corner.
inline constexpr engine::Vector2 kClose{100, 100};
// A row's or a screen's main button.
inline constexpr engine::Vector2 kButton{260, 100};
inline constexpr engine::Vector2 kMainButton{400, 110};
// The inset of a row's parts from its ends.
inline constexpr float kRowInset = 20;

// The close of a pop-up whose panel is `panel` big, inset in its top right
// corner.
inline engine::ui::RectTransform& CloseAt(engine::GameObject& object, engine::Vector2 panel) {
  return WidgetBuilder::CornerClose(object, panel, kClose, 20);
}

// Fills the parent.
inline engine::ui::RectTransform& Fill(engine::GameObject& object) {
  return WidgetBuilder::Stretch(object, Anchor::BottomLeft, Anchor::TopRight);
}

}  // namespace zarvo::vrell::Ui::SocialLayout
