/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position,
 * and takes direct changes of the local position back into the anchored state. The link is
 * placed_local_: a local x or y that differs from it was moved from outside. Adopt must run before
 * Place wherever such a move is to survive, since Place overwrites the local position. Sizes are
 * worked out on demand through the parents, while positions are stored and need a pass down the
 * tree after a change of shape. A root screen-space canvas takes its values from the screen
 * instead.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/plane.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ray.h"
#include "platform/engine/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"

namespace engine::ui {

namespace {

Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace

const RectTransform* RectTransform::parentRect() const { return dynamic_cast<const RectTransform*>(parent()); }

const Canvas* RectTransform::drivingCanvas() const {
  const Canvas* canvas = GetComponent<Canvas>();
  // Disabled, nested and world-space canvases don't drive their rect; it is then placed like any
  // other.
  if (canvas == nullptr || !canvas->enabled() || canvas->renderMode() == RenderMode::WorldSpace ||
      !canvas->isRootCanvas()) {
    return nullptr;
  }
  return canvas;
}

Rect RectTransform::rect() const {
  if (const Canvas* canvas = drivingCanvas()) {
    const Vector2 size = ScreenSize() / canvas->scaleFactor();
    return Rect(size * -0.5f, size);
  }
  const RectTransform* parent = parentRect();
  const Vector2 parent_size = parent ? parent->rect().size() : Vector2::zero();
  // Under a parent 400 wide, anchors 0 and 1 with a size delta of -20 give a width of 380, and a
  // pivot of 0.5 puts xMin at -190. Without a parent rect the size delta is the whole size.
  const Vector2 size = size_delta_ + (anchor_max_ - anchor_min_) * parent_size;
  return Rect(-(pivot_ * size), size);
}

// The point of the parent's rect the anchored position is measured from: the
// anchors' point weighted by the pivot.
Vector2 RectTransform::anchorReference() const {
  const RectTransform* parent = parentRect();
  if (parent == nullptr) return Vector2::zero();
  const Rect parent_rect = parent->rect();
  // For a parent spanning -200 to 200, anchors 0.25 and 0.75 with pivot 0 give -200 + 400 * 0.25 =
  // -100.
  return parent_rect.position() + parent_rect.size() * (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_);
}

bool RectTransform::movedFromOutside() const {
  const Vector3& local = localPosition();
  // The comparison is exact so that tiny moves count too. z is left out because Place keeps it as
  // it is.
  return local.x != placed_local_.x || local.y != placed_local_.y;
}

Vector2 RectTransform::anchoredPosition() const {
  // Reports an outside move that hasn't been adopted yet, so a const read already agrees with what
  // Adopt will store.
  if (drivingCanvas() == nullptr && movedFromOutside()) {
    return Vector2(localPosition()) - anchorReference();
  }
  return anchored_position_;
}

void RectTransform::Adopt() {
  if (drivingCanvas() != nullptr || !movedFromOutside()) return;
  // Must come before placed_local_ is updated: after that the move is no longer detected and the
  // old anchored position would be returned.
  anchored_position_ = anchoredPosition();
  placed_local_ = Vector2(localPosition());
}

Vector2 RectTransform::KeptOutOfCutout(Vector2 place) const {
  // An axis qualifies when both anchors sit on the same edge of the parent; stretched and centred
  // rects aren't shifted on it.
  const auto onSide = [this](int axis) {
    const float at = Along(anchor_min_, axis);
    return at == Along(anchor_max_, axis) && (at == 0.0f || at == 1.0f);
  };
  const RectTransform* parent = parentRect();
  if ((!onSide(0) && !onSide(1)) || parent == nullptr) return place;
  const Vector2 screen = ScreenSize();
  const Rect safe = CanvasScaler::SafeArea();
  // Per axis, the pixels the safe area leaves out at its low and high side.
  const float insets[2][2] = {{safe.xMin(), screen.x - safe.xMax()}, {safe.yMin(), screen.y - safe.yMax()}};
  if (insets[0][0] <= 0 && insets[0][1] <= 0 && insets[1][0] <= 0 && insets[1][1] <= 0) return place;
  const Canvas* canvas = nullptr;
  // Looks for the nearest enabled canvas from this rect upwards. Without an active scaler on it,
  // the place stays unchanged.
  for (const Transform* t = this; t != nullptr && canvas == nullptr; t = t->parent()) {
    for (const Canvas* found : t->gameObject().GetComponents<Canvas>()) {
      if (found->enabled()) canvas = found;
    }
  }
  if (canvas == nullptr || canvas->activeScaler() == nullptr) return place;
  const Rect bounds = parent->rect();
  const Vector3 low = parent->TransformPoint(Vector3(bounds.xMin(), bounds.yMin(), 0));
  const Vector3 high = parent->TransformPoint(Vector3(bounds.xMax(), bounds.yMax(), 0));
  // World units are screen pixels under a root canvas, so the world scale is pixels per local
  // unit: an inset of 90 pixels at scale 3 becomes 30 units.
  const Vector3 unit = parent->lossyScale();
  for (int axis = 0; axis < 2; ++axis) {
    const float from = axis == 0 ? std::min(low.x, high.x) : std::min(low.y, high.y);
    const float to = axis == 0 ? std::max(low.x, high.x) : std::max(low.y, high.y);
    const float pixels = axis == 0 ? unit.x : unit.y;
    // Only a parent that spans the screen on this axis puts its sides at the
    // screen's; a list's content that scrolls past the screen never does.
    constexpr float kSlack = 1.0f;
    // The scale test also keeps the divisions below from dividing by zero.
    if (!onSide(axis) || pixels <= 0 || std::abs(from) > kSlack || std::abs(to - Along(screen, axis)) > kSlack) {
      continue;
    }
    // The anchors coincide on this axis, so the size delta is the size.
    const float size = Along(size_delta_, axis);
    const float edge = Along(place, axis) - Along(pivot_, axis) * size;
    if (Along(anchor_min_, axis) == 0.0f) {
      const float limit = Along(bounds.min(), axis) + insets[axis][0] / pixels;
      // Moves the rect just as far as needed: with a limit of -170, an edge at -190 moves by 20
      // and one at -150 stays.
      if (edge < limit) Along(place, axis) += limit - edge;
    } else {
      const float limit = Along(bounds.max(), axis) - insets[axis][1] / pixels;
      if (edge + size > limit) Along(place, axis) -= edge + size - limit;
    }
  }
  return place;
}

void RectTransform::Place() {
  if (const Canvas* canvas = drivingCanvas()) {
    const Vector2 screen = ScreenSize();
    const float factor = canvas->scaleFactor();
    anchor_min_ = anchor_max_ = Vector2::zero();
    pivot_ = {0.5f, 0.5f};
    size_delta_ = screen / factor;
    anchored_position_ = screen * 0.5f;
    set_position(Vector3(anchored_position_));
    set_rotation(Quaternion::identity());
    // The scale undoes the division of the size: 1920 pixels at factor 2 are 960 units, scaled
    // back to 1920.
    set_localScale(Vector3(factor, factor, factor));
  } else {
    const Vector2 place = KeptOutOfCutout(anchorReference() + anchored_position_);
    set_localPosition({place.x, place.y, localPosition().z});
  }
  // Recorded after any cut-out shift, so that the shift isn't taken for an outside move later and
  // absorbed into the anchored position.
  placed_local_ = Vector2(localPosition());
}

void RectTransform::AdoptSubtree() {
  Adopt();
  for (Transform* child : children()) {
    if (auto* rect = dynamic_cast<RectTransform*>(child)) rect->AdoptSubtree();
  }
}

void RectTransform::PlaceSubtree() {
  Adopt();
  // Parents are placed before children because a child's cut-out test reads its parent's world
  // position.
  Place();
  for (Transform* child : children()) {
    if (auto* rect = dynamic_cast<RectTransform*>(child)) rect->PlaceSubtree();
  }
}

template <typename Change>
void RectTransform::EditShape(Change change) {
  // Outside moves must be adopted while the old rects still hold. A child anchored to the right
  // edge of a centred parent 100 wide, at local x 40, has an anchored x of -10; measured after the
  // parent grew to 200 it would be -60.
  AdoptSubtree();
  change();
  PlaceSubtree();
}

void RectTransform::ForceUpdateRectTransforms() {
  // The topmost rect is handled first, working down to this one; siblings and descendants are left
  // alone.
  if (auto* parent = dynamic_cast<RectTransform*>(this->parent())) parent->ForceUpdateRectTransforms();
  Adopt();
  Place();
}

void RectTransform::OnEnable() {
  Adopt();
  Place();
}

void RectTransform::set_anchorMin(const Vector2& value) {
  // EditShape walks the whole subtree, so an unchanged value is worth skipping.
  if (!ExactlyEqual(anchor_min_, value)) EditShape([&] { anchor_min_ = value; });
}

void RectTransform::set_anchorMax(const Vector2& value) {
  if (!ExactlyEqual(anchor_max_, value)) EditShape([&] { anchor_max_ = value; });
}

void RectTransform::set_pivot(const Vector2& value) {
  if (!ExactlyEqual(pivot_, value)) EditShape([&] { pivot_ = value; });
}

void RectTransform::set_sizeDelta(const Vector2& value) {
  if (!ExactlyEqual(size_delta_, value)) EditShape([&] { size_delta_ = value; });
}

void RectTransform::set_anchoredPosition(const Vector2& value) {
  // No Adopt here: the new value replaces an outside move on both axes. Children aren't revisited,
  // as their reference points depend on this rect's size and pivot, not on its position.
  anchored_position_ = value;
  Place();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - size_delta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + size_delta_ * (Vector2::one() - pivot_); }

void RectTransform::set_offsetMin(const Vector2& value) {
  EditShape([&] {
    // Moves the lower left corner and keeps the opposite one. With size 100, pivot 0.5 and
    // position 0, going from -50 to -30 gives size 80 and position 10, so the upper corner stays
    // at 50. The fields can be read directly because EditShape has adopted first.
    const Vector2 offset = value - (anchored_position_ - size_delta_ * pivot_);
    size_delta_ -= offset;
    anchored_position_ += offset * (Vector2::one() - pivot_);
  });
}

void RectTransform::set_offsetMax(const Vector2& value) {
  EditShape([&] {
    // The mirror case: moving the upper corner from 50 to 70 gives size 120 and position 10, with
    // the lower corner still at -50.
    const Vector2 offset = value - (anchored_position_ + size_delta_ * (Vector2::one() - pivot_));
    size_delta_ += offset;
    anchored_position_ += offset * pivot_;
  });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const RectTransform* parent = parentRect();
  const Vector2 parent_size = parent ? parent->rect().size() : Vector2::zero();
  Vector2 delta = size_delta_;
  if (axis == Axis::Horizontal) {
    // Solves the formula in rect() for the size delta: 300 wanted under a parent of 400 with
    // anchors 0.5 apart gives 100.
    delta.x = size - parent_size.x * (anchor_max_.x - anchor_min_.x);
  } else {
    delta.y = size - parent_size.y * (anchor_max_.y - anchor_min_.y);
  }
  set_sizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
  ForceUpdateRectTransforms();
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& corner : corners) corner = TransformPoint(corner);
  return corners;
}

namespace RectTransformUtility {

bool ScreenPointToLocalPointInRectangle(RectTransform& rect, const Vector2& screenPoint, Vector2& localPoint) {
  rect.ForceUpdateRectTransforms();
  // The line of sight of an overlay: from in front of the screen straight in.
  const Ray sight(Vector3(screenPoint.x, screenPoint.y, -100.0f), Vector3::forward());
  const Plane plane(rect.rotation() * Vector3::back(), rect.position());
  float distance = 0;
  // On failure localPoint keeps the value the caller gave it.
  if (!plane.Raycast(sight, distance)) return false;
  localPoint = Vector2(rect.InverseTransformPoint(sight.GetPoint(distance)));
  return true;
}

bool RectangleContainsScreenPoint(RectTransform& rect, const Vector2& screenPoint) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

}  // namespace RectTransformUtility

GameObject& CreateUiObject(std::string name, Transform* parent) {
  return GameObject::CreateWith<RectTransform>(std::move(name), parent);
}

}  // namespace engine::ui
