/*
 * Keeps the list of enabled layout controllers and lays out the trees they belong to. RebuildAll
 * climbs from each controller to the topmost controlled rect above it, then hands each distinct
 * root to ForceRebuildLayoutImmediate. For each axis that method first lets CalculateSizes gather
 * sizes upwards, then lets Control hand out sizes and places downwards, so the second step can
 * count on finished figures from the first.
 */
#include "platform/ui/layout_rebuilder.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

namespace {

// T may be an interface that has no relation to Component, such as ILayoutController, so the match
// is made by a dynamic cast on the whole object.
template <typename T>
std::vector<T*> Active(const GameObject& object) {
  std::vector<T*> found;
  for (const auto& component : object.components()) {
    if (!component->isActiveAndEnabled()) continue;
    if (auto* t = dynamic_cast<T*>(component.get())) found.push_back(t);
  }
  return found;
}

// Unlike LayoutGroup::rectChildren this keeps children that ignore layout, because their own
// subtrees may still hold controllers.
std::vector<RectTransform*> ActiveRectChildren(const RectTransform& rect) {
  std::vector<RectTransform*> children;
  for (Transform* child : rect.children()) {
    auto* child_rect = dynamic_cast<RectTransform*>(child);
    if (child_rect != nullptr && child_rect->gameObject().activeInHierarchy()) children.push_back(child_rect);
  }
  return children;
}

void CalculateSizes(RectTransform& rect, int axis) {
  for (RectTransform* child : ActiveRectChildren(rect)) CalculateSizes(*child, axis);
  for (LayoutGroup* group : Active<LayoutGroup>(rect.gameObject())) group->CalculateLayoutInput(axis);
}

void Control(RectTransform& rect, int axis) {
  const auto controllers = Active<ILayoutController>(rect.gameObject());
  // A group arranges its children within the rect as it stands, so self controllers must settle
  // that rect before the others run.
  for (ILayoutController* controller : controllers) {
    if (dynamic_cast<ILayoutSelfController*>(controller) != nullptr) controller->SetLayout(axis);
  }
  for (ILayoutController* controller : controllers) {
    if (dynamic_cast<ILayoutSelfController*>(controller) == nullptr) controller->SetLayout(axis);
  }
  for (RectTransform* child : ActiveRectChildren(rect)) Control(*child, axis);
}

bool HasController(const RectTransform& rect) { return !Active<ILayoutController>(rect.gameObject()).empty(); }

}  // namespace

LayoutRebuilder::LayoutRebuilder(Engine& engine)
    : engine_(engine), late_update_token_(engine.lateUpdate.Add([this] { RebuildAll(); })) {}

// The callback captures this, so it has to be removed before the object goes away.
LayoutRebuilder::~LayoutRebuilder() { engine_.lateUpdate.Remove(late_update_token_); }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
  if (!layoutRoot.gameObject().activeInHierarchy()) return;
  // The horizontal axis is finished first so that a height may depend on the final width, as it
  // does for wrapped text.
  for (int axis = 0; axis < 2; ++axis) {
    CalculateSizes(layoutRoot, axis);
    Control(layoutRoot, axis);
  }
}

void LayoutRebuilder::Register(Component& controller) {
  if (std::find(controllers_.begin(), controllers_.end(), &controller) == controllers_.end()) {
    controllers_.push_back(&controller);
  }
}

void LayoutRebuilder::Unregister(Component& controller) { std::erase(controllers_, &controller); }

void LayoutRebuilder::RebuildAll() {
  // Each tree once, from its topmost controlled rect.
  std::vector<RectTransform*> roots;
  for (Component* controller : controllers_) {
    auto* root = dynamic_cast<RectTransform*>(&controller->transform());
    if (root == nullptr) continue;
    // The climb goes on past rects without a controller, as a controlled one may follow higher up;
    // it ends at a plain transform or the top.
    for (auto* up = dynamic_cast<RectTransform*>(root->parent()); up != nullptr;
         up = dynamic_cast<RectTransform*>(up->parent())) {
      if (HasController(*up)) root = up;
    }
    if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
  }
  // Layout starts after the walk over controllers_ has ended, so a controller that joins or leaves
  // during layout can't invalidate that loop.
  for (RectTransform* root : roots) ForceRebuildLayoutImmediate(*root);
}

}  // namespace engine::ui
