/*
 * Resizes an object to the minimum or preferred size its layout reports, one axis per call. It is
 * registered with the current LayoutRebuilder only while enabled.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/layout_utility.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

void ContentSizeFitter::OnEnable() { LayoutRebuilder::current().Register(*this); }

void ContentSizeFitter::OnDisable() { LayoutRebuilder::current().Unregister(*this); }

void ContentSizeFitter::SetLayout(int axis) {
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  // The axis indexes fit_: 0 is horizontal, 1 vertical. An unconstrained axis keeps its size.
  if (rect == nullptr || fit_[axis] == FitMode::Unconstrained) return;
  const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                    : LayoutUtility::GetPreferredSize(*rect, axis);
  rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine::ui
