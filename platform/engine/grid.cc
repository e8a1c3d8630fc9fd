/*
 * Maps between grid cells and positions by one pitch per axis, cell size plus gap; the world
 * versions go through the component's transform.
 */
#include "platform/engine/grid.h"

#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"

namespace engine {

namespace {

// Floors rather than truncates, so -0.5 with step 1 falls in cell -1, not 0.
int CellOf(float local, float step) { return step == 0 ? 0 : Mathf::FloorToInt(local / step); }

}  // namespace

Vector3 GridLayout::CellToLocal(const Vector3Int& cell) const {
  const Vector3 step = cellSize() + cellGap();
  return {cell.x * step.x, cell.y * step.y, cell.z * step.z};
}

Vector3Int GridLayout::LocalToCell(const Vector3& local) const {
  const Vector3 step = cellSize() + cellGap();
  // A position in a gap counts to the cell before it: size 1, gap 0.5, local 1.2 gives 0.
  return {CellOf(local.x, step.x), CellOf(local.y, step.y), CellOf(local.z, step.z)};
}

Vector3 GridLayout::CellToWorld(const Vector3Int& cell) const { return transform().TransformPoint(CellToLocal(cell)); }

Vector3Int GridLayout::WorldToCell(const Vector3& world) const {
  return LocalToCell(transform().InverseTransformPoint(world));
}

// Half the size without the gap.
Vector3 GridLayout::GetCellCenterLocal(const Vector3Int& cell) const { return CellToLocal(cell) + cellSize() * 0.5f; }

Vector3 GridLayout::GetCellCenterWorld(const Vector3Int& cell) const {
  return transform().TransformPoint(GetCellCenterLocal(cell));
}

}  // namespace engine
