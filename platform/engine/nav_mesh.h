#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/engine.h"
#include "platform/engine/mathf.h"
#include "platform/engine/vector3.h"

namespace engine {

// The result of a nearest-point query.
struct NavMeshHit {
  Vector3 position = Vector3(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity);
  Vector3 normal;
  float distance = Mathf::Infinity;
  int mask = 0;  // the bit of the area the point lies on
  bool hit = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A route over the mesh: its corners from start to end.
class NavMeshPath {
 public:
  const std::vector<Vector3>& corners() const { return corners_; }
  NavMeshPathStatus status() const { return status_; }
  void ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
  }

 private:
  friend class NavMesh;

  std::vector<Vector3> corners_;
  NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

// The walkable surface of the scene, one per engine: convex polygons, each on
// an area (0..31). Polygons whose edges lie on each other, in full or in
// part, are joined there. The scene builds the mesh from its walkable ground.
//
// Paths are searched over the polygons with A* (edge midpoints as the nodes'
// places, each polygon's length weighted by its area's cost) and pulled tight
// through the shared edges with the funnel algorithm, in the x/z plane.
class NavMesh final : public EngineService {
 public:
  static constexpr int AllAreas = -1;

  // Adds a convex polygon (at least three corners, in either order around
  // it). False, and nothing added, for a polygon that is not convex or has
  // no extent on the ground, or for an area out of range or "Not Walkable",
  // which the engine never puts on a mesh.
  static bool AddPolygon(std::span<const Vector3> vertices, int area = 0);
  static void Clear();

  // The point of the mesh nearest to sourcePosition on the masked areas,
  // when it lies within maxDistance.
  static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);

  // A path between the mesh points nearest to the two positions (each within
  // kEndSearchDistance) over the masked areas. Complete when the target's
  // polygon is reached; otherwise partial, ending at the point nearest to the
  // target on the closest polygon reached. False, with an invalid and empty
  // path, when either end is off the mesh.
  static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path);

  // The area of that name, or -1. The engine's areas are "Walkable" 0,
  // "Not Walkable" 1 and "Jump" 2 (which costs twice as much to cross).
  static int GetAreaFromName(std::string_view areaName);
  // Names a user area (3..31); false for the built-in areas or out of range.
  static bool SetAreaName(int area, std::string areaName);

  static constexpr float kEndSearchDistance = 2.0f;

 private:
  struct Link {
    std::size_t to;
    // The shared stretch of edge, its ends as seen crossing from this polygon.
    Vector3 left;
    Vector3 right;
  };
  struct Polygon {
    std::vector<Vector3> vertices;  // anticlockwise in the x/z plane
    int area;
    Vector3 normal;  // upwards
    Bounds box;
    std::vector<Link> links;
  };
  struct Nearest {
    std::size_t polygon;
    Vector3 point;
    float distance;
  };

  static NavMesh& Current() { return Engine::Current().Service<NavMesh>(); }

  // Joins the polygons along their shared edges, once after changes.
  void Join();
  std::optional<Nearest> FindNearest(const Vector3& point, float maxDistance, int areaMask);
  // The polygons crossed from start to the target's polygon (or to the
  // reached one nearest to target), with the links between them.
  std::vector<const Link*> Search(const Nearest& start, const Nearest& target, int areaMask,
                                  std::size_t& reached) const;
  static Vector3 ClosestPoint(const Polygon& polygon, const Vector3& point);
  static std::vector<Vector3> PullTight(const Vector3& start, const Vector3& end,
                                        const std::vector<const Link*>& links);

  std::vector<Polygon> polygons_;
  bool linked_ = true;
};

}  // namespace engine
