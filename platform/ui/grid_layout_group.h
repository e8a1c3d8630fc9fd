#pragma once

#include "platform/engine/vector2.h"
#include "platform/ui/layout_group.h"

namespace engine::ui {

// Lays the children out in cells of one size, row by row (or column by
// column) from a corner. Without a constraint the rect's size decides the
// number of columns and rows.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  const Vector2& cellSize() const { return cell_size_; }
  void set_cellSize(const Vector2& value) { cell_size_ = value; }
  const Vector2& spacing() const { return spacing_; }
  void set_spacing(const Vector2& value) { spacing_ = value; }
  Corner startCorner() const { return start_corner_; }
  void set_startCorner(Corner value) { start_corner_ = value; }
  // The axis filled first.
  Axis startAxis() const { return start_axis_; }
  void set_startAxis(Axis value) { start_axis_ = value; }
  Constraint constraint() const { return constraint_; }
  void set_constraint(Constraint value) { constraint_ = value; }
  int constraintCount() const { return constraint_count_; }
  void set_constraintCount(int value) { constraint_count_ = value < 1 ? 1 : value; }

  void CalculateLayoutInput(int axis) override;
  // Cells get their size in the horizontal pass and their places in the
  // vertical one, when the rect's final size is known.
  void SetLayout(int axis) override;

 private:
  // The most cells that fit along axis in the rect (at least 1).
  int CellsThatFit(int axis) const;

  Vector2 cell_size_{100, 100};
  Vector2 spacing_;
  Corner start_corner_ = Corner::UpperLeft;
  Axis start_axis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraint_count_ = 2;
};

}  // namespace engine::ui
