#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace zarvo::vrell::Ui {

// Building blocks of the screens' widget trees, which are made in code with
// stable object names so a test or a script finds a control by path.
struct WidgetBuilder {
  // A UI object (rect transform) under parent.
  static engine::GameObject& Panel(engine::GameObject& parent, std::string name);
  // The same, filling the parent.
  static engine::GameObject& FullPanel(engine::GameObject& parent, std::string name);
  static engine::ui::Image& Image(engine::GameObject& parent, std::string name);
  static engine::ui::Text& Text(engine::GameObject& parent, std::string name);
  // A button with an image to be hit, at a place of its own in its parent.
  static engine::ui::Button& Button(engine::GameObject& parent, std::string name,
                                    engine::Vector2 position = engine::Vector2::zero());
  // A text entry with its image and its text, at a place of its own.
  static engine::ui::InputField& Input(engine::GameObject& parent, std::string name,
                                       engine::Vector2 position = engine::Vector2::zero());
};

}  // namespace zarvo::vrell::Ui
