#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/engine.h"
#include "platform/engine/event.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/mathf.h"
#include "platform/engine/ray.h"
#include "platform/engine/raycast_hit.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace engine {

class Collider;

// Whether a query sees trigger volumes; the engine's default sees them.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

namespace detail {

// Geometry shared by the 3D and 2D physics (V is Vector3 or Vector2).
template <class V>
inline constexpr std::size_t kAxes = V::Components().size();

template <class V>
struct Aabb {
  V min;
  V max;

  // Touching faces overlap.
  bool Overlaps(const Aabb& other) const {
    for (auto m : V::Components()) {
      if (other.max.*m < min.*m || other.min.*m > max.*m) return false;
    }
    return true;
  }
};

template <class V>
struct ShapeHit {
  float distance;
  V normal;
};

// A collider's volume in world space: an oriented box, or a segment grown by
// a radius (a capsule; a sphere or circle when both ends are the same point).
template <class V>
struct Shape {
  enum class Kind { Capsule, Box };

  Kind kind = Kind::Capsule;
  V a;  // the segment's start, or the box's centre
  V b;  // the segment's end
  float radius = 0.0f;
  std::array<V, kAxes<V>> axes{};  // the box's unit axes
  V extents;                       // the box's half size along them

  Aabb<V> bounds() const;
  bool Contains(const V& point) const;
  // Where a ray from outside first enters, within maxDistance; direction is
  // unit length. A ray that starts inside does not hit, as in the engine.
  std::optional<ShapeHit<V>> Raycast(const V& origin, const V& direction, float maxDistance) const;
};

template <class V>
bool Overlap(const Shape<V>& first, const Shape<V>& second);

// Sort and sweep along the axis where the boxes spread most: calls
// report(i, j) once for every two overlapping boxes of which at least one is
// a probe, so a crowd of non-probes costs no pair tests among itself.
template <class V, class IsProbe, class Report>
void ForEachOverlap(const std::vector<Aabb<V>>& boxes, IsProbe isProbe, Report report) {
  if (boxes.size() < 2) return;
  auto axis = V::Components()[0];
  float widest = -1.0f;
  for (auto m : V::Components()) {
    float sum = 0.0f;
    float sumSquares = 0.0f;
    for (const auto& box : boxes) {
      const float centre = (box.min.*m + box.max.*m) * 0.5f;
      sum += centre;
      sumSquares += centre * centre;
    }
    const float spread = sumSquares - sum * sum / static_cast<float>(boxes.size());
    if (spread > widest) {
      widest = spread;
      axis = m;
    }
  }
  std::vector<std::size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(),
            [&](std::size_t i, std::size_t j) { return boxes[i].min.*axis < boxes[j].min.*axis; });
  std::vector<std::size_t> openProbes;
  std::vector<std::size_t> openOthers;
  for (std::size_t i : order) {
    const float start = boxes[i].min.*axis;
    const auto ended = [&](std::size_t j) { return boxes[j].max.*axis < start; };
    std::erase_if(openProbes, ended);
    for (std::size_t j : openProbes) {
      if (boxes[i].Overlaps(boxes[j])) report(j, i);
    }
    const bool probe = isProbe(i);
    if (probe) {
      // The others are swept only when a probe comes by.
      std::erase_if(openOthers, ended);
      for (std::size_t j : openOthers) {
        if (boxes[i].Overlaps(boxes[j])) report(j, i);
      }
    }
    (probe ? openProbes : openOthers).push_back(i);
  }
}

// The components of a vector without their signs.
template <class V>
V Abs(const V& vector) {
  V result;
  for (auto m : V::Components()) result.*m = vector.*m < 0.0f ? -vector.*m : vector.*m;
  return result;
}

template <class V>
V ClosestOnSegment(const V& a, const V& b, const V& point) {
  const V along = b - a;
  const float lengthSquared = V::Dot(along, along);
  if (lengthSquared <= 0.0f) return a;
  return a + along * Mathf::Clamp01(V::Dot(point - a, along) / lengthSquared);
}

// The bounds as the engine reports them (a 2D box with zero depth).
template <class V>
Bounds ToBounds(const Aabb<V>& box) {
  return Bounds(Vector3((box.min + box.max) * 0.5f), Vector3(box.max - box.min));
}

// The body a collider moves with: on its own object or the nearest above.
template <class B>
B* BodyAbove(const Transform& transform) {
  for (const Transform* t = &transform; t != nullptr; t = t->parent()) {
    if (B* body = t->gameObject().template GetComponent<B>()) return body;
  }
  return nullptr;
}

template <class C>
class BroadPhase;

// The enabled colliders of one world (3D or 2D) and their trigger contacts,
// stepped at the start of every fixed step. C is Collider or Collider2D.
// The broad phase finds the candidates of rays and contacts; switched off,
// every collider is tested in turn, with the same results.
template <class C>
class ColliderSet {
 public:
  using Raise = void (*)(Component& receiver, C& other, bool entered);

  ColliderSet(Engine& engine, Raise raise);
  ColliderSet(const ColliderSet&) = delete;
  ColliderSet& operator=(const ColliderSet&) = delete;
  ~ColliderSet();

  void Add(C& collider);
  void Remove(C& collider);
  const std::vector<C*>& items() const { return items_; }
  // The broad phase brought up to the colliders as they stand now.
  const BroadPhase<C>& SyncedBroadPhase();
  bool useBroadPhase() const { return use_broad_phase_; }
  void set_useBroadPhase(bool on) { use_broad_phase_ = on; }

 private:
  struct Contact {
    std::uint64_t key;
    Handle<C> first;
    Handle<C> second;
  };

  // Finds the overlaps in which a trigger takes part and a body is on at
  // least one side, then raises the ended contacts' exits and the new ones'
  // enters. A contact with a collider destroyed since is dropped silently.
  // The colliders with a body, usually the few that move, probe the sweep:
  // two colliders without one never make a contact.
  void Step();
  static Contact MakeContact(C& one, C& other);
  // Raises the contact on every component of the collider's object and of
  // its body's object, while they are active.
  void Notify(const Handle<C>& self, const Handle<C>& other, bool entered) const;

  Engine& engine_;
  Raise raise_;
  Event<>::Token step_token_;
  std::vector<C*> items_;
  std::vector<Contact> contacts_;  // sorted by key
  std::unique_ptr<BroadPhase<C>> broad_phase_;
  std::uint64_t membership_ = 0;  // additions and removals
  bool use_broad_phase_ = true;
};

}  // namespace detail

// 3D physics queries, and the per-engine world behind them: the enabled
// colliders, and the trigger contacts found at the start of every fixed step.
// Queries see the transforms as they are at the time of the call.
class Physics final : public EngineService {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;

  explicit Physics(Engine& engine);

  // The nearest hit along the ray within maxDistance on the masked layers.
  static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                      float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  // Every collider the ray enters, nearest first.
  static std::vector<RaycastHit> RaycastAll(
      const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

  // On by default. Off, rays and trigger contacts test every collider in
  // turn; the results are the same either way (benchmarks and tests compare).
  static bool useBroadPhase() { return Current().colliders_.useBroadPhase(); }
  static void set_useBroadPhase(bool on) { Current().colliders_.set_useBroadPhase(on); }

 private:
  friend class Collider;

  static Physics& Current() { return Engine::Current().Service<Physics>(); }
  std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, int layerMask,
                               QueryTriggerInteraction queryTriggerInteraction, bool nearestOnly);

  detail::ColliderSet<Collider> colliders_;
};

}  // namespace engine
