#pragma once

#include "platform/engine/event.h"
#include "platform/ui/selectable.h"

namespace engine::ui {

// A value between a minimum and a maximum, set by code or by pressing and
// dragging along the slider's rect.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue() const { return min_value_; }
  void set_minValue(float value);
  float maxValue() const { return max_value_; }
  void set_maxValue(float value);
  // Rounds the value to whole numbers (halves to even).
  bool wholeNumbers() const { return whole_numbers_; }
  void set_wholeNumbers(bool value);
  Direction direction() const { return direction_; }
  void set_direction(Direction value) { direction_ = value; }

  // Kept within the range; onValueChanged runs when it changes.
  float value() const { return value_; }
  void set_value(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // The value as 0 to 1 over the range (0 when the range is empty).
  float normalizedValue() const;
  void set_normalizedValue(float value);

  Event<float> onValueChanged;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  // The slider follows the pointer from the first move, without a threshold.
  void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }

 private:
  void Set(float value, bool notify);
  void FollowPointer(const PointerEventData& eventData);
  bool MayDrag() const { return IsActive() && IsInteractable(); }

  float min_value_ = 0;
  float max_value_ = 1;
  bool whole_numbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  float value_ = 0;
};

}  // namespace engine::ui
