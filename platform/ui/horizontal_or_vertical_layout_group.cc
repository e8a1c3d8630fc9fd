/*
 * Sizes and places children in a line. For each axis the totals are gathered from the children
 * first, then SetLayout shares out the rect's real size using those same totals, so
 * CalculateLayoutInput must have run for that axis beforehand. Along the line children share the
 * space one after another; across it each child is fitted on its own. Both passes take child sizes
 * from GetChildSizes, which keeps them in agreement.
 */
#include "platform/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "platform/engine/mathf.h"
#include "platform/ui/layout_utility.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child,
                                                                                           int axis) const {
  ChildSizes sizes{};
  if (control_size_[axis]) {
    sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
             LayoutUtility::GetFlexibleSize(child, axis)};
  } else {
    const float size = Along(child.sizeDelta(), axis);
    // Equal minimum and preferred sizes keep the cell from shrinking below the child's own size,
    // whatever space is left.
    sizes = {size, size, 0};
  }
  if (force_expand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
  const float padding = Padding(axis);
  float total_min = padding;
  float total_preferred = padding;
  float total_flexible = 0;
  const auto children = rectChildren();
  for (const RectTransform* child : children) {
    const ChildSizes sizes = GetChildSizes(*child, axis);
    // Across the line the largest child decides the total; along it the children add up.
    if (Across(axis)) {
      total_min = std::max(sizes.min + padding, total_min);
      total_preferred = std::max(sizes.preferred + padding, total_preferred);
      total_flexible = std::max(sizes.flexible, total_flexible);
    } else {
      total_min += sizes.min + spacing_;
      total_preferred += sizes.preferred + spacing_;
      total_flexible += sizes.flexible;
    }
  }
  if (!Across(axis) && !children.empty()) {
    // The loop added a gap after every child, including the last: three children of 50 with
    // spacing 10 come to 180, and 170 is right.
    total_min -= spacing_;
    total_preferred -= spacing_;
  }
  SetLayoutInputForAxis(total_min, std::max(total_min, total_preferred), total_flexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  const RectTransform* self = rectTransform();
  if (self == nullptr) return;
  const float size = Along(self->rect().size(), axis);
  const float alignment = GetAlignmentOnAxis(axis);
  const bool control = control_size_[axis];
  // A child that keeps its size sits in its cell by the alignment.
  auto place = [&](RectTransform& child, float pos, float cell) {
    if (control) {
      SetChildAlongAxis(child, axis, pos, cell);
    } else {
      SetChildAlongAxis(child, axis, pos + (cell - Along(child.sizeDelta(), axis)) * alignment);
    }
  };

  if (Across(axis)) {
    const float inner = size - Padding(axis);
    for (RectTransform* child : rectChildren()) {
      const ChildSizes sizes = GetChildSizes(*child, axis);
      // The cell fills the space inside the padding but is never below the child's minimum. Only a
      // flexible child may grow past its preferred size.
      const float cell = Mathf::Clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
      place(*child, GetStartOffset(axis, cell), cell);
    }
    return;
  }

  const float total_min = minSize(axis);
  const float total_preferred = preferredSize(axis);
  const float total_flexible = flexibleSize(axis);
  float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
  float flexible_share = 0;
  const float surplus = size - total_preferred;
  if (surplus > 0) {
    if (total_flexible == 0) {
      // Nothing can absorb the extra space, so the children keep their preferred sizes and the
      // whole line is moved by the alignment.
      pos = GetStartOffset(axis, total_preferred - Padding(axis));
    } else if (total_flexible > 0) {
      flexible_share = surplus / total_flexible;
    }
  }
  float min_to_preferred = 0;
  // The check avoids dividing by zero. With a total minimum of 100, a preferred total of 200 and a
  // size of 150, each child gets halfway from its minimum to its preferred size. Below the minimum
  // the factor stays 0 and the children overflow.
  if (total_min != total_preferred) {
    min_to_preferred = Mathf::Clamp01((size - total_min) / (total_preferred - total_min));
  }
  for (RectTransform* child : rectChildren()) {
    const ChildSizes sizes = GetChildSizes(*child, axis);
    // At most one of the two parts adds anything beyond the preferred size: a surplus of 60 over
    // flexible sizes 1 and 2 gives a share of 20, so the children grow by 20 and 40.
    const float cell = Mathf::Lerp(sizes.min, sizes.preferred, min_to_preferred) + sizes.flexible * flexible_share;
    place(*child, pos, cell);
    pos += cell + spacing_;
  }
}

}  // namespace engine::ui
