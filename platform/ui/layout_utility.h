#pragma once

namespace engine::ui {

class RectTransform;

// The sizes the layout elements of one object ask for, merged: among the
// active elements with a value set, those of the highest priority count, and
// of those the largest value. Axis 0 is horizontal, 1 vertical.
namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis);
// Never below the minimum size.
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);

}  // namespace LayoutUtility

}  // namespace engine::ui
