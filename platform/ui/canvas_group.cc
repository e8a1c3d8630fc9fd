/*
 * An object's controls react unless an enabled group met on the climb through its parents is not
 * interactable.
 */
#include "platform/ui/canvas_group.h"

#include "platform/engine/game_object.h"

namespace engine::ui {

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    bool stop = false;
    for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!group->interactable()) return false;
      // Only noted here, so the object's remaining groups can still refuse.
      stop = stop || group->ignoreParentGroups();
    }
    if (stop) break;
  }
  return true;
}

}  // namespace engine::ui
