/*
 * Keeps a number inside a range and lets the pointer move it. A press or drag becomes a share of
 * the rect's length, then a value in the range; this path, the value setters and changes to the
 * limits or rounding all end in Set.
 */
#include "platform/ui/slider.h"

#include "platform/engine/mathf.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

void Slider::set_minValue(float value) {
  min_value_ = value;
  Set(value_, true);
}

void Slider::set_maxValue(float value) {
  max_value_ = value;
  Set(value_, true);
}

void Slider::set_wholeNumbers(bool value) {
  whole_numbers_ = value;
  Set(value_, true);
}

// Compares after clamping and rounding: with whole numbers on, a drag from 2.1 to 2.4 stays at 2
// and reports nothing. The value is stored before listeners run, so they read the new one.
void Slider::Set(float value, bool notify) {
  float clamped = Mathf::Clamp(value, min_value_, max_value_);
  if (whole_numbers_) clamped = static_cast<float>(Mathf::RoundToInt(clamped));
  if (clamped == value_) return;
  value_ = clamped;
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(min_value_, max_value_)) return 0;
  return Mathf::InverseLerp(min_value_, max_value_, value_);
}

void Slider::set_normalizedValue(float value) { set_value(Mathf::Lerp(min_value_, max_value_, value)); }

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag()) return;
  Selectable::OnPointerDown(eventData);
  FollowPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (MayDrag()) FollowPointer(eventData);
}

void Slider::FollowPointer(const PointerEventData& eventData) {
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  Vector2 local;
  if (rect == nullptr || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position, local)) {
    return;
  }
  const Rect area = rect->rect();
  const bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  const float length = vertical ? area.height : area.width;
  if (length <= 0) return;
  // Local points are not measured from the rect's corner, hence the subtraction. With x -50, width
  // 200 and a local x of 0, along is 0.25; right to left makes it 0.75, or 7.5 in a range of 0 to
  // 10.
  const float along = Mathf::Clamp01((vertical ? local.y - area.y : local.x - area.x) / length);
  const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  set_normalizedValue(reversed ? 1.0f - along : along);
}

}  // namespace engine::ui
