/*
 * Places children in equal cells in two passes. The horizontal pass reports a width and gives each
 * child its anchors and cell size; the vertical pass reports a height and then sets every
 * position, since the flexible row and column counts need the rect's final size. Cells are
 * numbered along the start axis first, then mirrored for the start corner, and the block they fill
 * is aligned as a whole.
 */
#include "platform/ui/grid_layout_group.h"

#include <cmath>
#include <limits>

#include "platform/engine/mathf.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

namespace {

// Rounds up, so 7 children at 3 per line need 2 + 1 = 3 lines. The divisor must not be zero.
int CeilDiv(int count, int per) { return count / per + (count % per > 0 ? 1 : 0); }

}  // namespace

int GridLayoutGroup::CellsThatFit(int axis) const {
  const float step = Along(cell_size_, axis) + Along(spacing_, axis);
  // A step of zero or less would break the division below, so any number of cells counts as
  // fitting.
  if (step <= 0) return std::numeric_limits<int>::max();
  const float size = Along(rectTransform()->rect().size(), axis);
  // n cells have only n - 1 gaps, so one gap is added to the space before dividing: 320 wide
  // without padding, with cells of 100 and gaps of 10, gives 330 / 110 = 3. The small extra keeps
  // float error from losing a cell on an exact fit.
  return Mathf::Max(1, Mathf::FloorToInt((size - Padding(axis) + Along(spacing_, axis) + 0.001f) / step));
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
  if (rectTransform() == nullptr) return;
  const int count = static_cast<int>(rectChildren().size());
  const float cell = Along(cell_size_, axis);
  const float gap = Along(spacing_, axis);
  auto span = [&](int cells) { return Padding(axis) + (cell + gap) * static_cast<float>(cells) - gap; };
  if (axis == 0) {
    int min_columns = 1;
    // Without a constraint the preferred shape is about square: 10 children ask for 4 columns,
    // while the minimum stays at one.
    int preferred_columns = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
    if (constraint_ == Constraint::FixedColumnCount) {
      min_columns = preferred_columns = constraint_count_;
    } else if (constraint_ == Constraint::FixedRowCount) {
      min_columns = preferred_columns = CeilDiv(count, constraint_count_);
    }
    SetLayoutInputForAxis(span(min_columns), span(preferred_columns), -1, axis);
    return;
  }
  int rows = 0;
  if (constraint_ == Constraint::FixedColumnCount) {
    rows = CeilDiv(count, constraint_count_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraint_count_;
  } else {
    // Reads the rect's current width, so the horizontal layout must be done before this runs for
    // the vertical axis.
    rows = CeilDiv(count, CellsThatFit(0));
  }
  SetLayoutInputForAxis(span(rows), span(rows), -1, axis);
}

void GridLayoutGroup::SetLayout(int axis) {
  if (rectTransform() == nullptr) return;
  const auto children = rectChildren();
  if (axis == 0) {
    for (RectTransform* child : children) {
      // Both anchors sit at the parent's upper left corner, which makes sizeDelta the child's
      // actual size.
      child->set_anchorMin(Vector2::up());
      child->set_anchorMax(Vector2::up());
      child->set_sizeDelta(cell_size_);
    }
    return;
  }
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  int columns = 1;
  int rows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    columns = constraint_count_;
    if (count > columns) rows = CeilDiv(count, columns);
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraint_count_;
    if (count > rows) columns = CeilDiv(count, rows);
  } else {
    columns = CellsThatFit(0);
    rows = CellsThatFit(1);
  }
  const bool by_rows = start_axis_ == Axis::Horizontal;
  const int per_line = by_rows ? columns : rows;
  const int lines = CeilDiv(count, per_line);
  // Counts only the columns really filled, so that alignment works on the visible block: 3
  // children in a row with room for 5 give 3 columns, not 5.
  const int used_columns = by_rows ? Mathf::Clamp(columns, 1, count) : Mathf::Clamp(columns, 1, lines);
  const int used_rows = by_rows ? Mathf::Clamp(rows, 1, lines) : Mathf::Clamp(rows, 1, count);
  const Vector2 required{
      static_cast<float>(used_columns) * cell_size_.x + static_cast<float>(used_columns - 1) * spacing_.x,
      static_cast<float>(used_rows) * cell_size_.y + static_cast<float>(used_rows - 1) * spacing_.y};
  const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  const int corner = static_cast<int>(start_corner_);
  for (int i = 0; i < count; ++i) {
    int x = by_rows ? i % per_line : i / per_line;
    int y = by_rows ? i / per_line : i % per_line;
    // Relies on the order of Corner: odd values are the right-hand corners, and 2 and 3 the lower
    // ones. Mirroring within the used cells keeps the block itself in place.
    if (corner % 2 == 1) x = used_columns - 1 - x;
    if (corner / 2 == 1) y = used_rows - 1 - y;
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                      start.x + (cell_size_.x + spacing_.x) * static_cast<float>(x), cell_size_.x);
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                      start.y + (cell_size_.y + spacing_.y) * static_cast<float>(y), cell_size_.y);
  }
}

}  // namespace engine::ui
