#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"

namespace zarvo::vrell::GameManager {

// The layouts of the title's, the lobby's and the native sign-in's screens,
// all shown in portrait on screens of any height.
struct LoginLayout {
  // A question: a backdrop that fills the screen and takes every touch
  // behind it, a panel at the centre that fits a turned phone's width, and
  // the answers side by side near the panel's foot.
  // Makes `root` (a full panel) the question's backdrop and draws its panel.
  static void Question(engine::GameObject& root);
  // The answer `name`, the `index`-th of `count` from the left.
  static engine::ui::Button& Answer(engine::GameObject& root, std::string name, int index, int count);

  // A form of the native sign-in: its fields, texts and buttons in rows of
  // a column at the screen's centre, whole or half the column wide; a back
  // and a close button in the top corners below a cut-out; a "touch to go
  // on" button that fills the screen.
  enum class Column { Whole, Left, Right };
  struct Slot {
    enum class Kind { Row, Back, Close, Screen };
    Kind kind = Kind::Row;
    int row = 0;  // from the top of the form
    Column column = Column::Whole;
  };
  static Slot Row(int row, Column column = Column::Whole) { return {Slot::Kind::Row, row, column}; }
  static Slot Back() { return {Slot::Kind::Back, 0, Column::Whole}; }
  static Slot Close() { return {Slot::Kind::Close, 0, Column::Whole}; }
  static Slot Screen() { return {Slot::Kind::Screen, 0, Column::Whole}; }
  // Puts `control` (a child of a full panel) in its slot.
  static engine::GameObject& Put(engine::GameObject& control, Slot slot);

  // The development panels: their controls in a grid of four columns across
  // a turned phone, `top` pixels below the screen's top; `cell` counts the
  // cells from the top left, row by row.
  static void Cell(engine::GameObject& control, int cell, float top);
};

}  // namespace zarvo::vrell::GameManager
