#pragma once

// The physics worlds' broad phase; only physics.cc and physics_2d.cc use it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/engine/physics.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"

namespace engine::detail {

// A bounding-volume tree over the enabled colliders of one world, so that a
// ray or a box visits only the colliders whose boxes it meets. Queries read
// the transforms as they are, and nothing tells a collider it moved, so each
// Sync compares what a collider's world shape is made of (the local
// placement of every transform from it up to the root, and the collider's
// own values, read only when some collider was reshaped since) with what its
// cached shape was made of; only the changed ones are rebuilt, and the tree
// is refitted around them. The cached shapes are
// those worldShape() gives for the same values, so queries that use them
// find exactly what a walk over every collider finds.
template <class C>
class BroadPhase {
 public:
  using Shape = typename C::Shape;
  using Point = decltype(Shape::a);
  using Box = Aabb<Point>;

  // `membership` counts the additions and removals of the set: the same
  // count is the same colliders in the same order.
  void Sync(const std::vector<C*>& items, std::uint64_t membership) {
    if (membership != membership_ || items.size() != leaves_.size()) {
      membership_ = membership;
      reshapes_ = C::reshape_count_;
      Rebuild(items);
      return;
    }
    // Without any collider reshaped anywhere only the placements are read.
    const bool reshaped = reshapes_ != C::reshape_count_;
    reshapes_ = C::reshape_count_;
    std::size_t changed = 0;
    bool regrouped = false;  // a leaf left the tree or came back to it
    for (std::size_t i = 0; i < items.size(); ++i) {
      // The transforms lie all over the heap: ask for one a few ahead.
      if (i + kAhead < items.size()) Prefetch(checks_[i + kAhead].transform);
      if (Unchanged(checks_[i]) && (!reshaped || leaves_[i].version == items[i]->shape_version_)) continue;
      const bool was_finite = leaves_[i].finite;
      Capture(i, *items[i]);
      regrouped = regrouped || was_finite != leaves_[i].finite;
      ++changed;
    }
    if (changed == 0) return;
    // Many moves at once leave a refitted tree loose: build it afresh.
    if (regrouped || changed * 4 > items.size()) {
      Build();
    } else {
      Refit();
    }
  }

  const Shape& shape(std::size_t index) const { return leaves_[index].shape; }
  const Box& box(std::size_t index) const { return leaves_[index].box; }

  // Every collider whose box the ray may meet within reach; reach is read
  // again at every node, so the visitor may shorten it. Direction is unit
  // length and both vectors finite.
  template <class Visit>
  void Ray(const Point& origin, const Point& direction, const float& reach, Visit visit) const {
    for (std::size_t loose : loose_) visit(loose);
    if (nodes_.empty()) return;
    Point inverse;
    for (auto m : Point::Components()) inverse.*m = direction.*m != 0.0f ? 1.0f / direction.*m : 0.0f;
    // Median splits keep the tree's depth near log2 of the leaves, so the
    // pending nodes never outgrow the stack.
    std::array<std::uint32_t, 128> stack;
    std::size_t pending = 0;
    stack[pending++] = 0;
    while (pending > 0) {
      const Node& node = nodes_[stack[--pending]];
      if (!RayMeets(node.box, origin, direction, inverse, reach)) continue;
      if (node.count > 0) {
        for (std::uint32_t k = node.first; k < node.first + node.count; ++k) visit(order_[k]);
      } else {
        stack[pending++] = node.first;
        stack[pending++] = node.first + 1;
      }
    }
  }

  // Every collider whose padded box meets the box (callers test the exact
  // boxes).
  template <class Visit>
  void Overlapping(const Box& query, Visit visit) const {
    for (std::size_t loose : loose_) visit(loose);
    if (nodes_.empty()) return;
    std::array<std::uint32_t, 128> stack;
    std::size_t pending = 0;
    stack[pending++] = 0;
    while (pending > 0) {
      const Node& node = nodes_[stack[--pending]];
      if (!node.box.Overlaps(query)) continue;
      if (node.count > 0) {
        for (std::uint32_t k = node.first; k < node.first + node.count; ++k) visit(order_[k]);
      } else {
        stack[pending++] = node.first;
        stack[pending++] = node.first + 1;
      }
    }
  }

 private:
  // One transform of a collider's chain as its shape was made.
  struct Link {
    const Transform* transform;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  // What a Sync reads for every collider, packed together. The transform
  // is the collider's own, which lives as long as the collider does.
  struct Check {
    const Transform* transform = nullptr;
    std::size_t chain = 0;  // its links in chains_
    std::size_t links = 0;
  };
  struct Leaf {
    std::uint64_t version = 0;
    Shape shape;
    Box box;     // exact
    Box padded;  // holds every point a ray can report on the shape
    bool finite = true;
  };
  // A leaf node (count > 0) holds order_[first, first + count); an inner
  // one has its children at first and first + 1.
  struct Node {
    Box box;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };
  static constexpr std::uint32_t kLeafSize = 4;
  static constexpr std::size_t kAhead = 16;

  // Both ends of the placement, which may lie on two cache lines.
  static void Prefetch(const Transform* t) {
    __builtin_prefetch(&t->localPosition());
    __builtin_prefetch(&t->localScale());
  }

  template <class T>
  static bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  }

  // Whether every transform of the chain is where it was, with the same
  // parent. Only the live chain is followed: a cached parent may be gone.
  bool Unchanged(const Check& check) const {
    const Transform* t = check.transform;
    for (std::size_t k = 0; k < check.links; ++k, t = t->parent()) {
      const Link& link = chains_[check.chain + k];
      if (t != link.transform || !Same(t->localPosition(), link.position) ||
          !Same(t->localRotation(), link.rotation) || !Same(t->localScale(), link.scale)) {
        return false;
      }
    }
    return t == nullptr;
  }

  // Takes the collider's shape and what it is made of; a chain that kept
  // its length is rewritten in place.
  void Capture(std::size_t index, const C& collider) {
    Check& check = checks_[index];
    Leaf& leaf = leaves_[index];
    check.transform = &collider.transform();
    std::size_t links = 0;
    for (const Transform* t = check.transform; t != nullptr; t = t->parent()) ++links;
    if (links != check.links) {
      check.chain = chains_.size();
      check.links = links;
      chains_.resize(chains_.size() + links);
    }
    std::size_t k = check.chain;
    for (const Transform* t = check.transform; t != nullptr; t = t->parent()) {
      chains_[k++] = {t, t->localPosition(), t->localRotation(), t->localScale()};
    }
    leaf.version = collider.shape_version_;
    leaf.shape = collider.worldShape();
    leaf.box = leaf.shape.bounds();
    leaf.finite = true;
    for (auto m : Point::Components()) {
      if (!std::isfinite(leaf.box.min.*m) || !std::isfinite(leaf.box.max.*m)) leaf.finite = false;
    }
    leaf.padded = leaf.box;
    if (!leaf.finite) return;
    for (auto m : Point::Components()) {
      const float size = std::fmax(std::fabs(leaf.box.min.*m), std::fabs(leaf.box.max.*m));
      const float pad = 1e-4f + size * 1e-5f;
      leaf.padded.min.*m -= pad;
      leaf.padded.max.*m += pad;
    }
  }

  void Rebuild(const std::vector<C*>& items) {
    checks_.assign(items.size(), Check{});
    leaves_.assign(items.size(), Leaf{});
    chains_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) Capture(i, *items[i]);
    Build();
  }

  void Build() {
    // Chains rewritten elsewhere leave holes; they are gathered again here.
    std::vector<Link> chains;
    chains.reserve(chains_.size());
    for (Check& check : checks_) {
      const std::size_t start = chains.size();
      chains.insert(chains.end(), chains_.begin() + static_cast<std::ptrdiff_t>(check.chain),
                    chains_.begin() + static_cast<std::ptrdiff_t>(check.chain + check.links));
      check.chain = start;
    }
    chains_ = std::move(chains);

    order_.clear();
    loose_.clear();
    for (std::size_t i = 0; i < leaves_.size(); ++i) (leaves_[i].finite ? order_ : loose_).push_back(i);
    nodes_.clear();
    if (order_.empty()) return;
    nodes_.reserve(2 * order_.size() / kLeafSize + 2);
    nodes_.push_back({});
    Split(0, 0, static_cast<std::uint32_t>(order_.size()));
  }

  // Splits order_[first, first + count) at the median of the widest spread
  // of box centres, depth first, so that children follow their parent.
  void Split(std::uint32_t node, std::uint32_t first, std::uint32_t count) {
    Box box = leaves_[order_[first]].padded;
    Point low = Centre(leaves_[order_[first]].padded);
    Point high = low;
    for (std::uint32_t k = first; k < first + count; ++k) {
      const Box& b = leaves_[order_[k]].padded;
      box = Union(box, b);
      low = Point::Min(low, Centre(b));
      high = Point::Max(high, Centre(b));
    }
    nodes_[node].box = box;
    if (count <= kLeafSize) {
      nodes_[node].first = first;
      nodes_[node].count = count;
      return;
    }
    auto axis = Point::Components()[0];
    for (auto m : Point::Components()) {
      if (high.*m - low.*m > high.*axis - low.*axis) axis = m;
    }
    const std::uint32_t half = count / 2;
    const auto begin = order_.begin() + first;
    std::nth_element(begin, begin + half, begin + count, [&](std::size_t x, std::size_t y) {
      return Centre(leaves_[x].padded).*axis < Centre(leaves_[y].padded).*axis;
    });
    const auto children = static_cast<std::uint32_t>(nodes_.size());
    nodes_[node].first = children;
    nodes_[node].count = 0;
    nodes_.push_back({});
    nodes_.push_back({});
    Split(children, first, half);
    Split(children + 1, first + half, count - half);
  }

  void Refit() {
    for (std::size_t n = nodes_.size(); n-- > 0;) {
      Node& node = nodes_[n];
      if (node.count > 0) {
        node.box = leaves_[order_[node.first]].padded;
        for (std::uint32_t k = node.first + 1; k < node.first + node.count; ++k) {
          node.box = Union(node.box, leaves_[order_[k]].padded);
        }
      } else {
        node.box = Union(nodes_[node.first].box, nodes_[node.first + 1].box);
      }
    }
  }

  static Point Centre(const Box& box) { return (box.min + box.max) * 0.5f; }
  static Box Union(const Box& a, const Box& b) { return {Point::Min(a.min, b.min), Point::Max(a.max, b.max)}; }

  // The slab test, with a little slack for rounding: the boxes are padded.
  static bool RayMeets(const Box& box, const Point& origin, const Point& direction, const Point& inverse,
                       float reach) {
    float enter = 0.0f;
    float leave = Mathf::Infinity;
    for (auto m : Point::Components()) {
      if (direction.*m == 0.0f) {
        if (origin.*m < box.min.*m || origin.*m > box.max.*m) return false;
        continue;
      }
      float t1 = (box.min.*m - origin.*m) * inverse.*m;
      float t2 = (box.max.*m - origin.*m) * inverse.*m;
      if (t1 > t2) std::swap(t1, t2);
      enter = std::fmax(enter, t1);
      leave = std::fmin(leave, t2);
    }
    const float slack = 1e-4f + enter * 1e-5f;
    return enter <= leave + slack && enter <= reach + slack;
  }

  std::vector<Check> checks_;  // in the order of the world's colliders
  std::vector<Leaf> leaves_;   // likewise
  std::vector<Link> chains_;
  std::vector<std::size_t> order_;  // the finite leaves, grouped by node
  std::vector<std::size_t> loose_;  // leaves every query visits
  std::vector<Node> nodes_;
  std::uint64_t membership_ = ~std::uint64_t{0};
  std::uint64_t reshapes_ = 0;
};

}  // namespace engine::detail
