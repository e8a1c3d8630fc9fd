/*
 * Turns slots, indices and cell numbers into fixed positions and sizes and hands them to
 * WidgetBuilder, keeping no state of its own. Offsets count from the chosen anchor with y growing
 * upwards, so what lies below the anchor is negative. Question and Answer share the panel's
 * measures, Put lays out forms and Cell the grid, so a changed constant moves every screen that
 * uses it.
 */
#include "src/login/login_layout.h"

#include "platform/ui/image.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

namespace {

using Ui::WidgetBuilder;
namespace Anchor = Ui::Anchor;

// Wide enough for two answers, 2 * 340 + 60 = 740; three would need 1140.
constexpr engine::Vector2 kPanelSize{860, 620};
constexpr engine::Vector2 kAnswerSize{340, 130};
constexpr float kAnswerGap = 60;
constexpr float kAnswerRow = -190;  // from the panel's centre

constexpr float kFormWidth = 800;
constexpr float kFormGap = 20;
constexpr float kRowHeight = 130;
constexpr float kRowPitch = kRowHeight + 30;
constexpr float kFirstRow = 360;  // the first row's centre, above the screen's
// Below a cut-out on the top of a turned phone.
constexpr float kCornerInset = 160;
constexpr engine::Vector2 kCornerSize{160, 120};

}  // namespace

void LoginLayout::Question(engine::GameObject& root) {
  if (root.GetComponent<engine::ui::Image>() == nullptr) root.AddComponent<engine::ui::Image>();
  WidgetBuilder::Place(WidgetBuilder::Decoration(root, "imgPanel").gameObject(), Anchor::Centre, {0, 0},
                       kPanelSize);
}

engine::ui::Button& LoginLayout::Answer(engine::GameObject& root, std::string name, int index, int count) {
  engine::ui::Button& button = WidgetBuilder::Button(root, std::move(name));
  // Centres the whole row: for two answers the span is 740 and the centres fall at -200 and 200; a
  // single answer lands at 0.
  const float span = kAnswerSize.x * static_cast<float>(count) + kAnswerGap * static_cast<float>(count - 1);
  const float x = -span / 2 + kAnswerSize.x / 2 + (kAnswerSize.x + kAnswerGap) * static_cast<float>(index);
  WidgetBuilder::Place(button.gameObject(), Anchor::Centre, {x, kAnswerRow}, kAnswerSize);
  return button;
}

engine::GameObject& LoginLayout::Put(engine::GameObject& control, Slot slot) {
  switch (slot.kind) {
    case Slot::Kind::Back:
      WidgetBuilder::Place(control, Anchor::TopLeft, {40, -kCornerInset}, kCornerSize);
      break;
    case Slot::Kind::Close:
      WidgetBuilder::Place(control, Anchor::TopRight, {-40, -kCornerInset}, kCornerSize);
      break;
    case Slot::Kind::Screen:
      WidgetBuilder::Stretch(control, engine::Vector2::zero(), engine::Vector2::one());
      break;
    case Slot::Kind::Row: {
      const float y = kFirstRow - kRowPitch * static_cast<float>(slot.row);
      // Half a row is 390 wide, so the halves sit at -205 and 205 and leave the 20 gap around the
      // centre.
      const float half = (kFormWidth - kFormGap) / 2;
      const float x = slot.column == Column::Left    ? -(half + kFormGap) / 2
                      : slot.column == Column::Right ? (half + kFormGap) / 2
                                                     : 0;
      WidgetBuilder::Place(control, Anchor::Centre, {x, y},
                           {slot.column == Column::Whole ? kFormWidth : half, kRowHeight});
      break;
    }
  }
  return control;
}

void LoginLayout::Cell(engine::GameObject& control, int cell, float top) {
  constexpr int kColumns = 4;
  constexpr engine::Vector2 kCell{240, 100};
  constexpr float kGap = 16;
  const int column = cell % kColumns;
  const int row = cell / kColumns;
  // Dividing by 2.0f keeps the half step that centres an even number of columns. Cell 5 is column
  // 1 of row 1: x is -0.5 * 256 = -128, and y lies 116 below `top`.
  const float x = (static_cast<float>(column) - (kColumns - 1) / 2.0f) * (kCell.x + kGap);
  WidgetBuilder::Place(control, Anchor::Top, {x, -(top + static_cast<float>(row) * (kCell.y + kGap))}, kCell);
}

}  // namespace zarvo::vrell::GameManager
