#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/asset.h"
#include "platform/engine/color.h"
#include "platform/engine/grid.h"
#include "platform/engine/sprite.h"
#include "platform/engine/vector_int.h"

namespace engine {

enum class TileFlags : unsigned {
  None = 0,
  LockColor = 1,  // the cell shows the tile's own colour; SetColor is ignored
};

constexpr TileFlags operator|(TileFlags a, TileFlags b) {
  return static_cast<TileFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(TileFlags flags, TileFlags flag) {
  return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
}

// What a tile map places in a cell.
class TileBase : public Asset {
 protected:
  explicit TileBase(std::string name) : Asset(std::move(name)) {}
};

// A tile with a sprite and a colour. The game may derive its own kinds.
class Tile : public TileBase {
 public:
  explicit Tile(std::string name = "Tile") : TileBase(std::move(name)) {}

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  const Color& color() const { return color_; }
  void set_color(const Color& color) { color_ = color; }
  // New tiles lock their colour, as in the engine.
  TileFlags flags() const { return flags_; }
  void set_flags(TileFlags flags) { flags_ = flags; }

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  TileFlags flags_ = TileFlags::LockColor;
};

// A box of cells: from position, size cells along each axis.
struct BoundsInt {
  Vector3Int position = {};
  Vector3Int size = {};

  Vector3Int min() const { return position; }
  Vector3Int max() const { return {position.x + size.x, position.y + size.y, position.z + size.z}; }
  bool Contains(const Vector3Int& cell) const {
    return cell.x >= position.x && cell.y >= position.y && cell.z >= position.z && cell.x < max().x &&
           cell.y < max().y && cell.z < max().z;
  }
};

// Tiles by cell, each cell with its own colour and flags, laid out on the
// grid of the nearest parent that has one (a unit grid when none does).
class Tilemap final : public GridLayout {
 public:
  Vector3 cellSize() const override;
  Vector3 cellGap() const override;
  // The grid among this object and its parents, inactive ones included.
  Grid* layoutGrid() const;

  // Places a tile, taking its colour and flags; null empties the cell.
  void SetTile(const Vector3Int& cell, std::shared_ptr<TileBase> tile);
  std::shared_ptr<TileBase> GetTile(const Vector3Int& cell) const;
  template <typename T>
  std::shared_ptr<T> GetTile(const Vector3Int& cell) const {
    return std::dynamic_pointer_cast<T>(GetTile(cell));
  }
  bool HasTile(const Vector3Int& cell) const { return cells_.contains(cell); }
  std::shared_ptr<Sprite> GetSprite(const Vector3Int& cell) const;

  // Ignored for an empty cell or one whose colour is locked.
  void SetColor(const Vector3Int& cell, const Color& color);
  // White for an empty cell.
  Color GetColor(const Vector3Int& cell) const;
  void SetTileFlags(const Vector3Int& cell, TileFlags flags);
  TileFlags GetTileFlags(const Vector3Int& cell) const;

  // Reads the tile's data again: a locked colour follows the tile's colour.
  void RefreshTile(const Vector3Int& cell);
  void RefreshAllTiles();
  void ClearAllTiles() { cells_.clear(); }

  std::size_t GetUsedTilesCount() const { return cells_.size(); }
  // The smallest box holding every placed tile; empty when there is none.
  BoundsInt cellBounds() const;

 private:
  struct Cell {
    std::shared_ptr<TileBase> tile;
    Color color;
    TileFlags flags;
  };
  struct CellOrder {
    bool operator()(const Vector3Int& a, const Vector3Int& b) const {
      return std::tie(a.z, a.y, a.x) < std::tie(b.z, b.y, b.x);
    }
  };

  static void Load(Cell& cell);

  std::map<Vector3Int, Cell, CellOrder> cells_;
};

}  // namespace engine
