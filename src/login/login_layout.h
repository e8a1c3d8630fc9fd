#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"

namespace zarvo::vrell::GameManager {

// The layout of the title's and the lobby's questions, shown in portrait: a
// backdrop that fills the screen and takes every touch behind it, a panel
// at the centre that fits a turned phone's width, and the answers side by
// side near the panel's foot.
struct LoginLayout {
  // Makes `root` (a full panel) the question's backdrop and draws its panel.
  static void Question(engine::GameObject& root);
  // The answer `name`, the `index`-th of `count` from the left.
  static engine::ui::Button& Answer(engine::GameObject& root, std::string name, int index, int count);
};

}  // namespace zarvo::vrell::GameManager
