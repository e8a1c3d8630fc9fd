/*
 * Scrolls a content rect within a viewport by moving its anchored position, in answer to drags,
 * the wheel, inertia and normalized positions. The shared state is a pair of boxes,
 * content_bounds_ and view_bounds_, both in the viewport's space; UpdateBounds must refresh them
 * before CalculateOffset or NormalizedFromBounds uses them. Drags, wheel and inertia propose a
 * position, have CalculateOffset pull it back to the edges and pass it to
 * SetContentAnchoredPosition. LateUpdate then compares the outcome with the previous state to
 * raise onValueChanged.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>
#include <limits>

#include "platform/engine/engine.h"
#include "platform/engine/mathf.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

namespace {

// The box around the content's corners, in the viewport's space.
Rect BoundsIn(RectTransform& view, RectTransform& content) {
  const auto corners = content.GetWorldCorners();
  // The view needn't be an ancestor of the content, so GetWorldCorners may not have updated it;
  // its matrix would then be stale.
  view.ForceUpdateRectTransforms();
  const Matrix4x4 to_view = view.worldToLocalMatrix();
  Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  // The box starts inside out so that the first corner sets both ends.
  Vector2 max = -min;
  for (const Vector3& corner : corners) {
    const Vector2 point(to_view.MultiplyPoint3x4(corner));
    min = Vector2::Min(min, point);
    max = Vector2::Max(max, point);
  }
  return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  // Without a viewport the scroll rect's own rect serves as the view; the result is null if that
  // is a plain transform.
  if (RectTransform* viewport = viewport_.get()) return viewport;
  return dynamic_cast<RectTransform*>(&transform());
}

void ScrollRect::set_content(RectTransform* content) {
  content_ = content;
  UpdateBounds();
  // Takes the new content as the starting point, so that the swap itself isn't reported as
  // scrolling.
  UpdatePrevData();
}

void ScrollRect::set_viewport(RectTransform* viewport) {
  viewport_ = viewport;
  UpdateBounds();
  UpdatePrevData();
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  RectTransform* content = content_.get();
  view_bounds_ = view ? view->rect() : Rect();
  if (view == nullptr || content == nullptr) {
    content_bounds_ = view_bounds_;
    return;
  }
  const Rect bounds = BoundsIn(*view, *content);
  Vector2 size = bounds.size();
  Vector2 centre = bounds.center();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = Along(view_bounds_.size(), axis) - Along(size, axis);
    // Content smaller than the view is treated as filling it, grown around its pivot. In a view
    // from 0 to 100, content from 60 to 100 with pivot 1 has an excess of 60, so its centre moves
    // from 80 to 50 and the box becomes 0 to 100.
    if (excess > 0) {
      Along(centre, axis) -= excess * (Along(content->pivot(), axis) - 0.5f);
      Along(size, axis) = Along(view_bounds_.size(), axis);
    }
  }
  content_bounds_ = Rect(centre - size * 0.5f, size);
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  Vector2 offset;
  const Vector2 min = content_bounds_.min() + delta;
  const Vector2 max = content_bounds_.max() + delta;
  if (horizontal_) {
    // A negative min_offset is a gap at the left, a positive max_offset one at the right. With the
    // view at 0 to 100 and content at 0 to 300, a delta of 20 gives -20 and a delta of -250 gives
    // 50. The small tolerance ignores rounding noise.
    const float min_offset = view_bounds_.xMin() - min.x;
    const float max_offset = view_bounds_.xMax() - max.x;
    if (min_offset < -0.001f) {
      offset.x = min_offset;
    } else if (max_offset > 0.001f) {
      offset.x = max_offset;
    }
  }
  if (vertical_) {
    // The top edge wins when the content is too short to fill both.
    const float min_offset = view_bounds_.yMin() - min.y;
    const float max_offset = view_bounds_.yMax() - max.y;
    if (max_offset > 0.001f) {
      offset.y = max_offset;
    } else if (min_offset < -0.001f) {
      offset.y = min_offset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  // Callers must have checked that there is content.
  RectTransform* content = content_.get();
  const Vector2 current = content->anchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (ExactlyEqual(position, current)) return;
  content->set_anchoredPosition(position);
  UpdateBounds();
}

float ScrollRect::NormalizedPosition(int axis) {
  // Content filled a moment ago has to be laid out before its size can be measured.
  if (RectTransform* content = content_.get()) LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  UpdateBounds();
  return NormalizedFromBounds(axis);
}

float ScrollRect::NormalizedFromBounds(int axis) const {
  const float content_size = Along(content_bounds_.size(), axis);
  const float view_size = Along(view_bounds_.size(), axis);
  const float content_min = Along(content_bounds_.min(), axis);
  const float view_min = Along(view_bounds_.min(), axis);
  // Content that fits has no range to divide by, so the answer is one end or the other.
  if (content_size <= view_size || Mathf::Approximately(content_size, view_size)) {
    return view_min > content_min ? 1.0f : 0.0f;
  }
  // A view from 0 to 100 over content from -50 to 150 gives 50 / 100 = 0.5.
  return (view_min - content_min) / (content_size - view_size);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* content = content_.get();
  if (content == nullptr) return;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  UpdateBounds();
  const float hidden = Along(content_bounds_.size(), axis) - Along(view_bounds_.size(), axis);
  // With 200 units hidden, value 1 puts the content's lower edge 200 below the view's, which lines
  // up the upper edges.
  const float target_min = Along(view_bounds_.min(), axis) - Mathf::Clamp01(value) * hidden;
  Vector2 position = content->anchoredPosition();
  const float target = Along(position, axis) + target_min - Along(content_bounds_.min(), axis);
  if (Mathf::Abs(Along(position, axis) - target) <= 0.01f) return;
  Along(position, axis) = target;
  // Set directly rather than through SetContentAnchoredPosition, so this also works on an axis
  // where scrolling is switched off.
  content->set_anchoredPosition(position);
  // Left over inertia would carry the content away from the requested place.
  Along(velocity_, axis) = 0;
  UpdateBounds();
}

Vector2 ScrollRect::normalizedPosition() { return {NormalizedPosition(0), NormalizedPosition(1)}; }

void ScrollRect::set_normalizedPosition(const Vector2& value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* content = content_.get();
  RectTransform* view = viewRect();
  if (!isActiveAndEnabled() || content == nullptr || view == nullptr) return;
  UpdateBounds();
  // The content follows the pointer from where it went down.
  pointer_start_ = Vector2::zero();
  // If the press can't be mapped onto the view, the zero set above stays as the start.
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.pressPosition, pointer_start_);
  content_start_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* content = content_.get();
  RectTransform* view = viewRect();
  Vector2 cursor;
  if (!dragging_ || !isActiveAndEnabled() || content == nullptr || view == nullptr ||
      !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, cursor)) {
    return;
  }
  UpdateBounds();
  // Measured from the start of the drag instead of adding up steps, so a pointer that went past
  // the limit must come back to it before the content moves again.
  Vector2 position = content_start_ + (cursor - pointer_start_);
  position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  RectTransform* content = content_.get();
  if (!isActiveAndEnabled() || content == nullptr) return;
  UpdateBounds();
  // Wheel up shows what is above; a single-axis view takes the larger part.
  Vector2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
  if (vertical_ && !horizontal_) {
    // In a vertical view, a delta of (3, -1) becomes (0, 3).
    if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content->anchoredPosition() + delta * scroll_sensitivity_;
  position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
  UpdateBounds();
  UpdatePrevData();
}

void ScrollRect::OnDisable() {
  // Without this, a drag cut short by disabling would go on after enabling.
  dragging_ = false;
  StopMovement();
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.get();
  if (content == nullptr) return;
  // The shared rebuild comes after the late updates, too late for the measurements below.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  UpdateBounds();
  const float dt = Engine::Current().unscaledDeltaTime();
  const Vector2 offset = CalculateOffset(Vector2::zero());
  // Content that no longer reaches the edges, after shrinking for instance, is pulled back even
  // when it has no speed.
  if (!dragging_ && (!ExactlyEqual(offset, Vector2::zero()) || !ExactlyEqual(velocity_, Vector2::zero()))) {
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = Along(velocity_, axis);
      if (inertia_) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.25,
        // a step of half a second keeps 0.5 and two such steps keep 0.25.
        speed *= std::pow(deceleration_rate_, dt);
        // Decay alone would approach zero without stopping.
        if (Mathf::Abs(speed) < 1) speed = 0;
        Along(position, axis) += speed * dt;
      } else {
        speed = 0;
      }
    }
    position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0) {
    const Vector2 drag_velocity = (content->anchoredPosition() - prev_position_) / dt;
    // Blending evens out jerky frames before release: a frame of 0.02 seconds gives the newest
    // velocity a weight of 0.2.
    velocity_ = Vector2::Lerp(velocity_, drag_velocity, dt * 10);
  }
  if (!ExactlyEqual(content->anchoredPosition(), prev_position_) || view_bounds_ != prev_view_bounds_ ||
      content_bounds_ != prev_content_bounds_) {
    onValueChanged.Invoke({NormalizedFromBounds(0), NormalizedFromBounds(1)});
    // Runs after the handlers, so a scroll position set by one of them counts as already reported
    // and doesn't raise the event again next frame.
    UpdatePrevData();
  }
}

void ScrollRect::UpdatePrevData() {
  RectTransform* content = content_.get();
  prev_position_ = content ? content->anchoredPosition() : Vector2::zero();
  prev_view_bounds_ = view_bounds_;
  prev_content_bounds_ = content_bounds_;
}

}  // namespace engine::ui
