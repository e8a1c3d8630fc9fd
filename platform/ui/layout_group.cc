/*
 * Supplies concrete layout groups with the parts of a layout pass that don't depend on the
 * arrangement: which children take part, where their block starts and how a child is pinned. A
 * group is registered with the LayoutRebuilder while enabled, which brings its tree into the
 * per-frame pass. The pass has the group store its sizes per axis, and the size getters return
 * those until the next calculation.
 */
#include "platform/ui/layout_group.h"

#include "platform/engine/game_object.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

void LayoutGroup::OnEnable() { LayoutRebuilder::current().Register(*this); }

void LayoutGroup::OnDisable() { LayoutRebuilder::current().Unregister(*this); }

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> children;
  for (Transform* child : transform().children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (rect == nullptr || !rect->gameObject().activeInHierarchy()) continue;
    bool ignored = false;
    // One enabled element asking to be ignored is enough; disabled elements have no say.
    for (const LayoutElement* element : rect->gameObject().GetComponents<LayoutElement>()) {
      ignored = ignored || (element->isActiveAndEnabled() && element->ignoreLayout());
    }
    if (!ignored) children.push_back(rect);
  }
  return children;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  total_min_[axis] = min;
  total_preferred_[axis] = preferred;
  total_flexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  // Relies on anchors numbered row by row, three to a row: value 5 is column 2, giving 1.0
  // horizontally, and row 1, giving 0.5 vertically.
  const int anchor = static_cast<int>(child_alignment_);
  return static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float available = Along(rectTransform()->rect().size(), axis);
  // With 200 available, 120 of content and padding of 10 on both sides the surplus is 60, so
  // centred content starts at 10 + 30 = 40. A negative surplus moves centred content before the
  // padding.
  const float surplus = available - (requiredSpaceWithoutPadding + Padding(axis));
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, Along(child.sizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  // Joining both anchors first makes the size delta equal the size, whatever the parent measures.
  child.set_anchorMin(Vector2::up());
  child.set_anchorMax(Vector2::up());
  Vector2 size_delta = child.sizeDelta();
  Along(size_delta, axis) = size;
  child.set_sizeDelta(size_delta);
  Vector2 position = child.anchoredPosition();
  const float pivot = Along(child.pivot(), axis);
  // Vertical pos counts downwards while y grows upwards, hence the signs: pos 10, size 40 and
  // pivot 0.5 give x = 30 or y = -30.
  Along(position, axis) = axis == 0 ? pos + size * pivot : -pos - size * (1.0f - pivot);
  child.set_anchoredPosition(position);
}

}  // namespace engine::ui
