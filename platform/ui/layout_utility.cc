/*
 * Answers how large an object wants to be along an axis by polling its active layout elements and
 * merging their replies into one number. The three queries share one merge and differ in the
 * property they read.
 */
#include "platform/ui/layout_utility.h"

#include <algorithm>
#include <limits>

#include "platform/engine/game_object.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui::LayoutUtility {

namespace {

template <typename Read>
float GetLayoutProperty(const RectTransform& rect, Read read) {
  // Stays 0 when no element supplies a value.
  float value = 0;
  int best_priority = std::numeric_limits<int>::min();
  for (const auto& component : rect.gameObject().components()) {
    if (!component->isActiveAndEnabled()) continue;
    const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
    if (element == nullptr) continue;
    const int priority = element->layoutPriority();
    const float candidate = read(*element);
    // A negative value means unset and is skipped before best_priority rises, so an element of
    // priority 1 answering -1 still lets a 40 from priority 0 through.
    if (priority < best_priority || candidate < 0) continue;
    // A higher priority wins even with a smaller value: 80 at priority 0 followed by 30 at
    // priority 1 gives 30.
    if (priority > best_priority || candidate > value) value = candidate;
    best_priority = priority;
  }
  return value;
}

}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
  return GetLayoutProperty(rect, [axis](const ILayoutElement& e) { return e.minSize(axis); });
}

float GetPreferredSize(const RectTransform& rect, int axis) {
  const float preferred = GetLayoutProperty(rect, [axis](const ILayoutElement& e) { return e.preferredSize(axis); });
  return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
  return GetLayoutProperty(rect, [axis](const ILayoutElement& e) { return e.flexibleSize(axis); });
}

}  // namespace engine::ui::LayoutUtility
