#pragma once

#include "platform/ui/layout_group.h"

namespace engine::ui {

// Lays the children out in a row or a column. Controlling a child's size
// along an axis sets it from the child's layout sizes (spreading any extra
// space by flexible size); otherwise the child keeps its size. Force-expand
// makes every child at least flexible 1 along that axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void set_spacing(float value) { spacing_ = value; }
  bool childForceExpandWidth() const { return force_expand_[0]; }
  void set_childForceExpandWidth(bool value) { force_expand_[0] = value; }
  bool childForceExpandHeight() const { return force_expand_[1]; }
  void set_childForceExpandHeight(bool value) { force_expand_[1] = value; }
  bool childControlWidth() const { return control_size_[0]; }
  void set_childControlWidth(bool value) { control_size_[0] = value; }
  bool childControlHeight() const { return control_size_[1]; }
  void set_childControlHeight(bool value) { control_size_[1] = value; }

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct ChildSizes {
    float min;
    float preferred;
    float flexible;
  };
  ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
  // Whether axis runs across the row or column rather than along it.
  bool Across(int axis) const { return vertical_ != (axis == 1); }

  const bool vertical_;
  float spacing_ = 0;
  bool force_expand_[2] = {true, true};
  bool control_size_[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine::ui
