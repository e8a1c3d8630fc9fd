#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace zarvo::vrell::World {

// The vertices and texture coordinates of a mesh that a script animates.
struct TileMesh {
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Vector2> uv;
};

// A sprite-sheet animation on a mesh: the texture holds tileX by tileY
// frames, shown from the top left at `frame` frames a second.
class TileAnimation : public engine::Component {
 public:
  std::int32_t tileX = 1;
  std::int32_t tileY = 1;
  std::int32_t maxTileCount = 10;
  std::int32_t frame = 10;
  bool loop = false;
  float tileSizeX = 0.0f;
  float tileSizeY = 0.0f;
  std::shared_ptr<TileMesh> mesh;
  // The mesh's coordinates scaled to the first tile, and those of the tile shown.
  std::vector<engine::Vector2> defUV;
  std::vector<engine::Vector2> newUV;
  float changeTime = 0.0f;
  std::int32_t tileIndex = 0;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Playable() const;
  // Shows tile tileIndex and schedules the next one.
  void Step();
};

}  // namespace zarvo::vrell::World
