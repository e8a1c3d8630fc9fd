/*
 * Plays a sprite sheet by rewriting the mesh's texture coordinates. Start scales them to the top
 * left tile and keeps that as the base; each Step shifts the base, never the last result, so
 * errors do not add up. OnEnable schedules the first Step, each Step schedules the next, and
 * OnDisable breaks the chain.
 */
#include "src/world/tile_animation.h"

#include <cstddef>

namespace zarvo::vrell::World {

// A sheet without tiles or a rate of no frames has nothing to show; the
// mesh keeps its coordinates rather than taking infinite ones.
bool TileAnimation::Playable() const { return tileX > 0 && tileY > 0 && frame > 0; }

void TileAnimation::Start() {
  if (!Playable()) return;
  tileSizeX = 1.0f / static_cast<float>(tileX);
  tileSizeY = 1.0f / static_cast<float>(tileY);
  if (!mesh) return;
  defUV.clear();
  // On a 4 by 2 sheet the corner (0, 0) becomes (0, 0.5) and (1, 1) becomes (0.25, 1): the top
  // left tile, as v grows upwards.
  for (const engine::Vector2& uv : mesh->uv) {
    defUV.emplace_back(uv.x * tileSizeX, uv.y * tileSizeY + tileSizeY * static_cast<float>(tileY - 1));
  }
  // Gives newUV the length of defUV, which Step requires before it writes by index.
  newUV = defUV;
}

void TileAnimation::OnEnable() {
  tileIndex = 0;
  if (!Playable()) return;
  changeTime = 1.0f / static_cast<float>(frame);
  Invoke([this] { Step(); }, changeTime);
}

void TileAnimation::OnDisable() { CancelInvoke(); }

void TileAnimation::Step() {
  if (!Playable() || defUV.size() != newUV.size()) return;
  // With tileX 4, index 5 gives column 1, and 5 * 0.25 = 1.25 cuts to row 1: the second tile of
  // the second row.
  const std::int32_t column = tileIndex % tileX;
  const auto row = static_cast<std::int32_t>(static_cast<float>(tileIndex) * tileSizeX);
  for (std::size_t i = 0; i < defUV.size(); ++i) {
    newUV[i] = engine::Vector2(defUV[i].x + static_cast<float>(column) * tileSizeX,
                               defUV[i].y - static_cast<float>(row) * tileSizeY);
  }
  if (mesh) mesh->uv = newUV;
  ++tileIndex;
  // Without loop nothing more is scheduled, so the last tile stays on the mesh.
  if (tileIndex >= maxTileCount) {
    if (!loop) return;
    tileIndex = 0;
  }
  Invoke([this] { Step(); }, changeTime);
}

}  // namespace zarvo::vrell::World
