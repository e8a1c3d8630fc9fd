#pragma once

#include "platform/engine/nav_mesh.h"
#include "platform/engine/vector3.h"
#include "src/core/singleton_mono.h"
#include "src/world/world_ground_info.h"

namespace zarvo::vrell::GameManager {

// Plans routes on the navigation mesh and tells which ground a point is on.
class WorldMapMgr : public Util::SingletonMono<WorldMapMgr> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.GameManager.WorldMapMgr";

  // How far from the mesh a point may lie and still be on the ground.
  static constexpr float kGroundSearchDistance = 5.0f;

  // The ground of the mesh point nearest to `position` (written to `hit`),
  // or null when the mesh is farther than kGroundSearchDistance or its area
  // has no ground. The result stays valid until WorldMapObjMgr.SetInit.
  const WorldGroundInfo* GetGroundInfo(const engine::Vector3& position, engine::Vector3& hit);

  // True when a route of at least two corners joins the two points, both
  // snapped to the ground first; its corners are in `path`. A point without
  // ground refuses the route and leaves `path` as it was.
  bool CalculatePath(const engine::Vector3& from, const engine::Vector3& to, engine::NavMeshPath& path);
};

}  // namespace zarvo::vrell::GameManager
