#pragma once

#include "platform/engine/component.h"
#include "platform/ui/canvas_raycast_filter.h"

namespace engine::ui {

// Settings shared by a whole branch of the UI: its opacity, whether its
// controls react, and whether it takes hits at all.
class CanvasGroup : public Component, public ICanvasRaycastFilter {
 public:
  CanvasGroup() : Component(false) {}

  float alpha() const { return alpha_; }
  void set_alpha(float value) { alpha_ = value; }
  bool interactable() const { return interactable_; }
  void set_interactable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocks_raycasts_; }
  void set_blocksRaycasts(bool value) { blocks_raycasts_ = value; }
  // The groups above this one no longer apply below it.
  bool ignoreParentGroups() const { return ignore_parent_groups_; }
  void set_ignoreParentGroups(bool value) { ignore_parent_groups_ = value; }

  bool IsRaycastLocationValid(const Vector2& screenPoint) override { return blocks_raycasts_; }

  // Whether the enabled groups on the object and above it let controls there
  // react.
  static bool GroupsAllowInteraction(const GameObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace engine::ui
