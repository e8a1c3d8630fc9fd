/*
 * Decides which colliders touch and what rays hit, with the geometry written once over the vector
 * type for 2D and 3D. Shapes are boxes or capsules, a sphere being a capsule whose ends coincide,
 * and Overlap and Raycast choose the routine by kind. ColliderSet works on the engine's fixed
 * step: it gathers the touching pairs, compares them with those of the step before, and raises
 * exits, then enters. Physics::Cast answers the 3D ray queries from the same collider list. Both
 * can go through the broad phase or walk the whole list, and the broad phase's indices must match
 * positions in that list.
 */
#include "platform/engine/physics.h"

#include <cmath>
#include <utility>

#include "platform/engine/broad_phase.h"
#include "platform/engine/collider.h"
#include "platform/engine/collider_2d.h"
#include "platform/engine/game_object.h"
#include "platform/engine/rigidbody.h"

namespace engine {

namespace detail {

namespace {

template <class V>
float At(const V& vector, std::size_t axis) {
  return vector.*V::Components()[axis];
}

// Projects the point on each axis and clamps it to the extent there, so a point inside comes back
// as itself. With an extent of 2, an offset of 5 along that axis becomes 2. The axes must be
// perpendicular and of unit length.
template <class V>
V ClosestOnBox(const Shape<V>& box, const V& point) {
  const V offset = point - box.a;
  V closest = box.a;
  for (std::size_t i = 0; i < kAxes<V>; ++i) {
    const float reach = At(box.extents, i);
    closest += box.axes[i] * Mathf::Clamp(V::Dot(offset, box.axes[i]), -reach, reach);
  }
  return closest;
}

// The closest approach of two segments (points when their ends coincide).
template <class V>
float SegmentSegmentDistanceSquared(const V& p1, const V& q1, const V& p2, const V& q2) {
  constexpr float kTiny = 1e-12f;
  const V d1 = q1 - p1;
  const V d2 = q2 - p2;
  const V r = p1 - p2;
  const float a = V::Dot(d1, d1);
  const float e = V::Dot(d2, d2);
  const float f = V::Dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  // Two points need no search, and a or e this small must not be divided by below.
  if (a <= kTiny && e <= kTiny) return V::Dot(r, r);
  if (a <= kTiny) {
    t = Mathf::Clamp01(f / e);
  } else {
    const float c = V::Dot(d1, r);
    if (e <= kTiny) {
      s = Mathf::Clamp01(-c / a);
    } else {
      const float b = V::Dot(d1, d2);
      const float denominator = a * e - b * b;
      // The denominator is zero for parallel segments. Any place on the first line then serves as
      // a start, so s is 0 and t follows from it.
      s = denominator > 0.0f ? Mathf::Clamp01((b * f - c * e) / denominator) : 0.0f;
      t = (b * s + f) / e;
      // When t falls off the second segment it is pinned to that end and s is solved again for it.
      // For (0,0)-(4,0) and (6,3)-(6,1), s is clamped to 1 and t comes out as 1.5; t becomes 1, s
      // stays 1, and the squared distance is 5.
      if (t < 0.0f) {
        t = 0.0f;
        s = Mathf::Clamp01(-c / a);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = Mathf::Clamp01((b - c) / a);
      }
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

// The distance from a point of the segment to the box is convex along the
// segment, so a golden-section search finds its minimum.
template <class V>
float SegmentBoxDistanceSquared(const V& a, const V& b, const Shape<V>& box) {
  const auto at = [&](float t) {
    const V point = a + (b - a) * t;
    return (point - ClosestOnBox(box, point)).sqrMagnitude();
  };
  if ((b - a).sqrMagnitude() <= 0.0f) return at(0.0f);
  constexpr float kShrink = 0.618034f;
  constexpr int kSteps = 40;  // narrows the segment to 4e-9 of its length
  float lo = 0.0f;
  float hi = 1.0f;
  float c = hi - (hi - lo) * kShrink;
  float d = lo + (hi - lo) * kShrink;
  float atC = at(c);
  float atD = at(d);
  for (int step = 0; step < kSteps; ++step) {
    // Drops the stretch beyond the worse probe and reuses the better one, so a step costs one new
    // evaluation. The first probes are at 0.382 and 0.618; if the first is nearer the box, hi
    // becomes 0.618, the old c serves as d, and the new c is at 0.236.
    if (atC < atD) {
      hi = d;
      d = c;
      atD = atC;
      c = hi - (hi - lo) * kShrink;
      atC = at(c);
    } else {
      lo = c;
      c = d;
      atC = atD;
      d = lo + (hi - lo) * kShrink;
      atD = at(d);
    }
  }
  // The probes only approach the ends of the segment, so the ends are measured as well.
  return std::min({at(0.0f), at(1.0f), atC, atD});
}

// Separating axes: the faces of both boxes and, in 3D, the crossings of
// their edges.
template <class V>
bool BoxesOverlap(const Shape<V>& p, const Shape<V>& q) {
  const V between = q.a - p.a;
  const auto separates = [&](const V& axis) {
    // Sums the half-widths of both boxes as projected on the axis. The axis need not have unit
    // length, since the distance between the centres scales with it in the same way.
    float reach = 0.0f;
    for (std::size_t i = 0; i < kAxes<V>; ++i) {
      reach +=
          At(p.extents, i) * std::fabs(V::Dot(p.axes[i], axis)) + At(q.extents, i) * std::fabs(V::Dot(q.axes[i], axis));
    }
    // The comparison is strict, so boxes that just touch count as overlapping.
    return std::fabs(V::Dot(between, axis)) > reach;
  };
  for (std::size_t i = 0; i < kAxes<V>; ++i) {
    if (separates(p.axes[i]) || separates(q.axes[i])) return false;
  }
  // Two boxes in 3D can pass edge to edge with no face axis between them, so the nine edge pairs
  // are tried too.
  if constexpr (kAxes<V> == 3) {
    for (const V& edge : p.axes) {
      for (const V& other : q.axes) {
        // Parallel edges add nothing the faces have not tested.
        const V axis = V::Cross(edge, other);
        if (axis.sqrMagnitude() > 1e-6f && separates(axis)) return false;
      }
    }
  }
  return true;
}

// Solves for the nearer crossing, which needs a direction of unit length. Starting 5 before the
// centre of a sphere of radius 2, along is -5, outside is 21 and the discriminant 4, so the hit is
// at 5 - 2 = 3. From inside the result would be negative, which is why Shape::Raycast turns such
// origins away first.
template <class V>
std::optional<float> RaySphere(const V& origin, const V& direction, const V& centre, float radius) {
  const V offset = origin - centre;
  const float along = V::Dot(offset, direction);
  const float outside = V::Dot(offset, offset) - radius * radius;
  if (outside > 0.0f && along > 0.0f) return std::nullopt;
  const float discriminant = along * along - outside;
  if (discriminant < 0.0f) return std::nullopt;
  return -along - std::sqrt(discriminant);
}

// Narrows the stretch of the ray that lies between the two faces of every axis; the box is hit if
// something is left. With an extent of 1, a start at -5 and a speed of 1, the axis allows 4 to 6.
template <class V>
std::optional<ShapeHit<V>> RayBox(const Shape<V>& box, const V& origin, const V& direction, float maxDistance) {
  const V offset = origin - box.a;
  float enter = -Mathf::Infinity;
  float exit = Mathf::Infinity;
  V normal;
  for (std::size_t i = 0; i < kAxes<V>; ++i) {
    const float from = V::Dot(offset, box.axes[i]);
    const float speed = V::Dot(direction, box.axes[i]);
    const float reach = At(box.extents, i);
    // A ray parallel to these faces is either outside them for good or not limited by them, and
    // dividing by its speed would be meaningless.
    if (std::fabs(speed) < 1e-12f) {
      if (std::fabs(from) > reach) return std::nullopt;
      continue;
    }
    float near = (-reach - from) / speed;
    float far = (reach - from) / speed;
    if (near > far) std::swap(near, far);
    // The last faces to be entered are the ones the ray really hits, so the normal is taken from
    // that axis, facing against the ray.
    if (near > enter) {
      enter = near;
      normal = speed > 0.0f ? -box.axes[i] : box.axes[i];
    }
    exit = std::min(exit, far);
    if (enter > exit) return std::nullopt;
  }
  // A negative entry means that the box is behind the ray or the origin is inside it; neither is a
  // hit.
  if (enter < 0.0f || enter > maxDistance) return std::nullopt;
  return ShapeHit<V>{enter, normal};
}

// Takes the nearest of the hits on the two end spheres and on the side between them. The origin
// must lie outside the capsule.
template <class V>
std::optional<ShapeHit<V>> RayCapsule(const Shape<V>& capsule, const V& origin, const V& direction, float maxDistance) {
  float nearest = Mathf::Infinity;
  for (const V& end : {capsule.a, capsule.b}) {
    if (auto t = RaySphere(origin, direction, end, capsule.radius)) nearest = std::min(nearest, *t);
  }
  const V axis = capsule.b - capsule.a;
  const float length = axis.magnitude();
  if (length > 0.0f) {
    // The side: the infinite cylinder, kept between the ends.
    const V unit = axis / length;
    const V offset = origin - capsule.a;
    // Removing the part along the axis leaves a circle problem, solved as a quadratic in t.
    const V sideways = direction - unit * V::Dot(direction, unit);
    const V apart = offset - unit * V::Dot(offset, unit);
    const float a = V::Dot(sideways, sideways);
    const float b = V::Dot(apart, sideways);
    const float c = V::Dot(apart, apart) - capsule.radius * capsule.radius;
    const float discriminant = b * b - a * c;
    // A ray along the axis has no sideways part and can only meet the end spheres.
    if (a > 1e-12f && discriminant >= 0.0f) {
      const float t = (-b - std::sqrt(discriminant)) / a;
      const float along = V::Dot(offset + direction * t, unit);
      if (t >= 0.0f && along >= 0.0f && along <= length) nearest = std::min(nearest, t);
    }
  }
  // A ray that misses has no hit, even with no limit on its length.
  if (!std::isfinite(nearest) || nearest > maxDistance) return std::nullopt;
  const V point = origin + direction * nearest;
  // The normal points from the nearest place on the capsule's inner segment to the hit, which
  // suits the side and the round ends alike.
  return ShapeHit<V>{nearest, (point - ClosestOnSegment(capsule.a, capsule.b, point)).normalized()};
}

}  // namespace

template <class V>
Aabb<V> Shape<V>::bounds() const {
  if (kind == Kind::Box) {
    V reach;
    for (auto m : V::Components()) {
      // Each turned axis adds its share to the world axis. A 2D box with extents 2 and 1, turned
      // by 45 degrees, reaches 0.707 * 2 + 0.707 * 1, about 2.12, each way.
      for (std::size_t i = 0; i < kAxes<V>; ++i) reach.*m += std::fabs(axes[i].*m) * At(extents, i);
    }
    return {a - reach, a + reach};
  }
  const V grow = V::one() * radius;
  return {V::Min(a, b) - grow, V::Max(a, b) + grow};
}

template <class V>
bool Shape<V>::Contains(const V& point) const {
  if (kind == Kind::Capsule) return (point - ClosestOnSegment(a, b, point)).sqrMagnitude() <= radius * radius;
  const V offset = point - a;
  for (std::size_t i = 0; i < kAxes<V>; ++i) {
    if (std::fabs(V::Dot(offset, axes[i])) > At(extents, i)) return false;
  }
  return true;
}

template <class V>
std::optional<ShapeHit<V>> Shape<V>::Raycast(const V& origin, const V& direction, float maxDistance) const {
  if (kind == Kind::Box) return RayBox(*this, origin, direction, maxDistance);
  // A ray starting in a capsule does not hit it. Boxes need no such test here, as RayBox rejects a
  // negative entry itself.
  if (Contains(origin)) return std::nullopt;
  return RayCapsule(*this, origin, direction, maxDistance);
}

// Touching counts as overlapping for every pairing of kinds, and the order of the arguments does
// not matter.
template <class V>
bool Overlap(const Shape<V>& first, const Shape<V>& second) {
  using Kind = typename Shape<V>::Kind;
  if (first.kind == Kind::Box && second.kind == Kind::Box) return BoxesOverlap(first, second);
  if (first.kind == Kind::Box || second.kind == Kind::Box) {
    const Shape<V>& box = first.kind == Kind::Box ? first : second;
    const Shape<V>& capsule = first.kind == Kind::Box ? second : first;
    return SegmentBoxDistanceSquared(capsule.a, capsule.b, box) <= capsule.radius * capsule.radius;
  }
  // Two capsules meet when their inner segments come within the sum of the radii; radii of 1 and
  // 0.5 allow a squared distance of 2.25.
  const float reach = first.radius + second.radius;
  return SegmentSegmentDistanceSquared(first.a, first.b, second.a, second.b) <= reach * reach;
}

// The template bodies live in this source file, so each vector type in use has to be instantiated
// here.
template struct Shape<Vector2>;
template struct Shape<Vector3>;
template bool Overlap(const Shape<Vector2>&, const Shape<Vector2>&);
template bool Overlap(const Shape<Vector3>&, const Shape<Vector3>&);

// ---- Trigger contacts ------------------------------------------------------

template <class C>
ColliderSet<C>::ColliderSet(Engine& engine, Raise raise)
    : engine_(engine),
      raise_(raise),
      step_token_(engine.fixedStep.Add([this] { Step(); })),
      broad_phase_(std::make_unique<BroadPhase<C>>()) {}

template <class C>
ColliderSet<C>::~ColliderSet() {
  // The step callback holds a pointer to this set and must not outlive it.
  engine_.fixedStep.Remove(step_token_);
}

// Brings the broad phase up to date before handing it out. Its indices are valid only until a
// collider is added or removed.
template <class C>
const BroadPhase<C>& ColliderSet<C>::SyncedBroadPhase() {
  broad_phase_->Sync(items_, membership_);
  return *broad_phase_;
}

template <class C>
void ColliderSet<C>::Add(C& collider) {
  collider.slot_ = items_.size();
  items_.push_back(&collider);
  // The count changes with every addition and removal, so Sync can be told of a new membership
  // even when the size is the same.
  ++membership_;
}

template <class C>
void ColliderSet<C>::Remove(C& collider) {
  const std::size_t slot = collider.slot_;
  // The stored slot may be stale, so it is checked against the list; removing a collider that is
  // not in the set does nothing.
  if (slot >= items_.size() || items_[slot] != &collider) return;
  // The last collider fills the gap, which takes constant time but changes the order: removing B
  // from A, B, C, D leaves A, D, C. The moved collider must learn its new slot.
  items_[slot] = items_.back();
  items_[slot]->slot_ = slot;
  items_.pop_back();
  ++membership_;
}

template <class C>
typename ColliderSet<C>::Contact ColliderSet<C>::MakeContact(C& one, C& other) {
  C* first = &one;
  C* second = &other;
  // Ordering by id gives a pair the same key whichever collider was found first. Ids 7 and 3 give
  // 3 in the upper half and 7 in the lower.
  if (first->GetInstanceID() > second->GetInstanceID()) std::swap(first, second);
  const auto key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(first->GetInstanceID())) << 32 |
                   static_cast<std::uint32_t>(second->GetInstanceID());
  return {key, first, second};
}

// Finds the pairs in which at least one collider has a body and at least one is a trigger, then
// reports what changed since the last step. A collider that has left the set is in no new pair, so
// its old contacts end here.
template <class C>
void ColliderSet<C>::Step() {
  using Point = decltype(C::Shape::a);
  std::vector<bool> bodies;
  bodies.reserve(items_.size());
  for (const C* collider : items_) bodies.push_back(collider->attachedRigidbody() != nullptr);
  std::vector<Contact> found;
  if (use_broad_phase_) {
    // Each collider with a body asks the tree for the boxes it meets; a pair
    // of two such colliders is taken once, by the first of them.
    const BroadPhase<C>& broad = SyncedBroadPhase();
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (!bodies[i]) continue;
      broad.Overlapping(broad.box(i), [&](std::size_t j) {
        // Skips the collider itself, a pair that the earlier of two bodies has already taken, and
        // candidates whose boxes do not really meet.
        if (j == i || (bodies[j] && j < i) || !broad.box(i).Overlaps(broad.box(j))) return;
        if ((items_[i]->isTrigger() || items_[j]->isTrigger()) && Overlap(broad.shape(i), broad.shape(j))) {
          found.push_back(MakeContact(*items_[i], *items_[j]));
        }
      });
    }
  } else {
    std::vector<typename C::Shape> shapes;
    std::vector<Aabb<Point>> boxes;
    shapes.reserve(items_.size());
    boxes.reserve(items_.size());
    for (const C* collider : items_) {
      shapes.push_back(collider->worldShape());
      boxes.push_back(shapes.back().bounds());
    }
    ForEachOverlap(
        boxes, [&](std::size_t i) { return bodies[i]; },
        [&](std::size_t i, std::size_t j) {
          if ((items_[i]->isTrigger() || items_[j]->isTrigger()) && Overlap(shapes[i], shapes[j])) {
            found.push_back(MakeContact(*items_[i], *items_[j]));
          }
        });
  }
  // Sorted keys let the old and new lists be compared in a single pass; contacts_ stays sorted for
  // the next step.
  std::sort(found.begin(), found.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });

  std::vector<Contact> ended;
  std::vector<Contact> began;
  auto before = contacts_.begin();
  auto now = found.begin();
  // Walks both lists together: a key only in the old one has ended, a key only in the new one has
  // begun, and a shared key raises nothing. Old keys 1 and 3 against new keys 3 and 4 give an exit
  // for 1 and an enter for 4.
  while (before != contacts_.end() || now != found.end()) {
    if (now == found.end() || (before != contacts_.end() && before->key < now->key)) {
      ended.push_back(*before++);
    } else if (before == contacts_.end() || now->key < before->key) {
      began.push_back(*now++);
    } else {
      ++before;
      ++now;
    }
  }
  // The new contacts are stored before any callback runs, so the record is already complete when
  // game code is called.
  contacts_ = std::move(found);

  // Callbacks may switch colliders and objects; the next step sees that.
  for (const auto* list : {&ended, &began}) {
    const bool entered = list == &began;
    for (const Contact& contact : *list) {
      // A pair with either collider gone gets no callback, not even an exit.
      if (!contact.first || !contact.second) continue;
      Notify(contact.first, contact.second, entered);
      Notify(contact.second, contact.first, entered);
    }
  }
}

// Tells the components on the collider's own object and, if its body sits on another object, those
// there too. Everything is held by handle because a callback may destroy any of it.
template <class C>
void ColliderSet<C>::Notify(const Handle<C>& self, const Handle<C>& other, bool entered) const {
  C* collider = self.get();
  if (collider == nullptr) return;
  std::array<Handle<GameObject>, 2> receivers{&collider->gameObject(), nullptr};
  if (auto* body = collider->attachedRigidbody(); body != nullptr && &body->gameObject() != &collider->gameObject()) {
    receivers[1] = &body->gameObject();
  }
  for (const auto& receiver : receivers) {
    GameObject* object = receiver.get();
    if (object == nullptr || !object->activeInHierarchy()) continue;
    // Callbacks may add or remove components, so the loop runs over a copy of the list.
    std::vector<Handle<Component>> components;
    for (const auto& component : object->components()) components.emplace_back(component.get());
    for (const auto& handle : components) {
      Component* component = handle.get();
      C* otherCollider = other.get();
      // Checked again before each component, since the one before may have destroyed the other
      // collider or switched this object off. That ends the whole notification, including the
      // body's object.
      if (otherCollider == nullptr || !receiver || !receiver->activeInHierarchy()) return;
      if (component != nullptr && !component->destroyed()) raise_(*component, *otherCollider, entered);
    }
  }
}

template class ColliderSet<Collider>;
template class ColliderSet<Collider2D>;

}  // namespace detail

// ---- Queries ---------------------------------------------------------------

namespace {

// The hook that ColliderSet calls for each receiving component of a 3D contact.
void RaiseTrigger(Component& receiver, Collider& other, bool entered) {
  if (entered) {
    receiver.OnTriggerEnter(other);
  } else {
    receiver.OnTriggerExit(other);
  }
}

}  // namespace

Physics::Physics(Engine& engine) : colliders_(engine, RaiseTrigger) {}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction queryTriggerInteraction) {
  const auto hits = Current().Cast(ray, maxDistance, layerMask, queryTriggerInteraction, true);
  // On a miss hitInfo is overwritten with an empty hit, so nothing from an earlier query remains.
  hitInfo = hits.empty() ? RaycastHit{} : hits.front();
  return !hits.empty();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction queryTriggerInteraction) {
  return Raycast(Ray(origin, direction), hitInfo, maxDistance, layerMask, queryTriggerInteraction);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction queryTriggerInteraction) {
  return Current().Cast(ray, maxDistance, layerMask, queryTriggerInteraction, false);
}

// Returns the hits sorted by distance, or at most one when nearestOnly is set. Both ways through
// must give the same hits in the same order.
std::vector<RaycastHit> Physics::Cast(const Ray& ray, float maxDistance, int layerMask,
                                      QueryTriggerInteraction queryTriggerInteraction, bool nearestOnly) {
  std::vector<RaycastHit> hits;
  // The negated comparison also rejects a maxDistance that is not a number.
  if (ray.direction().sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return hits;
  const bool seeTriggers = queryTriggerInteraction != QueryTriggerInteraction::Ignore;
  float reach = maxDistance;
  // A ray with an infinite or undefined part takes the plain walk instead of the broad phase.
  bool finite = true;
  for (auto m : Vector3::Components()) {
    finite = finite && std::isfinite(ray.origin().*m) && std::isfinite(ray.direction().*m);
  }
  if (colliders_.useBroadPhase() && finite) {
    // Candidates come in tree order; ties in distance go to the collider
    // first in the world's order, as the walk over all of them has it.
    const auto& broad = colliders_.SyncedBroadPhase();
    const auto& items = colliders_.items();
    std::vector<std::pair<std::size_t, RaycastHit>> found;
    broad.Ray(ray.origin(), ray.direction(), reach, [&](std::size_t i) {
      Collider* collider = items[i];
      if (!LayerMask(layerMask).Contains(collider->gameObject().layer())) return;
      if (collider->isTrigger() && !seeTriggers) return;
      // In a nearest-only query reach shrinks with each better hit, so farther shapes are rejected
      // here. A distance equal to reach still passes, which lets ties get to the comparison below.
      const auto hit = broad.shape(i).Raycast(ray.origin(), ray.direction(), reach);
      if (!hit) return;
      RaycastHit at{ray.GetPoint(hit->distance), hit->normal, hit->distance, collider};
      if (!nearestOnly) {
        found.emplace_back(i, at);
      } else if (found.empty() || hit->distance < found.front().second.distance ||
                 (hit->distance == found.front().second.distance && i < found.front().first)) {
        // A hit at distance 4 on collider 5 gives way to one at 4 on collider 2, whatever order
        // they arrive in.
        reach = hit->distance;
        found.assign(1, {i, at});
      }
    });
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
      return x.second.distance < y.second.distance || (x.second.distance == y.second.distance && x.first < y.first);
    });
    hits.reserve(found.size());
    for (auto& [index, hit] : found) hits.push_back(hit);
    return hits;
  }
  for (Collider* collider : colliders_.items()) {
    if (!LayerMask(layerMask).Contains(collider->gameObject().layer())) continue;
    if (collider->isTrigger() && !seeTriggers) continue;
    const auto hit = collider->worldShape().Raycast(ray.origin(), ray.direction(), reach);
    if (!hit) continue;
    RaycastHit found{ray.GetPoint(hit->distance), hit->normal, hit->distance, collider};
    if (!nearestOnly) {
      hits.push_back(found);
    } else if (hits.empty() || hit->distance < hits.front().distance) {
      // The strict comparison keeps the earlier collider on a tie, as the index does in the other
      // branch.
      reach = hit->distance;
      hits.assign(1, found);
    }
  }
  // The stable sort leaves hits at equal distance in list order.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
  return hits;
}

}  // namespace engine
