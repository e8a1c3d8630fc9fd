#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "src/ui/widget_builder.h"

// Where the quest screens put their controls, in screen pixels. Most of them
// are pop-ups: a back that takes every touch behind them and a panel at the
// screen's centre that fits a 1080-high landscape screen, their controls
// placed from that centre.
namespace zarvo::vrell::Ui::QuestLayout {

// From the left and right edges: clear of a display cut-out on either side
// of a landscape phone.
inline constexpr float kSide = 130;
// From the top and bottom edges.
inline constexpr float kEnd = 30;
// A pop-up's close in its panel's top right corner.
inline constexpr engine::Vector2 kClose{100, 100};
// The button at a list row's right end.
inline constexpr engine::Vector2 kRowButton{260, 100};
// A pop-up's main button under its content.
inline constexpr engine::Vector2 kMainButton{400, 110};

// The close of a pop-up whose panel is `panel` big, inset in its top right
// corner.
inline engine::ui::RectTransform& CloseAt(engine::GameObject& object, engine::Vector2 panel) {
  return WidgetBuilder::CornerClose(object, panel, kClose, 20);
}

}  // namespace zarvo::vrell::Ui::QuestLayout
