#include "platform/ui/rect_transform.h"

#include "platform/engine/engine.h"
#include "platform/engine/plane.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ray.h"
#include "platform/engine/screen.h"
#include "platform/ui/canvas.h"

namespace engine::ui {

namespace {

Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

}  // namespace

const RectTransform* RectTransform::parentRect() const { return dynamic_cast<const RectTransform*>(parent()); }

const Canvas* RectTransform::drivingCanvas() const {
  const Canvas* canvas = GetComponent<Canvas>();
  if (canvas == nullptr || !canvas->enabled() || canvas->renderMode() == RenderMode::WorldSpace ||
      !canvas->isRootCanvas()) {
    return nullptr;
  }
  return canvas;
}

Rect RectTransform::rect() const {
  if (drivingCanvas() != nullptr) {
    const Vector2 screen = ScreenSize();
    return Rect(screen * -0.5f, screen);
  }
  const RectTransform* parent = parentRect();
  const Vector2 parent_size = parent ? parent->rect().size() : Vector2::zero();
  const Vector2 size = size_delta_ + (anchor_max_ - anchor_min_) * parent_size;
  return Rect(-(pivot_ * size), size);
}

// The point of the parent's rect the anchored position is measured from: the
// anchors' point weighted by the pivot.
Vector2 RectTransform::anchorReference() const {
  const RectTransform* parent = parentRect();
  if (parent == nullptr) return Vector2::zero();
  const Rect parent_rect = parent->rect();
  return parent_rect.position() + parent_rect.size() * (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_);
}

bool RectTransform::movedFromOutside() const {
  const Vector3& local = localPosition();
  return local.x != placed_local_.x || local.y != placed_local_.y;
}

Vector2 RectTransform::anchoredPosition() const {
  if (drivingCanvas() == nullptr && movedFromOutside()) {
    return Vector2(localPosition()) - anchorReference();
  }
  return anchored_position_;
}

void RectTransform::Adopt() {
  if (drivingCanvas() != nullptr || !movedFromOutside()) return;
  anchored_position_ = anchoredPosition();
  placed_local_ = Vector2(localPosition());
}

void RectTransform::Place() {
  if (drivingCanvas() != nullptr) {
    const Vector2 screen = ScreenSize();
    anchor_min_ = anchor_max_ = Vector2::zero();
    pivot_ = {0.5f, 0.5f};
    size_delta_ = screen;
    anchored_position_ = screen * 0.5f;
    set_position(Vector3(anchored_position_));
    set_rotation(Quaternion::identity());
    set_localScale(Vector3::one());
  } else {
    const Vector2 place = anchorReference() + anchored_position_;
    set_localPosition({place.x, place.y, localPosition().z});
  }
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
  Place();
  for (Transform* child : children()) {
    if (auto* rect = dynamic_cast<RectTransform*>(child)) rect->PlaceSubtree();
  }
}

template <typename Change>
void RectTransform::EditShape(Change change) {
  AdoptSubtree();
  change();
  PlaceSubtree();
}

void RectTransform::ForceUpdateRectTransforms() {
  if (auto* parent = dynamic_cast<RectTransform*>(this->parent())) parent->ForceUpdateRectTransforms();
  Adopt();
  Place();
}

void RectTransform::OnEnable() {
  Adopt();
  Place();
}

void RectTransform::set_anchorMin(const Vector2& value) {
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
  anchored_position_ = value;
  Place();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - size_delta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + size_delta_ * (Vector2::one() - pivot_); }

void RectTransform::set_offsetMin(const Vector2& value) {
  EditShape([&] {
    const Vector2 offset = value - (anchored_position_ - size_delta_ * pivot_);
    size_delta_ -= offset;
    anchored_position_ += offset * (Vector2::one() - pivot_);
  });
}

void RectTransform::set_offsetMax(const Vector2& value) {
  EditShape([&] {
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
