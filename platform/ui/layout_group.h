#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/text_anchor.h"

namespace engine::ui {

class RectTransform;

// Padding inside a layout group, in rect units.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

// Base of the layout groups: places the active children of its object (those
// not set to ignore layout), and tells its own size from theirs. The sizes
// are those of the last layout pass.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  const RectOffset& padding() const { return padding_; }
  void set_padding(const RectOffset& value) { padding_ = value; }
  TextAnchor childAlignment() const { return child_alignment_; }
  void set_childAlignment(TextAnchor value) { child_alignment_ = value; }

  // Computes the group's sizes along axis from its children's, which the
  // layout pass has computed first.
  virtual void CalculateLayoutInput(int axis) = 0;

  float minSize(int axis) const override { return total_min_[axis]; }
  float preferredSize(int axis) const override { return total_preferred_[axis]; }
  float flexibleSize(int axis) const override { return total_flexible_[axis]; }

 protected:
  LayoutGroup() : Component(false) {}

  void OnEnable() override;
  void OnDisable() override;

  // Null when the object has a plain transform (the group then does nothing).
  RectTransform* rectTransform() const;
  std::vector<RectTransform*> rectChildren() const;
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  // Where content of that size starts along axis, by the child alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  float Padding(int axis) const { return static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical()); }
  // Pins the child to the top-left and puts it pos from there along axis,
  // keeping its size or setting it.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

 private:
  RectOffset padding_;
  TextAnchor child_alignment_ = TextAnchor::UpperLeft;
  float total_min_[2] = {0, 0};
  float total_preferred_[2] = {0, 0};
  float total_flexible_[2] = {0, 0};
};

}  // namespace engine::ui
