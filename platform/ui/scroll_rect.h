#pragma once

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector2.h"
#include "platform/ui/event_interfaces.h"

namespace engine::ui {

class RectTransform;

// A scroll view: its content moves inside the viewport (the scroll rect's
// own rect when none is set), following drags and the scroll wheel and, with
// inertia, gliding on after a drag. The content never leaves the viewport's
// bounds (the clamped movement of the engine).
//
// A normalized position is 0 with the content's left (bottom) edge at the
// viewport's, 1 with its right (top) edge at the viewport's. onValueChanged
// reports the normalized position once per frame in which the content or
// the bounds moved.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  RectTransform* content() const { return content_.get(); }
  void set_content(RectTransform* content);
  RectTransform* viewport() const { return viewport_.get(); }
  void set_viewport(RectTransform* viewport);
  bool horizontal() const { return horizontal_; }
  void set_horizontal(bool value) { horizontal_ = value; }
  bool vertical() const { return vertical_; }
  void set_vertical(bool value) { vertical_ = value; }
  bool inertia() const { return inertia_; }
  void set_inertia(bool value) { inertia_ = value; }
  // The share of the velocity kept after one second.
  float decelerationRate() const { return deceleration_rate_; }
  void set_decelerationRate(float value) { deceleration_rate_ = value; }
  float scrollSensitivity() const { return scroll_sensitivity_; }
  void set_scrollSensitivity(float value) { scroll_sensitivity_ = value; }

  // Content units per second.
  const Vector2& velocity() const { return velocity_; }
  void set_velocity(const Vector2& value) { velocity_ = value; }
  void StopMovement() { velocity_ = Vector2::zero(); }

  // Setting a position moves the content there at once, whether or not the
  // axis scrolls, kept within 0 to 1.
  Vector2 normalizedPosition();
  void set_normalizedPosition(const Vector2& value);
  float horizontalNormalizedPosition() { return NormalizedPosition(0); }
  void set_horizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition() { return NormalizedPosition(1); }
  void set_verticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  Event<Vector2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& eventData) override { StopMovement(); }
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override { dragging_ = false; }
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  RectTransform* viewRect() const;
  // Lays the content out, then measures both bounds in the viewport's space;
  // a content smaller than the viewport counts as the viewport's size,
  // placed by its pivot.
  void UpdateBounds();
  // How far the content must move, after moving by delta, to stay within
  // the viewport.
  Vector2 CalculateOffset(const Vector2& delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  // Lays out and measures first.
  float NormalizedPosition(int axis);
  float NormalizedFromBounds(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  void UpdatePrevData();

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  bool inertia_ = true;
  float deceleration_rate_ = 0.135f;
  float scroll_sensitivity_ = 1.0f;

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointer_start_;  // in the viewport's space
  Vector2 content_start_;  // the content's anchored position then
  Rect view_bounds_;
  Rect content_bounds_;
  Vector2 prev_position_;
  Rect prev_view_bounds_;
  Rect prev_content_bounds_;
};

}  // namespace engine::ui
