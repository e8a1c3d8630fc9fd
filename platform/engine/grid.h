#pragma once

#include "platform/engine/component.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector_int.h"

namespace engine {

// Conversion between cells of a rectangular grid and positions. Local
// positions are in the space of this component's own transform; the cell
// size and gap are those of the grid the layout belongs to.
class GridLayout : public Component {
 public:
  virtual Vector3 cellSize() const = 0;
  virtual Vector3 cellGap() const = 0;

  // The cell's corner with the lowest coordinates.
  Vector3 CellToLocal(const Vector3Int& cell) const;
  // The cell holding a position (each axis floored; an axis of no size gives 0).
  Vector3Int LocalToCell(const Vector3& local) const;
  Vector3 CellToWorld(const Vector3Int& cell) const;
  Vector3Int WorldToCell(const Vector3& world) const;
  Vector3 GetCellCenterLocal(const Vector3Int& cell) const;
  Vector3 GetCellCenterWorld(const Vector3Int& cell) const;

 protected:
  GridLayout() : Component(false) {}
};

// The grid that the tile maps under it are laid out on.
class Grid final : public GridLayout {
 public:
  Vector3 cellSize() const override { return cell_size_; }
  void set_cellSize(const Vector3& size) { cell_size_ = size; }
  Vector3 cellGap() const override { return cell_gap_; }
  void set_cellGap(const Vector3& gap) { cell_gap_ = gap; }

 private:
  Vector3 cell_size_{1.0f, 1.0f, 0.0f};
  Vector3 cell_gap_ = Vector3::zero();
};

}  // namespace engine
