/*
 * Holds a walkable surface as polygons in one shared mesh and finds positions and paths on it.
 * AddPolygon checks and normalises each polygon, and Join later links those whose edges touch.
 * CalculatePath snaps both ends to the mesh with FindNearest, lets Search pick a chain of links by
 * A*, and has PullTight turn that chain into corners. The winding fixed in AddPolygon carries
 * through everything: the inside test, the left and right ends of links, and the corner turns all
 * depend on it. Area masks filter both the snapping and the search.
 */
#include "platform/engine/nav_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <queue>
#include <unordered_map>
#include <utility>

#include "platform/engine/physics.h"

namespace engine {

namespace {

constexpr int kAreaCount = 32;
constexpr int kNotWalkable = 1;
constexpr int kJump = 2;
// Edges closer than this are one edge; meshes are built from float data.
constexpr float kJoinTolerance = 0.01f;
// Detour's weighting: the estimate stays just below the true distance.
constexpr float kHeuristicScale = 0.999f;

// The entries after the three named ones are empty views, which is how SetAreaName recognises an
// area that may be named.
constexpr std::array<std::string_view, kAreaCount> kBuiltinAreas = {"Walkable", "Not Walkable", "Jump"};

std::array<std::string, kAreaCount>& AreaNames() {
  static std::array<std::string, kAreaCount> names = [] {
    std::array<std::string, kAreaCount> initial;
    for (std::size_t i = 0; i < initial.size(); ++i) initial[i] = kBuiltinAreas[i];
    return initial;
  }();
  return names;
}

// Bit n of the mask admits area n: mask 5 admits areas 0 and 2. The area must be 0 to 31, which
// AddPolygon ensures for stored polygons.
bool Allowed(int areaMask, int area) { return (static_cast<unsigned>(areaMask) >> area & 1u) != 0; }

// No area may cost less than 1 per unit of distance, or Search's straight-line estimate could
// exceed the true cost and miss the cheapest route.
float AreaCost(int area) { return area == kJump ? 2.0f : 1.0f; }

// Twice the signed area of the triangle in the x/z plane: positive when c
// lies left of the line from a to b.
float Turn(const Vector3& a, const Vector3& b, const Vector3& c) {
  return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
}

}  // namespace

bool NavMesh::AddPolygon(std::span<const Vector3> vertices, int area) {
  if (vertices.size() < 3 || area < 0 || area >= kAreaCount || area == kNotWalkable) return false;
  Polygon polygon{{vertices.begin(), vertices.end()}, area, Vector3::zero(), Bounds(vertices[0], Vector3::zero()), {}};
  float twiceArea = 0.0f;
  const std::size_t count = vertices.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vector3& a = vertices[i];
    const Vector3& b = vertices[(i + 1) % count];
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) return false;
    twiceArea += a.x * b.z - b.x * a.z;
    // Newell's normal, which averages out small bends of the polygon.
    polygon.normal += Vector3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    polygon.box.Encapsulate(a);
  }
  // A polygon with no area seen from above, such as a vertical wall, has no usable winding in the
  // x/z plane.
  if (std::fabs(twiceArea) < 1e-6f) return false;
  // Makes the interior lie left of every edge. The square (0,0), (1,0), (1,1), (0,1) in x/z sums
  // to 2 and is kept as given; listed backwards it sums to -2 and is reversed.
  if (twiceArea < 0.0f) std::reverse(polygon.vertices.begin(), polygon.vertices.end());
  for (std::size_t i = 0; i < count; ++i) {
    const Vector3& a = polygon.vertices[i];
    const Vector3& b = polygon.vertices[(i + 1) % count];
    const Vector3& c = polygon.vertices[(i + 2) % count];
    // A right turn marks a reflex corner, which the edge-by-edge inside test of ClosestPoint
    // cannot handle. The small tolerance lets collinear vertices through.
    if (Turn(a, b, c) < -1e-6f) return false;
  }
  polygon.normal = polygon.normal.normalized();
  // The normal was summed in the caller's vertex order, so its sign is settled here: it points up
  // for either winding.
  if (polygon.normal.y < 0.0f) polygon.normal = -polygon.normal;
  NavMesh& mesh = Current();
  mesh.polygons_.push_back(std::move(polygon));
  // Joining is put off until the next path request, so adding many polygons costs one Join. The
  // mesh is touched only after all checks, so a refused polygon changes nothing.
  mesh.linked_ = false;
  return true;
}

void NavMesh::Clear() {
  NavMesh& mesh = Current();
  mesh.polygons_.clear();
  // An empty mesh has nothing to join.
  mesh.linked_ = true;
}

void NavMesh::Join() {
  if (linked_) return;
  linked_ = true;
  struct Edge {
    std::size_t polygon;
    Vector3 from;
    Vector3 to;
  };
  std::vector<Edge> edges;
  std::vector<detail::Aabb<Vector3>> boxes;
  const Vector3 grow = Vector3::one() * kJoinTolerance;
  for (std::size_t p = 0; p < polygons_.size(); ++p) {
    Polygon& polygon = polygons_[p];
    // Links are rebuilt for the whole mesh, so those of an earlier Join must go first or they
    // would be doubled.
    polygon.links.clear();
    const std::size_t count = polygon.vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Vector3& from = polygon.vertices[i];
      const Vector3& to = polygon.vertices[(i + 1) % count];
      edges.push_back({p, from, to});
      // Grown boxes let edges that merely touch, or lie a rounding error apart, still count as
      // overlapping candidates.
      boxes.push_back({Vector3::Min(from, to) - grow, Vector3::Max(from, to) + grow});
    }
  }
  detail::ForEachOverlap(
      boxes, [](std::size_t) { return true; },
      [&](std::size_t i, std::size_t j) {
        const Edge& edge = edges[i];
        const Edge& other = edges[j];
        if (edge.polygon == other.polygon) return;
        const float length = (edge.to - edge.from).magnitude();
        if (length <= kJoinTolerance) return;
        const Vector3 unit = (edge.to - edge.from) / length;
        const auto offLine = [&](const Vector3& point) {
          const Vector3 offset = point - edge.from;
          return (offset - unit * Vector3::Dot(offset, unit)).magnitude() > kJoinTolerance;
        };
        // Neighbours run along a shared edge in opposite directions.
        if (offLine(other.from) || offLine(other.to) || Vector3::Dot(other.to - other.from, unit) >= 0.0f) return;
        // The other edge runs backwards, so its end comes first along this one. If this edge spans
        // 0 to 4 and the other runs from 6 to 1, the shared stretch is 1 to 4. Edges may thus
        // match in part, and a mere common corner is dropped below.
        const float start = std::max(0.0f, Vector3::Dot(other.to - edge.from, unit));
        const float end = std::min(length, Vector3::Dot(other.from - edge.from, unit));
        if (end - start <= kJoinTolerance) return;
        // Crossing outwards, the polygon's interior (on the edge's left) is behind.
        const Vector3 right = edge.from + unit * start;
        const Vector3 left = edge.from + unit * end;
        // Left and right are as seen when leaving the polygon, so the way back has them swapped.
        polygons_[edge.polygon].links.push_back({other.polygon, left, right});
        polygons_[other.polygon].links.push_back({edge.polygon, right, left});
      });
}

Vector3 NavMesh::ClosestPoint(const Polygon& polygon, const Vector3& point) {
  const Vector3 onPlane = point - polygon.normal * Vector3::Dot(point - polygon.vertices[0], polygon.normal);
  const std::size_t count = polygon.vertices.size();
  bool inside = true;
  for (std::size_t i = 0; i < count && inside; ++i) {
    const Vector3& a = polygon.vertices[i];
    const Vector3& b = polygon.vertices[(i + 1) % count];
    // With the interior on the left and the normal up, this cross product points into the polygon.
    inside = Vector3::Dot(onPlane - a, Vector3::Cross(b - a, polygon.normal)) >= 0.0f;
  }
  if (inside) return onPlane;
  Vector3 closest = polygon.vertices[0];
  float best = Mathf::Infinity;
  for (std::size_t i = 0; i < count; ++i) {
    const Vector3 candidate = detail::ClosestOnSegment(polygon.vertices[i], polygon.vertices[(i + 1) % count], point);
    const float distance = (candidate - point).sqrMagnitude();
    if (distance < best) {
      best = distance;
      closest = candidate;
    }
  }
  return closest;
}

// Scans all polygons and shrinks the reach to the best distance so far, so the cheap box test
// rejects more as it goes. A point exactly at maxDistance still counts, and on a tie the earlier
// polygon stays.
std::optional<NavMesh::Nearest> NavMesh::FindNearest(const Vector3& point, float maxDistance, int areaMask) {
  std::optional<Nearest> nearest;
  float reach = maxDistance;
  for (std::size_t p = 0; p < polygons_.size(); ++p) {
    const Polygon& polygon = polygons_[p];
    if (!Allowed(areaMask, polygon.area)) continue;
    if ((polygon.box.ClosestPoint(point) - point).magnitude() > reach) continue;
    const Vector3 candidate = ClosestPoint(polygon, point);
    const float distance = (candidate - point).magnitude();
    if (distance <= reach && (!nearest || distance < nearest->distance)) {
      nearest = Nearest{p, candidate, distance};
      reach = distance;
    }
  }
  return nearest;
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
  // Reset first, so a failed call leaves a default hit rather than an old result. No Join is
  // needed, as links play no part here.
  hit = NavMeshHit{};
  NavMesh& mesh = Current();
  const auto nearest = mesh.FindNearest(sourcePosition, maxDistance, areaMask);
  if (!nearest) return false;
  const Polygon& polygon = mesh.polygons_[nearest->polygon];
  hit = NavMeshHit{nearest->point, polygon.normal, nearest->distance, 1 << polygon.area, true};
  return true;
}

// A* over polygons, where each one is entered at the midpoint of the link used. Returns the links
// from start to reached, which is the target polygon or, if that cannot be reached, the one
// entered with the smallest estimate. The pointers refer into the polygons' link lists and go
// stale when the mesh changes.
std::vector<const NavMesh::Link*> NavMesh::Search(const Nearest& start, const Nearest& target, int areaMask,
                                                  std::size_t& reached) const {
  struct Node {
    float cost;   // from the start to place
    float total;  // with the estimate of the rest
    Vector3 place;
    std::size_t parent;
    const Link* via;
  };
  const auto estimate = [&](const Vector3& place) { return (target.point - place).magnitude() * kHeuristicScale; };
  std::unordered_map<std::size_t, Node> nodes;
  using Entry = std::pair<float, std::size_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  nodes[start.polygon] = {0.0f, estimate(start.point), start.point, start.polygon, nullptr};
  open.emplace(nodes[start.polygon].total, start.polygon);
  reached = start.polygon;
  float closest = estimate(start.point);
  while (!open.empty()) {
    const auto [total, current] = open.top();
    open.pop();
    const Node node = nodes.at(current);
    // Improved nodes are pushed again instead of updated in the queue, so outdated entries surface
    // here.
    if (total > node.total) continue;  // a better way here was found since
    if (current == target.polygon) {
      // Needed besides the update below: if the start point coincides with the target point,
      // closest begins at 0 and no later estimate can be smaller.
      reached = current;
      break;
    }
    const float cost = AreaCost(polygons_[current].area);
    for (const Link& link : polygons_[current].links) {
      const int area = polygons_[link.to].area;
      if (!Allowed(areaMask, area)) continue;
      const Vector3 place = (link.left + link.right) * 0.5f;
      float reachCost = node.cost + (place - node.place).magnitude() * cost;
      float rest = estimate(place);
      // The last leg, from the link to the target point, is known exactly, so it goes into the
      // cost and nothing is left to estimate.
      if (link.to == target.polygon) {
        reachCost += (target.point - place).magnitude() * AreaCost(area);
        rest = 0.0f;
      }
      const auto known = nodes.find(link.to);
      if (known != nodes.end() && reachCost >= known->second.cost) continue;
      nodes[link.to] = {reachCost, reachCost + rest, place, current, &link};
      open.emplace(reachCost + rest, link.to);
      if (rest < closest) {
        closest = rest;
        reached = link.to;
      }
    }
  }
  std::vector<const Link*> links;
  // The start node has cost 0 and is never replaced, so following parents ends there.
  for (std::size_t p = reached; p != start.polygon; p = nodes.at(p).parent) links.push_back(nodes.at(p).via);
  std::reverse(links.begin(), links.end());
  return links;
}

// Funnel algorithm: keeps the widest wedge visible from apex through the portals so far and adds a
// corner when its sides cross. From (0,0) through a portal with left (2,3) and right (2,1) to
// (4,0), in x/z, the end falls right of the wedge, so (2,1) becomes a corner.
std::vector<Vector3> NavMesh::PullTight(const Vector3& start, const Vector3& end,
                                        const std::vector<const Link*>& links) {
  std::vector<std::pair<Vector3, Vector3>> portals;  // left, right
  portals.emplace_back(start, start);
  for (const Link* link : links) portals.emplace_back(link->left, link->right);
  // The end acts as a portal of no width, so the wedge is tested against it like any other.
  portals.emplace_back(end, end);

  std::vector<Vector3> corners{start};
  const auto add = [&](const Vector3& corner) {
    if (!(corner == corners.back())) corners.push_back(corner);
  };
  Vector3 apex = start;
  Vector3 left = start;
  Vector3 right = start;
  std::size_t apexIndex = 0;
  std::size_t leftIndex = 0;
  std::size_t rightIndex = 0;
  for (std::size_t i = 1; i < portals.size(); ++i) {
    const auto& [nextLeft, nextRight] = portals[i];
    if (Turn(apex, right, nextRight) >= 0.0f) {
      if (apex == right || Turn(apex, left, nextRight) < 0.0f) {
        right = nextRight;
        rightIndex = i;
      } else {
        // The right side crossed the left one: the left end is a corner.
        apex = left;
        apexIndex = leftIndex;
        add(apex);
        right = left = apex;
        rightIndex = leftIndex = apexIndex;
        // Scanning resumes with the portal after the new apex, since the wedge has to be rebuilt
        // from there.
        i = apexIndex;
        continue;
      }
    }
    if (Turn(apex, left, nextLeft) <= 0.0f) {
      if (apex == left || Turn(apex, right, nextLeft) > 0.0f) {
        left = nextLeft;
        leftIndex = i;
      } else {
        apex = right;
        apexIndex = rightIndex;
        add(apex);
        right = left = apex;
        rightIndex = leftIndex = apexIndex;
        i = apexIndex;
        continue;
      }
    }
  }
  add(end);
  return corners;
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
  path.ClearCorners();
  NavMesh& mesh = Current();
  // Must come before Search, which follows the links, and before any link pointer is taken.
  mesh.Join();
  const auto start = mesh.FindNearest(sourcePosition, kEndSearchDistance, areaMask);
  const auto target = mesh.FindNearest(targetPosition, kEndSearchDistance, areaMask);
  if (!start || !target) return false;
  std::size_t reached = start->polygon;
  const auto links = mesh.Search(*start, *target, areaMask, reached);
  const bool complete = reached == target->polygon;
  // A partial path ends at the point of the last polygon nearest to the requested position; the
  // call still returns true and the status tells the difference.
  const Vector3 end = complete ? target->point : ClosestPoint(mesh.polygons_[reached], targetPosition);
  path.corners_ = PullTight(start->point, end, links);
  path.status_ = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  return true;
}

int NavMesh::GetAreaFromName(std::string_view areaName) {
  // Unnamed areas hold empty strings and would otherwise match.
  if (areaName.empty()) return -1;
  const auto& names = AreaNames();
  const auto found = std::find(names.begin(), names.end(), areaName);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

bool NavMesh::SetAreaName(int area, std::string areaName) {
  if (area < 0 || area >= kAreaCount || !kBuiltinAreas[static_cast<std::size_t>(area)].empty()) return false;
  AreaNames()[static_cast<std::size_t>(area)] = std::move(areaName);
  return true;
}

}  // namespace engine
