/*
 * Answers which ground a point lies on and whether a route joins two points, by combining the
 * engine's navigation mesh with the ground table of WorldMapObjMgr. That table must be filled
 * first, since both ends of a route are looked up in it.
 */
#include "src/world/world_map_mgr.h"

#include "src/world/world_map_obj_mgr.h"

namespace zarvo::vrell::GameManager {

const WorldGroundInfo* WorldMapMgr::GetGroundInfo(const engine::Vector3& position, engine::Vector3& hit) {
  engine::NavMeshHit sample;
  if (!engine::NavMesh::SamplePosition(position, sample, kGroundSearchDistance, engine::NavMesh::AllAreas)) {
    return nullptr;
  }
  // Written before the area look-up, so it can change even when the result is null.
  hit = sample.position;
  const auto& grounds = WorldMapObjMgr::Instance().type_of_mask;
  // The integer mask is the key under which SetInit stores each ground.
  const auto found = grounds.find(sample.mask);
  return found == grounds.end() ? nullptr : &found->second;
}

bool WorldMapMgr::CalculatePath(const engine::Vector3& from, const engine::Vector3& to, engine::NavMeshPath& path) {
  engine::Vector3 start;
  engine::Vector3 end;
  if (GetGroundInfo(from, start) == nullptr || GetGroundInfo(to, end) == nullptr) return false;
  engine::NavMesh::CalculatePath(start, end, engine::NavMesh::AllAreas, path);
  // A leg needs two corners, so an empty path or a single corner counts as no route.
  return path.corners().size() > 1;
}

}  // namespace zarvo::vrell::GameManager
