/*
 * Keeps a sparse map from cell coordinates to tiles, where a cell without an entry is empty.
 * Placing a tile copies its colour and flags into the entry through Load, so later changes to the
 * tile stay unseen until a refresh. Setters other than SetTile never create entries. Cell size and
 * gap come from a grid looked up on every call, not stored.
 */
#include "platform/engine/tilemap.h"

#include <algorithm>

#include "platform/engine/game_object.h"

namespace engine {

// The walk starts at this object's own transform, so a grid here wins over one on a parent.
Grid* Tilemap::layoutGrid() const {
  for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
    if (Grid* grid = t->gameObject().GetComponent<Grid>()) return grid;
  }
  return nullptr;
}

Vector3 Tilemap::cellSize() const {
  const Grid* grid = layoutGrid();
  return grid ? grid->cellSize() : Vector3(1.0f, 1.0f, 0.0f);
}

Vector3 Tilemap::cellGap() const {
  const Grid* grid = layoutGrid();
  return grid ? grid->cellGap() : Vector3::zero();
}

// A plain tile base carries no data of its own: the cell shows white, unlocked.
void Tilemap::Load(Cell& cell) {
  if (const auto* tile = dynamic_cast<const Tile*>(cell.tile.get())) {
    cell.color = tile->color();
    cell.flags = tile->flags();
  } else {
    cell.color = Color::white();
    cell.flags = TileFlags::None;
  }
}

// Placing a tile on an occupied cell overwrites its colour and flags too, so an earlier SetColor
// is lost.
void Tilemap::SetTile(const Vector3Int& cell, std::shared_ptr<TileBase> tile) {
  if (!tile) {
    cells_.erase(cell);
    return;
  }
  Cell& entry = cells_[cell];
  entry.tile = std::move(tile);
  Load(entry);
}

std::shared_ptr<TileBase> Tilemap::GetTile(const Vector3Int& cell) const {
  auto it = cells_.find(cell);
  return it == cells_.end() ? nullptr : it->second.tile;
}

std::shared_ptr<Sprite> Tilemap::GetSprite(const Vector3Int& cell) const {
  const auto tile = GetTile<Tile>(cell);
  return tile ? tile->sprite() : nullptr;
}

void Tilemap::SetColor(const Vector3Int& cell, const Color& color) {
  auto it = cells_.find(cell);
  if (it != cells_.end() && !HasFlag(it->second.flags, TileFlags::LockColor)) it->second.color = color;
}

Color Tilemap::GetColor(const Vector3Int& cell) const {
  auto it = cells_.find(cell);
  return it == cells_.end() ? Color::white() : it->second.color;
}

void Tilemap::SetTileFlags(const Vector3Int& cell, TileFlags flags) {
  if (auto it = cells_.find(cell); it != cells_.end()) it->second.flags = flags;
}

TileFlags Tilemap::GetTileFlags(const Vector3Int& cell) const {
  auto it = cells_.find(cell);
  return it == cells_.end() ? TileFlags::None : it->second.flags;
}

void Tilemap::RefreshTile(const Vector3Int& cell) {
  auto it = cells_.find(cell);
  if (it == cells_.end() || !HasFlag(it->second.flags, TileFlags::LockColor)) return;
  Load(it->second);
}

void Tilemap::RefreshAllTiles() {
  // RefreshTile edits entries in place and neither adds nor removes any, which keeps this
  // iteration valid.
  for (const auto& [cell, entry] : cells_) RefreshTile(cell);
}

BoundsInt Tilemap::cellBounds() const {
  if (cells_.empty()) return {};
  Vector3Int low = cells_.begin()->first;
  Vector3Int high = low;
  for (const auto& [cell, entry] : cells_) {
    low = {std::min(low.x, cell.x), std::min(low.y, cell.y), std::min(low.z, cell.z)};
    high = {std::max(high.x, cell.x), std::max(high.y, cell.y), std::max(high.z, cell.z)};
  }
  // Both corners are occupied cells, hence the + 1: tiles at x = -1 and x = 2 give position -1 and
  // size 4.
  return {low, {high.x - low.x + 1, high.y - low.y + 1, high.z - low.z + 1}};
}

}  // namespace engine
